/*
 * Passes requests on to a local cloud and spoils about one answer in six. Answer fetches the real
 * reply through AskCloud, then draws once from the seeded generator to send it whole or with one
 * of four faults. The cloud must be running before the listener opens the line.
 */
#include "tests/play/monkey/FlakyCloud.h"

#include "tests/support/Listener.h"

namespace {

enum eFault { kServerError, kLogInPage, kCutShort, kBrokenOff, kFaults };

constexpr int kRequestsPerFault = 6;
constexpr int kStatusServerError = 500;

} // namespace

CFlakyCloud::CFlakyCloud(unsigned seed)
    : m_cloud(ZENDARA_BAKED_DIR "/cloud"), m_line(std::make_unique<httplib::Server>()), m_chance(seed) {
    // A single worker keeps the draws from m_chance in sequence without a lock.
    m_line->new_task_queue = [] { return new httplib::ThreadPool(1); };
    m_line->set_tcp_nodelay(true);
    // One request per connection, so that an idle one cannot hold up the only worker.
    m_line->set_keep_alive_max_count(1);
    m_line->Get(".*", [this](const auto& request, auto& response) { Answer(request, response); });
    if (!m_cloud.Start())
        throw std::runtime_error("no port for the cloud");
    m_listener = std::make_unique<CListener>(*m_line);
    m_url = m_listener->Url();
}

CFlakyCloud::~CFlakyCloud() = default;

std::string CFlakyCloud::AskCloud(const httplib::Request& request, int& status) const {
    const httplib::Result answer = httplib::Client(m_cloud.GetUrl()).Get(request.path, request.params, {});
    status = answer ? answer->status : kStatusServerError;
    std::string body = answer ? answer->body : "";
    // A file that a query points to comes down this line too.
    if (const size_t at = body.find(m_cloud.GetUrl()); at != std::string::npos)
        body.replace(at, m_cloud.GetUrl().size(), m_url);
    return body;
}

void CFlakyCloud::Answer(const httplib::Request& request, httplib::Response& response) {
    std::string body = AskCloud(request, response.status);
    // Of 24 equally likely numbers, 0 to 3 are faults.
    switch (m_chance() % (kFaults * kRequestsPerFault)) {
    case kServerError: response.status = kStatusServerError; break;
    case kLogInPage: body = "<html>Please log in</html>"; break;
    case kCutShort: body.resize(body.size() / 2); break;
    case kBrokenOff:
        // Promises one byte more than the body and then gives up, so the transfer never completes,
        // even for an empty body.
        response.set_content_provider(body.size() + 1, "text/plain", [](size_t, size_t, auto&) { return false; });
        return;
    default: break;
    }
    response.set_content(body, "text/plain");
}
