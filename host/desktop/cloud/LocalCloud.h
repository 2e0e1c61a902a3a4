// Stands in for the cloud file service and the time service: a web server in this process, on loopback.
#pragma once

#include <ctime>
#include <memory>
#include <string>

class CLocalCloud {
public:
    // The files to serve lie directly in the folder.
    explicit CLocalCloud(std::string folder);
    ~CLocalCloud();

    // Listens on a free port until the object is destroyed. False when there is none to be had.
    bool Start();

    // The address of both services, without a closing '/'.
    std::string GetUrl() const;
    // Stops the time service's clock at `now`. With 0 it follows the wall clock, as it does at first.
    void SetClock(std::time_t now);

private:
    class CServer;
    std::unique_ptr<CServer> m_server;
};
