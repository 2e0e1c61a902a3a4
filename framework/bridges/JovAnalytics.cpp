/*
 * Passes analytics events to the host's helper class, one host call per event. A successful init
 * raises the flag that both logging methods test, so an event logged before that is dropped, not
 * queued.
 */
#include "framework/bridges/JovAnalytics.h"

#include "framework/core/JovHostClasses.h"
#include "framework/core/JovLib.h"
#include "platform/hostcall/HostCall.h"

#include <cstdarg>
#include <cstdio>

using namespace JovHost;
using hostcall::text;

bool CJovAnalytics::init(const char* apiKey) {
    if (JovLib::g_bDisableAnalytics)
        return false;
    hostcall::call({kHelper, "InitAnalytics", kTakesText}, {text(apiKey)});
    m_enabled = true;
    return true;
}

void CJovAnalytics::logEvent(const char* format, ...) {
    if (!m_enabled)
        return;
    char event[256];
    va_list arguments;
    va_start(arguments, format);
    // Text beyond 255 characters is cut off, and the buffer is terminated either way.
    std::vsnprintf(event, sizeof event, format, arguments);
    va_end(arguments);
    hostcall::call({kHelper, "LogEvent", kTakesText}, {text(event)});
}

void CJovAnalytics::logEventWithParam(const char* event, const char* key, const char* value) {
    if (m_enabled)
        hostcall::call({kHelper, "LogEventWithParam", kTakesThreeTexts}, {text(event), text(key), text(value)});
}
