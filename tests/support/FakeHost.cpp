/*
 * Stands in for the host by writing down calls as text and answering from the test's map. A call
 * goes through ClassName and SDescribe into m_calls, which the test empties when it compares.
 * Registered natives go into a second map, from which the test can run them.
 */
#include "tests/support/FakeHost.h"

namespace {

// Without a slash rfind gives npos, and npos + 1 is 0, so the whole name is kept.
std::string ClassName(std::string_view classPath) {
    return std::string(classPath.substr(classPath.rfind('/') + 1));
}

struct SDescribe {
    std::string operator()(std::monostate) const { return "void"; }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(auto number) const { return std::to_string(number); }
};

} // namespace

std::optional<hostcall::Value> CFakeHost::call(const hostcall::Method& method, hostcall::Arguments arguments) {
    std::string line = ClassName(method.classPath) + "." + method.name + "(";
    for (size_t i = 0; i < arguments.size(); ++i)
        line += (i > 0 ? ", " : "") + std::visit(SDescribe(), arguments[i]);
    // Recorded before the lookup, so a call without an answer shows up as well.
    m_calls.push_back(line + ")");

    if (!answers.contains(method.name))
        return std::nullopt;
    return answers[method.name];
}

std::optional<std::string> CFakeHost::readTextField(const char* /*classPath*/, const char* name) {
    if (!answers.contains(name))
        return std::nullopt;
    return std::get<std::string>(answers[name]);
}

bool CFakeHost::registerNatives(const char* classPath, std::span<const hostcall::Native> natives) {
    m_calls.push_back(ClassName(classPath) + ": " + std::to_string(natives.size()) + " natives");
    // A later native of the same name replaces the earlier one, even from another class.
    for (const hostcall::Native& native : natives)
        m_natives[native.name] = native.function;
    return true;
}
