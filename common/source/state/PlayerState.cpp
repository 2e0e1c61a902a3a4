/*
 * Puts the game state back to a new player's, tells today's day number and saves the player.
 * ResetGlobalData runs the four reset helpers, empties the three gift lists and may then load the
 * keychain. The helpers assign the globals one by one, so a global that they don't name passes
 * through them unchanged. A new global that belongs to a player therefore needs its line in one of
 * them.
 */
#include "state/PlayerState.h"

#include <ctime>

#include "framework/core/JovString.h"
#include "framework/core/JovTime.h"
#include "state/Gifts.h"
#include "state/OfferState.h"
#include "state/PlayState.h"
#include "state/save/Settings.h"

namespace {

void ResetPlayer() {
    // In hundredths, so a new player starts with 4,000 credits.
    g_nCreditsAvailable = 400000;
    g_nExperience = 0;
    g_nNumWandsOwned = 0;
    g_bReachedMaxLevel = false;
    g_nLevelXPSwitch = 0;
    g_nNumMachinesToUnlock = 0;
    g_nNumBonusUnlocks = 0;
    g_bOneTimeUnlockOneMachine = false;

    g_nVolumeSfx = 80;
    g_nVolumeMusic = 30;
    g_bMute = false;
    g_bTapToSpin = true;
    g_bAllowNotifications = true;
    g_bDisplayHelpPopups.fill(true);

    g_dwCurrentDay = 0;
    g_dwNewUserDayCount = kFirstNewUserDayCount;
    g_dwLastConsecutiveDay = 0;
    g_nNumConsecutiveDays = 0;
    g_dwDailySpinTime = 0;
    g_nDailySpinCount = 0;

    g_nDataBuildNum = 0;
    g_nLastNewsNum = 0;
    g_dwCheckForUpdateTime = 0;
    // Not all zero: these repeat the initial values in the header.
    g_nReservedValues = {0, 0, 3};
    g_sScoreCardStats = {};
    ClearStats();
}

void ResetPlay() {
    g_nDenomIndex = 1;
    g_nCreditsPerLine = 10;
    g_nNumLines = 15;
    g_nCreditsBet = 0;
    g_nGameWin = 0;
    g_nLastCreditsWon = 0;
    g_nAutoSpinCount = 0;
    g_bGiveFirst5OfAKind = true;

    g_nRespinCount = 0;
    g_nRespinsToAward = 0;
    g_nRespinsWon = 0;
    g_nRespinMultiplier = 1;
    g_eActiveBoosterType = kBooster_None;
    g_nActiveWandSpinsLeft = 0;

    g_nBonusWinCount = 0;
    g_nBonusTotal = 0;
    g_nBonusPickLoop = 0;
    g_nBonusPickSelect = 0;
    g_bFromBonus = false;

    for (int denomIndex = 0; denomIndex < kNumDenoms; ++denomIndex)
        InitBigWin(denomIndex);
}

// With now as its starting time, the lobby's coin bonus begins to fill from nothing at the reset.
void ResetOffers(std::uint64_t now) {
    g_nBonusCredits = 0;
    g_dwBonusCreditTime = now;
    g_dwDailyBonusDay = 0;
    g_nLoyaltyCoinBonus = 0;
    g_nLoyaltyCoinBonusVersion = 0;
    g_dwLastDailySpinTime = 14400;
    g_bWheelSpinBought = false;

    g_eSpecialXPBonusType = kSpecialXP_None;
    g_nSpecialXPMult = 1;
    g_dwSpecialXPBonusTime = 0;

    g_eSaleType = kSale_None;
    g_bTimedSale = false;
    g_dwTimedSaleDay = 0;
    g_bShowFirstTimeSale = true;
    g_dwFirstTimeSaleTime = 0;
    g_dwShowLastChanceSaleTimer = 0;
    g_bMadePurchase = false;
    g_dwLastPurchaseDayCount = kDaysWithoutPurchase;

    // A rate or share time that is already set outlives the reset; only a zero one starts from
    // now. The two pop-up times further down go back to 0 regardless.
    if (g_dwRatePopupTime == 0)
        g_dwRatePopupTime = now;
    if (g_dwSharePopupTime == 0)
        g_dwSharePopupTime = now;
    g_dwStoreSalePopupTime = 0;
    g_dwSelfPromoPopupTime = 0;

    g_nIncentivizedAdRewardAmount = 0;
    g_nIncentivizedAdRewardTotal = 0;
    g_dwLastRewardTime = 0;
    g_dwFreeCoinDay = 0;
    g_nFreeCoinCount = 0;
}

void ResetCatalogue() {
    g_nCurrentLobby = kLobby_Doors;
    g_nCurrentGame = kNoGame;
    g_nCurrentPages = {};
    JovStrCopy(g_szCurrentGamePreview, "");

    // The built-in machines are set too, as a load that failed half way may have left them locked.
    for (int lobby = 0; lobby < kNumLobbies; ++lobby) {
        for (sGameInfo& game : GetLobbyGames(lobby)) {
            game.locked = game.lockShown = !game.builtIn;
            game.installed = game.builtIn;
            game.downForMaintenance = game.preview = false;
            game.downloadDay = 0;
        }
    }
}

} // namespace

void ClearStats() {
    g_dwGameStats = {};
}

std::uint64_t GetCurrentDay() {
    const auto now = static_cast<std::time_t>(GetTimeInSeconds());
    std::tm today{};
    localtime_r(&now, &today);
    // The C library counts years from 1900 and months from 0, so a year of 120 and a month of 3
    // are passed on as 2020 and 4.
    return JovCalculateDay(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday);
}

void ResetGlobalData(bool readKeychain) {
    ResetPlayer();
    ResetPlay();
    ResetOffers(GetTimeInSeconds());
    ResetCatalogue();
    RemoveAllReceivedGifts();
    RemoveAllGiftFilters();
    RemoveAllSentGiftEntries();
    // Has to come last, as a reset that ran after it could overwrite what it loaded.
    if (readKeychain)
        CSettings::LoadDataFromKeychain();
}

bool SavePlayer() {
    CSettings settings;
    // When the main file fails, no backup is attempted. A backup that fails doesn't change the
    // answer.
    if (!settings.SaveBinary(kUserDataFile))
        return false;
    settings.SaveBackup(kUserDataFile);
    return true;
}
