// The fixture of the network tests: a real HTTP server on loopback, and a documents folder.
#pragma once

#include "framework/core/JovLib.h"
#include "framework/net/JovHttpClient.h"
#include "tests/support/DocumentsFolder.h"
#include "tests/support/Listener.h"

#include <gmock/gmock.h>

// Each test gets its own server, folder and client. The constructor sets up the library and the
// routes, then starts the listener; the handlers need no fixture state, so they capture nothing.
class CLoopbackTest : public testing::Test {
public:
    using Request = const httplib::Request&;
    using Response = httplib::Response&;

    static void ServeEndlessly(Request, Response response) {
        // Sends four bytes about every millisecond and never declares the content done. It ends
        // when a write fails, as when the client has gone.
        response.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return sink.write("more", 4);
        });
    }

protected:
    CLoopbackTest() {
        JovLibInit(1024, 768);
        const auto echo = [](Request request, Response response) {
            response.set_content(request.method + " " + request.get_header_value("User-agent") + " " + request.body,
                                 "text/plain");
        };
        m_server.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo).Delete("/echo", echo);
        // The query is not part of the matched path, so "/say/?status=404&text=gone" lands here
        // and answers 404 with "gone". Without a status it answers 200.
        m_server.Get("/say/.*", [](Request request, Response response) {
            response.status = request.has_param("status") ? std::stoi(request.get_param_value("status")) : 200;
            response.set_content(request.get_param_value("text"), "text/plain");
        });
        m_server.Get("/files/.*", [](Request, Response response) { response.set_content(kFileBytes, "text/plain"); });
        m_server.Get("/redirect",
                     [](Request request, Response response) { response.set_redirect(request.get_param_value("to")); });
        m_server.Get("/dropped", [](Request, Response response) {
            // The first call writes 4 of the 1000 promised bytes. The next has offset 4 and
            // returns false, which breaks the connection off.
            response.set_content_provider(1000, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
                return offset == 0 && sink.write("half", 4);
            });
        });
        m_server.Get("/endless", ServeEndlessly);
        // Started last, so that no request is served while routes are still being added.
        m_listener.emplace(m_server);
    }
    // This body runs before the members below are destroyed, so the client ends its transfers
    // while the server and the folder still exist.
    ~CLoopbackTest() override { CJovHttpClient::destroyInstance(); }

    std::string Url(const std::string& path) const { return m_listener->Url(path); }

    static void RunFrame() { engine::Scheduler::shared().tick(0); }

    // Frames run while the worker does, as they do in the game.
    static void RunUntilAnswered() {
        // Sleeps briefly between frames to leave the worker time instead of spinning.
        while (CJovHttpClient::getInstance()->hasPendingRequests()) {
            RunFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    // What is served under /files/.
    static inline const std::string kFileBytes = std::string(300'000, 'x') + "end";

    CDocumentsFolder folder;

private:
    // Declared before the listener that uses it, and so destroyed after it.
    httplib::Server m_server;
    std::optional<CListener> m_listener;
};
