// What holds for this run of the app: its version, its device, and the notes that one screen leaves for the next.
#pragma once

#include "state/GameScene.h"

class CJovAnalytics;

inline constexpr char g_szGameName[] = "Zendara";
inline constexpr char kPackageId[] = "com.quorvanegame.zendara";
inline char g_szVersion[20] = "2.6.7";
inline char g_szBuildVersion[20] = "???";
inline int g_nOSMajor = 0;
inline int g_nOSMinor = 0;
inline int g_nOSRevision = 0;

inline bool g_bSafeToSaveData = false; // false until launch has loaded the player
inline bool g_bAppEnteredForeground = false;
inline bool g_bExternalAudioPlaying = false;
inline bool g_bDisableFacebook = true;
inline bool g_bAllowBackNav = true;
inline bool g_bAutoPlay = false;

enum eChangeBlackType : int { kChangeBlack_Plain = 0, kChangeBlack_CoinTiles = 1 };

enum eStoreSection : int {
    kStoreSection_Main = 0,
    kStoreSection_Coins = 1,
    kStoreSection_Wands = 2,
    kStoreSection_SpecialSale = 3,
};

inline eGameScene g_eNextScene = kScene_None;
inline eGameScene g_eFreeCoinsReturnScene = kScene_None;
inline eChangeBlackType g_eChangeBlackType = kChangeBlack_Plain;
inline eStoreSection g_eStoreSectionStart = kStoreSection_Main;
inline bool g_bGameOpenStore = false; // the store was opened from a machine

inline CJovAnalytics* g_pAnalytics = nullptr;

// Report an event through g_pAnalytics. Before launch has made it, they do nothing.
void LogEvent(const char* name);
void LogEvent(const char* name, const char* key, const char* value);
