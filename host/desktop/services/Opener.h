// Hands web and mail addresses to the desktop's opener.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

class COpener {
public:
    // With an empty name nothing is opened.
    explicit COpener(std::string program) : m_program(std::move(program)) {}

    // Addresses may come from the network, so only http, https and mailto pass, and no shell sees them.
    bool Open(const std::string& address);

private:
    std::string m_program;
    std::vector<pid_t> m_children; // an opener may last as long as the browser that it starts
};
