/*
 * Works out, stores and takes the player's bet. SetBet fills the globals that TakeBet reads, so it
 * has to come first.
 */
#include "game/rules/Betting.h"

#include "framework/core/JovTime.h"
#include "state/Globals.h"

namespace {

void CountDailySpin() {
    const std::uint64_t now = GetTimeInSeconds();
    // A day here is 24 hours from the spin that opened the count, not a calendar day.
    if (now - g_dwDailySpinTime >= kSecondsPerDay) {
        g_dwDailySpinTime = now;
        g_nDailySpinCount = 0;
    }
    ++g_nDailySpinCount;
}

} // namespace

std::uint64_t SBet::Total() const {
    return g_nDenomsList[denomIndex] * lines;
}

// With line bets of 1, 5 and 10, a limit of 10 on 20 lines and a balance of 30 give 1 on 20 lines.
SBet LargestAffordableBet(SBet limit, std::uint64_t balance) {
    SBet bet = limit;
    while (bet.Total() > balance && bet.denomIndex > 0)
        --bet.denomIndex;
    while (bet.Total() > balance && bet.lines > kMinLines)
        --bet.lines;
    return bet;
}

void SetBet(SBet bet) {
    g_nDenomIndex = bet.denomIndex;
    g_nNumLines = bet.lines;
    g_nCreditsPerLine = g_nDenomsList[bet.denomIndex];
    g_nCreditsBet = bet.Total();
}

void TakeBet() {
    g_nCreditsAvailable -= g_nCreditsBet;
    g_nBigWins[g_nDenomIndex] += g_nCreditsBet;
    LogEvent("Spin_Paid");
    CountDailySpin();
}

void CountPlayingDay() {
    const std::uint64_t today = GetCurrentDay();
    if (today == g_dwCurrentDay)
        return;
    g_dwCurrentDay = today;
    ++g_dwNewUserDayCount;
    ++g_dwLastPurchaseDayCount;
}
