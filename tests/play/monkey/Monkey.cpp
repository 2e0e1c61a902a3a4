#include "Monkey.h"

#include "platform/engine/Director.h"
#include "state/Globals.h"

#include <gtest/gtest.h>

namespace {

constexpr int kPatience = 20 * 60 * 60;

// Far above what anyone wins, and far below a balance that has wrapped.
constexpr std::uint64_t kAbsurdAmount = std::uint64_t{1} << 56;

bool HasQuit() {
    return engine::Director::shared().hasEnded();
}

} // namespace

SDrivePoint CMonkey::Anywhere() {
    return {static_cast<float>(Below(1025)), static_cast<float>(Below(769))};
}

SDrivePoint CMonkey::AnyButton() {
    const std::vector<SButton> buttons = stage::Buttons();
    return buttons.empty() ? Anywhere() : buttons[Below(static_cast<int>(buttons.size()))].centre;
}

void CMonkey::Back() {
    // At the doors the back key ends the game.
    if (stage::Screen() != kScene_Lobby || g_nCurrentLobby != kLobby_Doors)
        m_game.Back();
}

void CMonkey::Move() {
    const int roll = Below(200);
    if (roll < 80) {
        m_game.Tap(Anywhere());
    } else if (roll < 150) {
        m_game.Tap(AnyButton());
    } else if (roll < 160) {
        m_game.Hold(AnyButton(), Below(90));
    } else if (roll < 175) {
        const SDrivePoint from = Below(2) ? Anywhere() : AnyButton();
        const SDrivePoint to = Anywhere();
        m_game.Drag(from, to, Below(20));
    } else if (roll < 190) {
        m_game.Frames(Below(240));
    } else if (roll < 196) {
        m_game.Step(static_cast<float>(Below(3000)) / 1000);
    } else if (roll < 198) {
        m_game.Background();
        m_game.Tap(Anywhere());
        m_game.Foreground();
    } else if (roll < 199) {
        Back();
    }
}

void CMonkey::CheckPlayer() {
    EXPECT_LT(g_nCreditsAvailable, kAbsurdAmount);
    EXPECT_LT(g_nExperience, kAbsurdAmount);
    EXPECT_GE(g_nNumWandsOwned, 0);
    EXPECT_FALSE(HasQuit());
}

void CMonkey::Play(int frames) {
    for (const std::uint64_t end = m_game.Frame() + frames; m_game.Frame() < end && !testing::Test::HasFailure();) {
        Move();
        m_game.Frames(Below(3) ? Below(20) : 0);
        CheckPlayer();
    }
}

bool CMonkey::TapUntil(const std::function<bool()>& done) {
    for (const std::uint64_t end = m_game.Frame() + kPatience; m_game.Frame() < end;) {
        if (m_game.Until(done, Below(60)))
            return true;
        m_game.Tap(Below(2) ? Anywhere() : AnyButton());
    }
    return false;
}

bool CMonkey::FindLobby() {
    return TapUntil([this] {
        if (stage::Screen() != kScene_Lobby && Below(100) == 0)
            Back();
        return stage::Screen() == kScene_Lobby;
    });
}
