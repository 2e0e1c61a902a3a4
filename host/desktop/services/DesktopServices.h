// The desktop's answers to everything that the library asks of a phone. The store and the ad networks are a sandbox:
// purchases succeed and cost nothing, a video ends after a moment, and analytics go nowhere.
#pragma once

#include "host/desktop/services/AnswerThread.h"
#include "host/desktop/services/Opener.h"
#include "platform/hostcall/HostCall.h"

#include <set>

struct SDesktopServicesOptions {
    bool online = true;
    std::string opener = "xdg-open"; // empty: addresses are not opened
};

// The library's host for as long as it lives.
class CDesktopServices final : public hostcall::Host {
public:
    explicit CDesktopServices(const SDesktopServicesOptions& options = {});
    ~CDesktopServices() override;

    // Has the sandbox give its outstanding answers now, so that the next frame sees them. For play that must not
    // depend on the wall clock.
    void FlushAnswers() { m_answers.Flush(); }

    std::optional<hostcall::Value> call(const hostcall::Method& method, hostcall::Arguments arguments) override;
    std::optional<std::string> readTextField(const char* classPath, const char* name) override;
    bool registerNatives(const char* classPath, std::span<const hostcall::Native> natives) override;

private:
    template <class Function>
    void Offer(const hostcall::Method& method, Function function);

    void OfferDeviceQueries();
    void OfferAnalytics();
    void OfferSharing();
    void OfferAds(const char* providerClass);
    void OfferStore();

    void AnswerLater(std::chrono::milliseconds delay, const char* classPath, const char* native,
                     std::vector<hostcall::Value> arguments = {});

    const bool m_online;
    std::map<std::string, std::function<hostcall::Value(hostcall::Arguments)>> m_methods;
    std::map<std::string, void (*)(hostcall::Arguments)> m_natives;
    std::set<std::string> m_listedProducts;
    std::set<std::string> m_ownedProducts; // bought and not yet consumed
    COpener m_opener;
    CAnswerThread m_answers;
};
