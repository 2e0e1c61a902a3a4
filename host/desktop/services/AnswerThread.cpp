/*
 * Keeps callbacks sorted by due time and runs them one by one on its own thread. After, Flush and
 * the destructor change the shared state under the mutex and wake that thread through a condition
 * variable, on which Flush also waits for the map to empty.
 */
#include "host/desktop/services/AnswerThread.h"

// The thread is the last member declared, so all that Run uses is already built.
CAnswerThread::CAnswerThread() : m_thread([this] { Run(); }) {}

CAnswerThread::~CAnswerThread() {
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void CAnswerThread::After(std::chrono::milliseconds delay, std::function<void()> answer) {
    const std::lock_guard lock(m_mutex);
    m_answers.emplace(Clock::now() + delay, std::move(answer));
    m_changed.notify_all();
}

void CAnswerThread::Flush() {
    std::unique_lock lock(m_mutex);
    if (m_answers.empty())
        return;
    m_flushing = true;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_answers.empty(); });
    m_flushing = false;
}

void CAnswerThread::Run() {
    std::unique_lock lock(m_mutex);
    while (!m_quit) {
        const auto next = m_answers.begin();
        if (next == m_answers.end()) {
            m_changed.wait(lock);
        } else if (!m_flushing && Clock::now() < next->first) {
            m_changed.wait_until(lock, next->first);
        } else {
            // The answer runs unlocked, so it may itself call After; inserting leaves `next`
            // valid. Erasing it only afterwards keeps Flush waiting until the answer has finished.
            lock.unlock();
            next->second();
            lock.lock();
            m_answers.erase(next);
            m_changed.notify_all();
        }
    }
}
