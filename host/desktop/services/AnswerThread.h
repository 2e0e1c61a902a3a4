// Gives the sandbox's answers the way a phone does: later, and from another thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

class CAnswerThread {
public:
    CAnswerThread();
    // Answers that are not due yet are dropped.
    ~CAnswerThread();

    void After(std::chrono::milliseconds delay, std::function<void()> answer);
    // Makes every waiting answer due, and returns once all have been given.
    void Flush();

private:
    using Clock = std::chrono::steady_clock;

    void Run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::multimap<Clock::time_point, std::function<void()>> m_answers; // each stays until it has been given
    bool m_flushing = false;
    bool m_quit = false;
    std::thread m_thread;
};
