// Calls the per-frame updates, steps the actions, and carries work from other threads to the main loop.
#pragma once

#include <functional>
#include <vector>

namespace engine {

class Node;

// Something with a per-frame update. Nodes schedule themselves; anything else uses `Scheduler::add`.
class Updatable {
public:
    virtual void update(float dt) = 0;

protected:
    ~Updatable() = default;
};

class Scheduler {
public:
    static Scheduler& shared();

    // Updates run in the order of adding, from the next frame on. Adding twice, or removing what is not there,
    // changes nothing; both may be done from within an update. Whatever is added must be removed before it dies.
    void add(Updatable* target);
    void remove(Updatable* target);

    // Runs `work` on the main loop at the start of the next frame. The only call that any thread may make.
    void post(std::function<void()> work);

    // One frame: posted work, then actions, then updates.
    void tick(float dt);

    // The node whose update or action is running, if any.
    Node* activeNode() const { return m_activeNode; }

private:
    friend class Node;

    void runPostedWork();

    // A removal leaves a null behind, so that the lists may change while they are walked.
    std::vector<Updatable*> m_updating;
    std::vector<Node*> m_acting;
    Node* m_activeNode = nullptr;
};

} // namespace engine
