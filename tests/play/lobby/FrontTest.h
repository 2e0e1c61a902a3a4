// What the tests of the screens around the lobby share.
#pragma once

#include "framework/core/JovTime.h"
#include "shell/Transitions.h"
#include "state/Globals.h"
#include "state/save/Settings.h"
#include "tests/play/PlayTest.h"
#include "tests/support/FakeHost.h"

class CFrontTest : public CPlayTest {
protected:
    void LaunchWithOwnCloud() {
        Publish("and_status.txt", "version,1\nonline\n");
        SDriveOptions options;
        options.game.cloudUrl = StartOwnCloud();
        Launch(options);
    }

    // Past start-up, on a screen that does nothing by itself.
    void Rest() { ASSERT_TRUE(Game().Open(kScene_Credits)) << Game().Error(); }

    // For a screen without an id.
    void Show(engine::Scene* scene) {
        ASSERT_TRUE(ReplaceScene(scene));
        Game().Frames(4);
    }

    // Each waits for what it names.
    [[nodiscard]] bool Sees(std::string_view text, int frames = 30 * kSecond) {
        return Game().Until([text] { return stage::Shows(text); }, frames);
    }
    void Press(std::string_view button) {
        ASSERT_TRUE(PressWhenOffered(button, 5 * kSecond)) << button;
        Game().Frames(2);
    }

    // Forgets the player, and takes back what the user data file holds.
    static void ReloadPlayer() {
        ResetGlobalData(false);
        LoadPlayer();
    }

    static void PassTime(std::uint64_t seconds) {
        CJovServerTime::getInstance()->setTime(GetTimeInSeconds() + seconds, 0, 0);
    }
};
