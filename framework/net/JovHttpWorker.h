// The HTTP client's thread. It fills responses in, in the order in which it was given them.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

class CJovHttpResponse;

class CJovHttpWorker {
public:
    CJovHttpWorker();
    // Drops what waits, breaks off the transfer under way, and joins the thread.
    ~CJovHttpWorker();

    // The response and its request are the worker's until TakeAnswer has given them back.
    void Enqueue(CJovHttpResponse& response);
    // Gives the oldest response back, if it is complete.
    bool TakeAnswer();
    void WaitUntilIdle();

private:
    void JovHttpWorkerThread();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<CJovHttpResponse*> m_unanswered; // the first one is under way
    size_t m_answers = 0;
    std::atomic<bool> m_quit = false;
    std::thread m_thread;
};
