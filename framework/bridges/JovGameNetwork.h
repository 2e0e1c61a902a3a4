// Leaderboards and achievements. This platform has none: each operation only says so in the log.
#pragma once

#include "framework/core/JovDebug.h"

class CJovGameNetwork {
public:
    static void Login() { NotAvailable(__func__); }
    static void Logout() { NotAvailable(__func__); }
    static bool IsLoggedIn() { return NotAvailable(__func__); }
    static void ShowGameNetwork() { NotAvailable(__func__); }
    static void ShowAchievements() { NotAvailable(__func__); }
    static void ShowLeaderboard(const char* /*id*/) { NotAvailable(__func__); }
    static void PostScore(int64_t /*score*/, const char* /*id*/) { NotAvailable(__func__); }
    static void PostAchievement(const char* /*id*/, float /*percent*/) { NotAvailable(__func__); }

private:
    static bool NotAvailable(const char* operation) {
        JovDebugLog("Need to implement CJovGameNetwork::%s()", operation);
        return false;
    }
};
