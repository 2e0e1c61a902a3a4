/*
 * Builds the global state at launch and takes it down again. InitGlobals loads the global data,
 * creates the services, reads the device, sets folders, font, math models and video providers, and
 * then resets and loads the player. The order matters: defaults go in before the saved data, and
 * corrections to that data come after it. UnloadGlobals clears the shared pointers before it
 * destroys what they point at.
 */
#include "services/Startup.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "framework/bridges/JovAnalytics.h"
#include "framework/core/JovDevice.h"
#include "framework/core/JovFile.h"
#include "framework/core/JovLib.h"
#include "framework/core/JovSettings.h"
#include "framework/slots/JovSlotGlobals.h"
#include "math/MathModels.h"
#include "platform/engine/MenuFont.h"
#include "services/AppceleratorWrapper.h"
#include "services/RewardedVideo.h"
#include "state/Gifts.h"
#include "state/Globals.h"
#include "state/PurchaseLog.h"
#include "state/save/Settings.h"

namespace {

void ReadDevice() {
    GetVersionString(g_szVersion, sizeof g_szVersion);
    GetBuildString(g_szBuildVersion, sizeof g_szBuildVersion);
    g_bExternalAudioPlaying = IsAudioAlreadyPlaying();
    JovGetOSVersion(&g_nOSMajor, &g_nOSMinor, &g_nOSRevision);
}

// The size is 24 design units times the vertical screen scale, rounded to a whole number: a scale
// of 1.3 gives 31.2, so 31.
void SetMenuFont() {
    engine::menuFont = {.name = AppFont("/coolvetica rg.ttf"),
                        .size = static_cast<int>(std::lround(JovLib::g_fPosScaleY * 24))};
}

// What a user data file may not mention.
void ClearBeforeLoading() {
    g_nCurrentPages = {};
    g_sScoreCardStats = {};
    g_sPurchaseLogInfo = {};
    g_nLevelXPSwitch = 0;
    for (int denomIndex = 0; denomIndex < kNumDenoms; ++denomIndex)
        InitBigWin(denomIndex);
    RemoveAllReceivedGifts();
    RemoveAllGiftFilters();
}

// Clears the installed mark of a downloaded game whose folder is gone. It does not set the mark
// for a folder that exists, and built-in games are skipped because they have no download to look
// for.
void ForgetVanishedDownloads() {
    for (int lobby = 0; lobby < kNumLobbies; ++lobby) {
        for (sGameInfo& game : GetLobbyGames(lobby)) {
            if (game.installed && !game.builtIn)
                game.installed = CJovFile::PathExists(GetGameDownloadFolder(game.code).c_str());
        }
    }
}

// The owners of what g_pAnalytics and g_pAppcelerator point at. The process usually ends without unloading, and then
// the engine may have gone before them, so they are never destroyed at its exit.
struct SServices {
    CJovAnalytics analytics;
    engine::RefPtr<CAppceleratorWrapper> cloud = new CAppceleratorWrapper;
};

SServices* s_pServices = nullptr;

} // namespace

void InitGlobals() {
    JovLoadGlobalData(kJovDataFileName);
    // Starts with the games in their natural order: 0, 1, 2 and so on.
    std::iota(g_nGameOrder.begin(), g_nGameOrder.end(), 0);
    JovLib::g_bUseReelYScale = false;

    s_pServices = new SServices;
    g_pAppcelerator = s_pServices->cloud;
    g_pAnalytics = &s_pServices->analytics;
    g_pAnalytics->init(JovLib::g_sSettings.analyticsKey.c_str());

    ReadDevice();
    SetAppFolders();
    SetMenuFont();
    CreateMathModels();
    DisableVideoProviders();
    AddVideoProvider(kVideoProvider_AppLovin);
    g_bDisableFacebook = true;

    // Has to come before LoadPlayer, or it would wipe what was just loaded.
    ClearBeforeLoading();
    LoadPlayer();
    ForgetVanishedDownloads();
    g_nNumMachinesToUnlock = std::max(g_nNumMachinesToUnlock, 0);
    g_bFiveDayLoyaltyBonus = false;
    // Set last, when the player has been loaded and corrected.
    g_bSafeToSaveData = true;
}

void UnloadGlobals() {
    g_pAnalytics = nullptr;
    g_pAppcelerator = nullptr;
    // The exchange leaves s_pServices null, so a second unload deletes nothing.
    delete std::exchange(s_pServices, nullptr);

    g_pCurrentMathModel = nullptr;
    DestroyMathModels();

    RemoveAllReceivedGifts();
    RemoveAllGiftFilters();
    RemoveAllSentGiftEntries();
}
