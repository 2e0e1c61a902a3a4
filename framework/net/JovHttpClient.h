// Performs HTTP requests one after the other on a worker thread, and hands the answers out on the main loop, one a
// frame. Main loop only.
#pragma once

#include "framework/net/JovHttpMessages.h"
#include "platform/engine/Scheduler.h"

#include <deque>
#include <memory>

class CJovHttpWorker;

class CJovHttpClient final : public engine::Ref, private engine::Updatable {
public:
    static CJovHttpClient* getInstance();
    // Breaks off the transfer under way. What has not been answered yet never will be.
    static void destroyInstance();

    // Every request is answered, also one that cannot be performed. Only http and https are spoken.
    void send(CJovHttpRequest* request);

    // For the requests sent from now on.
    void setTimeouts(SJovHttpTimeouts timeouts) { m_timeouts = timeouts; }

    // Whether a request has been sent whose answer has not been handed out.
    bool hasPendingRequests() const { return !m_pending.empty(); }
    // Blocks until every transfer has ended. The answers still come one a frame.
    void waitForTransfers();

    // Starts the worker, unless it runs already.
    bool lazyInitThreadSemphore();
    void dispatchResponseCallbacks(float dt);

private:
    CJovHttpClient();
    ~CJovHttpClient() override;

    void update(float dt) override { dispatchResponseCallbacks(dt); }
    static void stopWorkerAtExit();

    SJovHttpTimeouts m_timeouts;

    // In the order of sending. The worker fills the responses in but holds no reference, so it must go first.
    std::deque<engine::RefPtr<CJovHttpResponse>> m_pending;
    std::unique_ptr<CJovHttpWorker> m_worker;
};
