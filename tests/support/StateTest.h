// The ground for tests of the game state: an empty documents folder, a host that takes analytics, and a set clock.
#pragma once

#include <gmock/gmock.h>

#include "framework/bridges/JovAnalytics.h"
#include "framework/core/JovTime.h"
#include "state/Globals.h"
#include "tests/support/DocumentsFolder.h"
#include "tests/support/FakeHost.h"

class CStateTest : public testing::Test {
protected:
    static constexpr std::uint64_t kNow = 1'700'000'000;

    CStateTest() {
        SetClock(kNow);
        m_analytics.init("key");
        g_pAnalytics = &m_analytics;
    }

    ~CStateTest() override { g_pAnalytics = nullptr; }

    static void SetClock(std::uint64_t time) { CJovServerTime::getInstance()->setTime(time, 0, 0); }

    // The analytics events since the last time, each as "name" or "name, key, value".
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> events;
        for (const std::string& call : m_host.TakeCalls()) {
            const std::size_t start = call.find('(') + 1;
            if (call.find(".LogEvent") < start)
                events.push_back(call.substr(start, call.size() - start - 1));
        }
        return events;
    }

    CDocumentsFolder m_documents;
    CFakeHost m_host;

private:
    CJovAnalytics m_analytics;
};
