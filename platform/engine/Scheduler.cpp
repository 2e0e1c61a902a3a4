/*
 * Runs a frame's posted work, actions and updates in that order. The lists are walked by index and
 * removals only blank an entry, so callbacks may change them. Only the mailbox is shared between
 * threads, under its mutex.
 */
#include "platform/engine/Scheduler.h"

#include "platform/engine/Lasting.h"
#include "platform/engine/Node.h"

#include <algorithm>
#include <mutex>

namespace engine {

namespace {

struct Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
};

} // namespace

Scheduler& Scheduler::shared() {
    return lasting<Scheduler>();
}

void Scheduler::add(Updatable* target) {
    if (std::ranges::find(m_updating, target) == m_updating.end())
        m_updating.push_back(target);
}

void Scheduler::remove(Updatable* target) {
    std::ranges::replace(m_updating, target, nullptr);
}

void Scheduler::post(std::function<void()> work) {
    Mailbox& mailbox = lasting<Mailbox>();
    const std::lock_guard lock(mailbox.mutex);
    mailbox.work.push_back(std::move(work));
}

void Scheduler::runPostedWork() {
    std::vector<std::function<void()>> due;
    {
        Mailbox& mailbox = lasting<Mailbox>();
        const std::lock_guard lock(mailbox.mutex);
        // Taking the whole list lets the work run without the lock, so it may post again without a
        // deadlock. That work waits for the next tick.
        due.swap(mailbox.work);
    }
    for (const auto& work : due)
        work();
}

void Scheduler::tick(float dt) {
    runPostedWork();

    std::erase(m_acting, nullptr);
    std::erase(m_updating, nullptr);
    // Counted after the posted work but before the actions: an update added by the former runs in
    // this frame, one added by an action in the next.
    const size_t acting = m_acting.size();
    const size_t updating = m_updating.size();

    for (size_t i = 0; i < acting; ++i) {
        m_activeNode = m_acting[i];
        if (m_activeNode)
            m_activeNode->stepActions(dt);
    }
    for (size_t i = 0; i < updating; ++i) {
        if (Updatable* target = m_updating[i]) {
            // Null when the target is not a node.
            m_activeNode = dynamic_cast<Node*>(target);
            target->update(dt);
        }
    }
    m_activeNode = nullptr;
}

} // namespace engine
