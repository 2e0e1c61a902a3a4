/*
 * Connects the main loop with the worker thread. send wraps a request in a response, keeps it in
 * m_pending and lends it to the worker; the scheduler then calls dispatchResponseCallbacks each
 * frame. The worker finishes in the order of sending, so a taken answer always belongs to the
 * front of m_pending.
 */
#include "framework/net/JovHttpClient.h"

#include "framework/net/JovHttpWorker.h"

#include <cstdlib>

namespace {

// Never destroyed: when the process ends, the scheduler and the receivers may be gone already.
engine::RefPtr<CJovHttpClient>& Instance() {
    static auto* instance = new engine::RefPtr<CJovHttpClient>;
    return *instance;
}

} // namespace

CJovHttpClient::CJovHttpClient() = default;

CJovHttpClient::~CJovHttpClient() {
    engine::Scheduler::shared().remove(this);
}

CJovHttpClient* CJovHttpClient::getInstance() {
    if (!Instance())
        Instance() = new CJovHttpClient;
    return Instance();
}

void CJovHttpClient::destroyInstance() {
    Instance().reset();
}

void CJovHttpClient::stopWorkerAtExit() {
    // Resetting the worker joins its thread, so no transfer is running when the library is cleaned
    // up.
    if (Instance())
        Instance()->m_worker.reset();
}

bool CJovHttpClient::lazyInitThreadSemphore() {
    // Registered after the transfer library's own clean-up, and so run before it.
    [[maybe_unused]] static const int registered = std::atexit(stopWorkerAtExit);
    if (!m_worker)
        m_worker = std::make_unique<CJovHttpWorker>();
    return true;
}

void CJovHttpClient::send(CJovHttpRequest* request) {
    lazyInitThreadSemphore();
    if (!request)
        return;
    // If the file cannot be opened the handle stays null, and the transfer reports that as its
    // error.
    if (request->m_type == kJovHttp_GetFile)
        request->m_file.reset(std::fopen(request->m_filePath.c_str(), "wb"));
    request->m_timeouts = m_timeouts;
    // The reference must be in m_pending before the worker gets its bare pointer.
    m_pending.emplace_back(new CJovHttpResponse(request));
    m_worker->Enqueue(*m_pending.back());
    engine::Scheduler::shared().add(this);
}

void CJovHttpClient::waitForTransfers() {
    if (m_worker)
        m_worker->WaitUntilIdle();
}

void CJovHttpClient::dispatchResponseCallbacks(float /*dt*/) {
    const engine::RefPtr<CJovHttpClient> keepAlive = this; // a receiver may destroy the instance
    if (m_worker && m_worker->TakeAnswer()) {
        // Taken off the queue before the receiver runs, because the receiver may send again or
        // destroy the instance.
        const engine::RefPtr<CJovHttpResponse> response = std::move(m_pending.front());
        m_pending.pop_front();
        if (const auto& receiver = response->m_request->m_onResponse)
            receiver(this, response);
    }
    // Tested after the receiver, so a request it has just sent keeps the updates coming.
    if (m_pending.empty())
        engine::Scheduler::shared().remove(this);
}
