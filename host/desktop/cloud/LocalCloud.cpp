#include "host/desktop/cloud/LocalCloud.h"

#include <httplib.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <filesystem>
#include <thread>

namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr int kBadRequest = 400;

// The game reads the time service's answer as local time and takes six hours off it.
constexpr std::time_t kTimeServiceLead = 6 * 60 * 60;

// Such a name stays in the folder, and needs no escaping in an address or in JSON.
bool IsPlainName(std::string_view name) {
    return std::ranges::all_of(name,
                               [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; });
}

// The text that a game whose clock shows `gameTime` will read as `time`. It takes the text to be summer time or not by
// its own clock, which at launch stands in January 1970.
std::string FormatTime(std::time_t time, std::time_t gameTime) {
    std::tm game{}, local{};
    localtime_r(&gameTime, &game);
    localtime_r(&time, &local);
    const std::time_t faceValue = time + local.tm_gmtoff;
    local.tm_isdst = game.tm_isdst;
    const std::time_t corrected = faceValue - (std::mktime(&local) - time);

    std::tm fields{};
    gmtime_r(&corrected, &fields);
    char text[32];
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &fields)};
}

} // namespace

class CLocalCloud::CServer {
public:
    explicit CServer(std::string folder) : m_folder(std::move(folder)) {
        // The game asks for one thing at a time.
        m_http.new_task_queue = [] { return new httplib::ThreadPool(2); };
        m_http.set_tcp_nodelay(true);
        m_http.set_keep_alive_max_count(1);
        m_http.set_mount_point("/files", m_folder.string());
        m_http.Get("/time/now.asp", [this](const auto&, auto& response) { AnswerTime(response); });
        m_http.Get("/v1/files/query.json",
                   [this](const auto& request, auto& response) { AnswerQuery(request, response); });
    }

    ~CServer() {
        m_http.stop();
        if (m_thread.joinable())
            m_thread.join();
    }

    bool Start() {
        m_port = m_http.bind_to_any_port(kLoopback);
        if (m_port <= 0)
            return false;
        m_thread = std::thread([this] {
            m_http.listen_after_bind();
            m_ended = true;
        });
        // A server that is told to stop before it runs would miss it.
        while (!m_http.is_running() && !m_ended)
            std::this_thread::yield();
        return !m_ended;
    }

    std::string GetUrl() const { return std::string("http://") + kLoopback + ":" + std::to_string(m_port); }

    void SetClock(std::time_t now) { m_setClock = now; }

private:
    void AnswerTime(httplib::Response& response) {
        const std::time_t setClock = m_setClock;
        const std::time_t now = setClock != 0 ? setClock : std::time(nullptr);
        response.set_content(FormatTime(now + kTimeServiceLead, m_gameTime.exchange(now)), "text/plain");
    }

    void AnswerQuery(const httplib::Request& request, httplib::Response& response) const {
        rapidjson::Document where;
        where.Parse<rapidjson::kParseIterativeFlag>(request.get_param_value("where").c_str());
        if (!where.IsObject() || !where.HasMember("name") || !where["name"].IsString()) {
            response.status = kBadRequest;
            return;
        }
        const std::string name = where["name"].GetString();
        std::error_code error;
        std::string files;
        if (IsPlainName(name) && std::filesystem::is_regular_file(m_folder / name, error))
            files = R"({"name":")" + name + R"(","url":")" + GetUrl() + "/files/" + name + R"("})";
        response.set_content(R"({"response":{"files":[)" + files + "]}}", "application/json");
    }

    std::filesystem::path m_folder;
    httplib::Server m_http;
    int m_port = 0;
    std::atomic<std::time_t> m_setClock = 0;
    std::atomic<std::time_t> m_gameTime = 0; // as last told
    std::thread m_thread;
    std::atomic<bool> m_ended = false;
};

CLocalCloud::CLocalCloud(std::string folder) : m_server(std::make_unique<CServer>(std::move(folder))) {}

CLocalCloud::~CLocalCloud() = default;

bool CLocalCloud::Start() {
    return m_server->Start();
}

std::string CLocalCloud::GetUrl() const {
    return m_server->GetUrl();
}

void CLocalCloud::SetClock(std::time_t now) {
    m_server->SetClock(now);
}
