// The touches that every game screen takes.
#pragma once

#include "game/GameState.h"
#include "tests/play/PlayTest.h"

// Drives a game screen by buttons, taps and waits for states. A failed assertion here leaves only
// the helper; the test body carries on.
class CGameTest : public CPlayTest {
protected:
    // Rows lie 74 apart from 368 on, so row 2 is at 516.
    static constexpr SDrivePoint WandRow(int row) { return {512, 368.0f + 74 * row}; }

    static bool IsAtRest() { return stage::State() == kState_Idle || stage::State() == kState_CycleWins; }

    void Press(std::string_view button) {
        ASSERT_TRUE(Game().Press(button)) << button << " in state " << stage::State();
    }
    void Await(eGameState state) { ASSERT_TRUE(Game().UntilState(state)) << state << ", not " << stage::State(); }
    void AwaitRest() { ASSERT_TRUE(Game().Until(IsAtRest)) << stage::State(); }

    void UseWand(int row) {
        Press("booster");
        Await(kState_ChooseWand);
        Game().Tap(WandRow(row));
        Press("use_booster");
        Await(kState_Idle);
    }
};
