// Runs an HTTP server on a free loopback port while it lives. The routes must be in place before.
#pragma once

#include <httplib.h>

class CListener {
public:
    explicit CListener(httplib::Server& server) : CListener(server, server.bind_to_any_port("127.0.0.1")) {}
    CListener(httplib::Server& server, int boundPort) : m_server(server), m_port(boundPort) {
        if (m_port <= 0)
            throw std::runtime_error("no port to listen on");
        m_thread = std::thread([&server] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~CListener() {
        m_server.stop();
        m_thread.join();
    }

    std::string Url(const std::string& path = "", const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(m_port) + path;
    }

private:
    httplib::Server& m_server;
    int m_port;
    std::thread m_thread;
};
