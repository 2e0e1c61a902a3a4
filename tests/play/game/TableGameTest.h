// A poker or keno machine on stage, for a player at so high a level that no level-up prize joins the winnings.
#pragma once

#include "game/GameBase.h"
#include "state/Globals.h"
#include "tests/play/game/GameTest.h"

template <class Screen>
class CTableGameTest : public CGameTest {
protected:
    static constexpr std::uint64_t kBalance = 100'000'000;

    void Enter(eGameScene machine, const SDriveOptions& options = {}) {
        ASSERT_TRUE(Launch(options).Open(machine)) << Game().Error();
        g_nCreditsAvailable = kBalance;
        g_nExperience = GetExperienceForLevel(kMaxLevel) * kHundredths;
        ASSERT_TRUE(Game().Open(machine));
        Await(kState_Idle);
    }

    static Screen& Table() { return dynamic_cast<Screen&>(*CScreen::Running()); }

    void UseWand(int row) {
        g_nNumWandsOwned = 1;
        CGameTest::UseWand(row);
    }
};
