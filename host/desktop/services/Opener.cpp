/*
 * Checks an address against a short list of schemes and starts the opener program on it as a
 * separate process, without waiting for it to finish. Each call first collects the children that
 * have exited, so no signal handler is needed for them.
 */
#include "host/desktop/services/Opener.h"

#include <algorithm>
#include <fcntl.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::string_view kSchemes[] = {"http://", "https://", "mailto:"};

bool HasAcceptedScheme(const std::string& address) {
    return std::ranges::any_of(kSchemes, [&](std::string_view scheme) {
        return strncasecmp(address.c_str(), scheme.data(), scheme.size()) == 0;
    });
}

} // namespace

bool COpener::Open(const std::string& address) {
    // WNOHANG answers 0 for a child that still runs, which stays listed. Without the wait,
    // finished openers would remain as zombies.
    std::erase_if(m_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    if (m_program.empty() || !HasAcceptedScheme(address))
        return false;

    // The browser must not inherit the game's input, its output, or the lock on its data folder.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    // The argument array needs writable characters, hence the copy.
    std::string argument = address;
    char* const arguments[] = {m_program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const bool started = posix_spawnp(&child, m_program.c_str(), &files, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&files);
    if (started)
        m_children.push_back(child);
    return started;
}
