/*
 * Hands event names to the shared analytics object, with "%s" keeping a percent sign in a name
 * literal.
 */
#include "state/AppState.h"

#include "framework/bridges/JovAnalytics.h"

void LogEvent(const char* name) {
    if (g_pAnalytics)
        g_pAnalytics->logEvent("%s", name);
}

void LogEvent(const char* name, const char* key, const char* value) {
    if (g_pAnalytics)
        g_pAnalytics->logEventWithParam(name, key, value);
}
