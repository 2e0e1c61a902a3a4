// The host as Java classes in a virtual machine. A missing class or member, a method that throws, a null result and a
// thread that is not attached all count as "missing"; no exception is ever left pending.
#pragma once

#include "platform/hostcall/HostCall.h"

#include <jni.h>

class CJniHost final : public hostcall::Host {
public:
    explicit CJniHost(JavaVM* machine) : m_machine(machine) {}

    std::optional<hostcall::Value> call(const hostcall::Method& method, hostcall::Arguments arguments) override;
    std::optional<std::string> readTextField(const char* classPath, const char* name) override;
    bool registerNatives(const char* classPath, std::span<const hostcall::Native> natives) override;

private:
    template <class Result, class Use>
    Result WithClass(const char* classPath, Use use) const;

    JavaVM* m_machine;
};
