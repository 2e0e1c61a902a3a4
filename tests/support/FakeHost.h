// A host that records every call and answers what the test has told it to. It is the library's host while it lives.
#pragma once

#include "platform/hostcall/HostCall.h"

#include <map>
#include <vector>

class CFakeHost final : public hostcall::Host {
public:
    CFakeHost() { hostcall::setHost(this); }
    ~CFakeHost() override { hostcall::setHost(nullptr); }

    // The calls since the last time, each like "JovLibHelper.LogEventWithParam(a, b, c)". A registration of natives
    // shows as "JovStoreGoogle: 4 natives".
    std::vector<std::string> TakeCalls() { return std::exchange(m_calls, {}); }

    // Calls the native last registered under that name.
    void CallNative(const std::string& name, const std::vector<hostcall::Value>& arguments = {}) const {
        m_natives.at(name)(arguments);
    }

    std::optional<hostcall::Value> call(const hostcall::Method& method, hostcall::Arguments arguments) override;
    std::optional<std::string> readTextField(const char* classPath, const char* name) override;
    bool registerNatives(const char* classPath, std::span<const hostcall::Native> natives) override;

    // By the name of the method or field. Whatever is not here counts as missing.
    std::map<std::string, hostcall::Value> answers;

private:
    std::vector<std::string> m_calls;
    std::map<std::string, void (*)(hostcall::Arguments)> m_natives;
};
