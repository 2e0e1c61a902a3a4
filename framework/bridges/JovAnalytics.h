// Hands analytics events to the host.
#pragma once

#include "framework/core/JovString.h"

class CJovAnalytics {
public:
    virtual ~CJovAnalytics() = default;

    // False while JovLib::g_bDisableAnalytics is set. Until it has succeeded no event is sent.
    bool init(const char* apiKey);

    JOV_PRINTF(2) void logEvent(const char* format, ...);
    void logEventWithParam(const char* event, const char* key, const char* value);

private:
    bool m_enabled = false;
};
