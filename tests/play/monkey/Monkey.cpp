/*
 * Plays the game at random and watches that the player's account stays sane. Play repeats a cycle
 * of one move, a look at where the game has got to, a short wait and a check of the balances,
 * until its frames are used up or a check fails. TapUntil is the purposeful side: it taps until a
 * condition holds, and FindLobby uses it to get home. The sights counted on the way tell which
 * parts of the game were reached.
 */
#include "tests/play/monkey/Monkey.h"

#include "game/GameState.h"
#include "lobby/extras/SceneFreeCoins.h"
#include "lobby/extras/SceneInbox.h"
#include "lobby/menu/MenuState.h"
#include "lobby/wheel/SceneDailySpin.h"
#include "platform/engine/Director.h"
#include "state/Globals.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Counted in game frames, 72,000 of them, not in real time.
constexpr int kPatience = 20 * 60 * 60;

// Far above what anyone wins, and far below a balance that has wrapped.
constexpr std::uint64_t kAbsurdAmount = std::uint64_t{1} << 56;

bool HasQuit() {
    return engine::Director::shared().hasEnded();
}

// Both ends of the range belong to it, so a sight depends on the order of the state constants.
struct SSight {
    const char* name;
    int firstState;
    int lastState;
};

constexpr SSight kGameSights[] = {
    {"wands", kState_ChooseWandEnter, kState_ShowWandChoice},
    {"double-up", kState_DoubleUpEnter, kState_DoubleUpExit},
    {"level-up", kState_LevelUpPopupEnter, kState_LevelUpPopup},
    {"bonus round", kState_BonusRoundEnter, kState_BonusRoundExit},
    {"free spins", kState_FreePlayIdleEnter, kState_FreePlayIdle},
    {"out of coins", kState_BuyCoinsPopupEnter, kState_AwardCoins},
};

constexpr SSight kLobbySights[] = {
    {"download", kMenuState_DownloadMachineEnter, kMenuState_DownloadMachineSuccess},
    {"failed download", kMenuState_DownloadMachineFailedEnter, kMenuState_DownloadMachineFailedPopup},
    {"unlock box", kMenuState_UnlockBoxEnter, kMenuState_UnlockBox},
    {"doors", kMenuState_MainLobbyEnter, kMenuState_MainLobby},
};

const char* SightAmong(std::span<const SSight> sights) {
    for (const SSight& sight : sights) {
        if (stage::State() >= sight.firstState && stage::State() <= sight.lastState)
            return sight.name;
    }
    // Empty rather than null, since LookAround makes a string_view of it.
    return "";
}

const char* Sight() {
    const auto screen = static_cast<eGameScene>(stage::Screen());
    // A machine has several scenes; only its main game is told apart further by state.
    if (IsMachineScene(screen) && screen == GameSceneOf(screen))
        return SightAmong(kGameSights);
    if (IsMachineScene(screen))
        return screen == BonusSceneOf(screen) ? "bonus game" : "help";
    switch (screen) {
    case kScene_Lobby: return SightAmong(kLobbySights);
    case kScene_Extras: return "extras";
    case kScene_Options: return "options";
    case kScene_Store: return "store";
    case kScene_Credits: return "credits";
    default: break;
    }
    // These screens are known by their class, not by a scene number of their own.
    if (dynamic_cast<CSceneInbox*>(CScreen::Running()))
        return "inbox";
    if (dynamic_cast<CSceneFreeCoins*>(CScreen::Running()))
        return "free coins";
    return dynamic_cast<CSceneDailySpin*>(CScreen::Running()) ? "wheel" : "";
}

} // namespace

SDrivePoint CMonkey::Anywhere() {
    // Both edges are included: 0 to 1024 across and 0 to 768 down.
    return {static_cast<float>(Below(1025)), static_cast<float>(Below(769))};
}

SDrivePoint CMonkey::AnyButton() {
    const std::vector<SButton> buttons = stage::Buttons();
    return buttons.empty() ? Anywhere() : buttons[Below(static_cast<int>(buttons.size()))].centre;
}

// Without a taste for these it would hardly ever finish a game, or get past the lobby's offers.
SDrivePoint CMonkey::TemptingButton() {
    constexpr const char* kTempting[] = {"btn_spin",  "btn_stop",    "btn_deal",  "btn_draw", "btn_play", "quickpick",
                                         "double_up", "use_booster", "btn_bonus", "btn_okay", "btn_x",    "btn_start"};
    std::vector<SButton> buttons = stage::Buttons();
    // Any part of the art's name may match. If nothing tempting is on the screen, the tap goes
    // anywhere.
    std::erase_if(buttons, [&](const SButton& button) {
        return std::ranges::none_of(kTempting,
                                    [&](const char* art) { return button.art.find(art) != button.art.npos; });
    });
    return buttons.empty() ? Anywhere() : buttons[Below(static_cast<int>(buttons.size()))].centre;
}

void CMonkey::Back() {
    // At the doors the back key ends the game.
    if (stage::Screen() != kScene_Lobby || g_nCurrentLobby != kLobby_Doors)
        m_game.Back();
}

void CMonkey::Move() {
    // Each number is half a percent. A keen monkey goes for tempting buttons on 50 to 146, nearly
    // half its moves, and another on 50 to 79, which is 15 percent. A roll of 199 does nothing.
    const int roll = Below(200);
    if (roll < 50) {
        m_game.Tap(Anywhere());
    } else if (roll < (m_keen ? 147 : 80)) {
        m_game.Tap(TemptingButton());
    } else if (roll < 150) {
        m_game.Tap(AnyButton());
    } else if (roll < 160) {
        m_game.Hold(m_keen ? TemptingButton() : AnyButton(), Below(90));
    } else if (roll < 175) {
        const SDrivePoint from = m_keen || Below(2) ? Anywhere() : AnyButton();
        const SDrivePoint to = Anywhere();
        m_game.Drag(from, to, Below(20));
    } else if (roll < 190) {
        m_game.Frames(Below(240));
    } else if (roll < 196) {
        // One single step of up to 2.999 seconds, unlike the run of frames above.
        m_game.Step(static_cast<float>(Below(3000)) / 1000);
    } else if (roll < 198) {
        m_game.Background();
        // A tap while the game is in the background, to see that it does no harm.
        m_game.Tap(Anywhere());
        m_game.Foreground();
    } else if (roll < 199) {
        Back();
    }
}

void CMonkey::CheckPlayer() {
    // These are EXPECTs so that one bad value does not hide the others; Play stops at the next
    // turn of its loop.
    EXPECT_LT(g_nCreditsAvailable, kAbsurdAmount);
    EXPECT_LT(g_nExperience, kAbsurdAmount);
    EXPECT_GE(g_nNumWandsOwned, 0);
    EXPECT_FALSE(HasQuit());
}

void CMonkey::LookAround() {
    const std::string_view sight = Sight();
    // Counts arrivals, not looks. The last sight is replaced even by an empty one, so leaving and
    // coming back counts again.
    if (std::exchange(m_lastSight, sight) != sight && !sight.empty())
        ++m_sights[sight];
}

void CMonkey::Play(int frames) {
    // Drawn once for the whole run: two runs in three are keen.
    m_keen = Below(3) > 0;
    for (const std::uint64_t end = m_game.Frame() + frames; m_game.Frame() < end && !testing::Test::HasFailure();) {
        Move();
        LookAround();
        // One time in three there is no wait, so that moves can follow each other within a frame.
        m_game.Frames(Below(3) ? Below(20) : 0);
        CheckPlayer();
    }
}

bool CMonkey::TapUntil(const std::function<bool()>& done) {
    for (const std::uint64_t end = m_game.Frame() + kPatience; m_game.Frame() < end;) {
        // The condition is tried before the first tap, so nothing is touched if it already holds.
        if (m_game.Until(done, Below(60)))
            return true;
        m_game.Tap(Below(2) ? Anywhere() : AnyButton());
    }
    return false;
}

bool CMonkey::FindLobby() {
    return TapUntil([this] {
        // The condition itself presses back now and then, for screens that taps alone do not
        // leave.
        if (stage::Screen() != kScene_Lobby && Below(100) == 0)
            Back();
        return stage::Screen() == kScene_Lobby;
    });
}
