// Reads a program's options from a table, which also gives its help text.
#pragma once

#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct SOption {
    const char* name;
    const char* valueName; // null for a switch
    const char* help;
    std::function<bool(std::string_view value)> take; // false for a bad value
};

// Nothing when the program should go on. Otherwise its exit code, after printing the help or one line of complaint.
std::optional<int> ReadCommandLine(int argc, char** argv, const char* summary, const std::vector<SOption>& options);

// An option that sets `flag` to `value`.
SOption Switch(const char* name, const char* help, bool& flag, bool value = true);

// Prints "program: problem" and answers the exit code of a failure.
int Complain(const char* program, const std::string& problem);

// Nothing unless all of the text is a number that fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}
