// A poker or keno machine on stage, for a player at so high a level that no level-up prize joins the winnings.
#pragma once

#include "PlayTest.h"
#include "game/GameBase.h"
#include "state/Globals.h"

template <class Screen>
class CTableGameTest : public CPlayTest {
protected:
    static constexpr std::uint64_t kBalance = 100'000'000;

    // The first Open brings up the game; balance and experience are then set, and the second Open
    // starts the machine with them. Experience is counted in hundredths.
    void Enter(eGameScene machine, const SDriveOptions& options = {}) {
        ASSERT_TRUE(Launch(options).Open(machine)) << Game().Error();
        g_nCreditsAvailable = kBalance;
        g_nExperience = GetExperienceForLevel(kMaxLevel) * kHundredths;
        ASSERT_TRUE(Game().Open(machine));
        Await(kState_Idle);
    }

    // Throws std::bad_cast if another kind of screen is running.
    static Screen& Table() { return dynamic_cast<Screen&>(*CScreen::Running()); }
    // After a win the machine may cycle its wins instead of going idle, so both count as rest.
    static bool IsAtRest() { return stage::State() == kState_Idle || stage::State() == kState_CycleWins; }

    void Press(std::string_view button) {
        ASSERT_TRUE(Game().Press(button)) << button << " in state " << stage::State();
    }
    void Await(eGameState state) { ASSERT_TRUE(Game().UntilState(state)) << state << ", not " << stage::State(); }
    void AwaitRest() { ASSERT_TRUE(Game().Until(IsAtRest)) << stage::State(); }

    void UseWand(int row) {
        g_nNumWandsOwned = 1;
        Press("booster");
        Await(kState_ChooseWand);
        // Rows lie 74 apart: row 1 is tapped at y = 442.
        Game().Tap({512, 368.0f + 74 * row});
        Press("use_booster");
        Await(kState_Idle);
    }
};
