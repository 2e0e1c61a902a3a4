// The seam between the library and its host: static methods called by class path, name and JNI signature, and
// natives through which the host answers.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>

namespace hostcall {

// An argument or a result: V, Z, I, J or Ljava/lang/String; in a signature.
using Value = std::variant<std::monostate, bool, int32_t, int64_t, std::string>;
using Arguments = std::span<const Value>;

struct Method {
    const char* classPath;
    const char* name;
    const char* signature;
};

// A function of the library that the host may call, on any thread, with the arguments that the signature names.
struct Native {
    const char* name;
    const char* signature;
    void (*function)(Arguments);
};

class Host {
public:
    virtual ~Host() = default;

    // Each answers nothing, or false, when the host has no such class or member.
    virtual std::optional<Value> call(const Method& method, Arguments arguments) = 0;
    virtual std::optional<std::string> readTextField(const char* classPath, const char* name) = 0;
    virtual bool registerNatives(const char* classPath, std::span<const Native> natives) = 0;
};

// The caller keeps the host alive until it sets another one, or null. Without a host everything is missing.
void setHost(Host* host);

std::optional<Value> call(const Method& method, std::initializer_list<Value> arguments = {});
std::optional<std::string> readTextField(const char* classPath, const char* name);
bool registerNatives(const char* classPath, std::span<const Native> natives);

// The method's result, or nothing when it is missing or answered something else than a T.
template <class T>
std::optional<T> ask(const Method& method, std::initializer_list<Value> arguments = {}) {
    std::optional<Value> result = call(method, arguments);
    if (!result || !std::holds_alternative<T>(*result))
        return std::nullopt;
    return std::get<T>(std::move(*result));
}

// A text argument; null passes as the empty text.
inline Value text(const char* characters) {
    return std::string(characters ? characters : "");
}

} // namespace hostcall
