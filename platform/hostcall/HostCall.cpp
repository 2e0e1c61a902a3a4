/*
 * Forwards calls to the one host last set, held as a plain pointer without ownership or locking.
 */
#include "platform/hostcall/HostCall.h"

namespace hostcall {

namespace {
Host* currentHost = nullptr;
}

void setHost(Host* host) {
    currentHost = host;
}

// The list's array lasts only for the caller's full expression, so a host must copy whatever
// arguments it wants to keep.
std::optional<Value> call(const Method& method, std::initializer_list<Value> arguments) {
    return currentHost ? currentHost->call(method, Arguments(arguments.begin(), arguments.size())) : std::nullopt;
}

std::optional<std::string> readTextField(const char* classPath, const char* name) {
    return currentHost ? currentHost->readTextField(classPath, name) : std::nullopt;
}

bool registerNatives(const char* classPath, std::span<const Native> natives) {
    return currentHost && currentHost->registerNatives(classPath, natives);
}

} // namespace hostcall
