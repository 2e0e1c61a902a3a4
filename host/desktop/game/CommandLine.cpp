/*
 * Matches the arguments against a table of options, lets each option's callback store its own
 * value, and prints the help from the same table. Reading stops at the first problem or at a
 * request for help, and the returned code then tells the caller to exit. Options read before that
 * point have already changed their targets.
 */
#include "host/desktop/game/CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kUsageError = 2;

const char* BaseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

void PrintHelp(const char* program, const char* summary, const std::vector<SOption>& options) {
    std::printf("Usage: %s [OPTION]...\n%s\n\n", BaseName(program), summary);
    for (const SOption& option : options) {
        // A switch has a null value name, which must not be made into a string.
        const std::string form = std::string(option.name) + ' ' + (option.valueName ? option.valueName : "");
        std::printf("  %-14s %s\n", form.c_str(), option.help);
    }
    std::printf("  %-14s %s\n", "--help", "show this text");
}

} // namespace

std::optional<int> ReadCommandLine(int argc, char** argv, const char* summary, const std::vector<SOption>& options) {
    const auto refuse = [&](const std::string& problem) {
        Complain(argv[0], problem + " (see --help)");
        return kUsageError;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--help" || name == "-h") {
            PrintHelp(argv[0], summary, options);
            return EXIT_SUCCESS;
        }
        const auto option = std::ranges::find(options, name, &SOption::name);
        if (option == options.end())
            return refuse("unknown option " + name);
        // A switch gets an empty value and its answer is ignored. Otherwise `i` moves on to the
        // value, whatever it looks like: `--data --help` takes `--help` as the folder.
        if (!option->valueName)
            option->take({});
        else if (++i == argc || !option->take(argv[i]))
            return refuse(name + " needs a valid " + option->valueName);
    }
    return std::nullopt;
}

SOption Switch(const char* name, const char* help, bool& flag, bool value) {
    // The flag is held by reference, so it must outlive the option.
    return {name, nullptr, help, [&flag, value](std::string_view) {
                flag = value;
                return true;
            }};
}

int Complain(const char* program, const std::string& problem) {
    std::fprintf(stderr, "%s: %s\n", BaseName(program), problem.c_str());
    return EXIT_FAILURE;
}
