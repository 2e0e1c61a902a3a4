/*
 * Runs transfers one at a time on its own thread. Enqueue adds to m_unanswered, the thread works
 * on the front entry and then raises m_answers, which TakeAnswer lowers. One mutex guards both,
 * and one condition variable announces each change.
 */
#include "framework/net/JovHttpWorker.h"

#include "framework/net/JovHttpTransfer.h"

CJovHttpWorker::CJovHttpWorker() : m_thread([this] { JovHttpWorkerThread(); }) {}

CJovHttpWorker::~CJovHttpWorker() {
    {
        const std::lock_guard lock(m_mutex);
        // Set under the lock, so the thread cannot miss it between testing and falling asleep.
        m_quit = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void CJovHttpWorker::Enqueue(CJovHttpResponse& response) {
    const std::lock_guard lock(m_mutex);
    m_unanswered.push_back(&response);
    m_changed.notify_all();
}

bool CJovHttpWorker::TakeAnswer() {
    const std::lock_guard lock(m_mutex);
    if (m_answers == 0)
        return false;
    --m_answers;
    return true;
}

void CJovHttpWorker::WaitUntilIdle() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_unanswered.empty(); });
}

void CJovHttpWorker::JovHttpWorkerThread() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_quit || !m_unanswered.empty(); });
        if (m_quit)
            return;
        CJovHttpResponse& response = *m_unanswered.front();

        // Unlocked during the transfer, so the main loop can go on queueing and taking answers.
        lock.unlock();
        JovPerformTransfer(response, m_quit);
        lock.lock();

        // Removed after the transfer, so WaitUntilIdle also waits for the one under way.
        m_unanswered.pop_front();
        ++m_answers;
        m_changed.notify_all();
    }
}
