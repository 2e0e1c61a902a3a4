// Actions change a node over time, linearly. Build one from the functions in `engine::act` and give it to
// `Node::runAction`; keep it in a `RefPtr<Action>` to ask later whether it is done.
#pragma once

#include "platform/engine/Geometry.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Node;

class Action : public Ref {
public:
    // False until the action has run to its end, has been stopped, or has lost its node.
    bool isDone() const { return m_done; }

    // Leaves the node as it is now.
    void stop() { m_done = true; }

    float duration() const { return m_duration; }

    // Notes where the node starts from.
    virtual void begin(Node&) {}

    // Puts the node where it belongs `seconds` after `begin`. Time never runs backward, nor past the duration.
    virtual void seek(Node& node, double seconds) = 0;

protected:
    explicit Action(float duration) : m_duration(duration > 0 ? duration : 0) {}

private:
    friend class Node;

    float m_duration;
    double m_elapsed = 0;
    bool m_done = false;
};

// An action that is missing counts as done.
inline bool isDone(const Action* action) {
    return !action || action->isDone();
}

// Every function answers an autoreleased action, which serves one node at a time.
namespace act {

Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 offset);

// A cubic curve from the node's position, with all points in the parent's space.
Action* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);

Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);

// Always from 0 to 255.
Action* fadeIn(float seconds);

// Always from 255 to 0.
Action* fadeOut(float seconds);
Action* fadeTo(float seconds, uint8_t opacity);

Action* delay(float seconds);
Action* call(std::function<void()> callback);

// One after another.
Action* sequence(const std::vector<Action*>& steps);

// All at once, for as long as the longest.
Action* spawn(const std::vector<Action*>& parts);

// Again and again, until stopped.
Action* forever(Action* body);

} // namespace act

} // namespace engine
