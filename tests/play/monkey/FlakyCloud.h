// The local cloud behind a line that fails at random: errors, nonsense, and answers that are cut short or broken off.
#pragma once

#include "host/desktop/cloud/LocalCloud.h"

#include <random>

class CListener;

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

class CFlakyCloud {
public:
    explicit CFlakyCloud(unsigned seed);
    ~CFlakyCloud();

    const std::string& GetUrl() const { return m_url; }
    void SetClock(std::time_t now) { m_cloud.SetClock(now); }

private:
    void Answer(const httplib::Request& request, httplib::Response& response);
    std::string AskCloud(const httplib::Request& request, int& status) const;

    CLocalCloud m_cloud;
    std::unique_ptr<httplib::Server> m_line;
    std::string m_url;
    std::mt19937 m_chance;
    std::unique_ptr<CListener> m_listener;
};
