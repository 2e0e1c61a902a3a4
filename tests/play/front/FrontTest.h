// What the tests of the screens around the lobby share.
#pragma once

#include "../PlayTest.h"
#include "framework/core/JovTime.h"
#include "host/desktop/cloud/LocalCloud.h"
#include "shell/Transitions.h"
#include "state/Globals.h"
#include "state/save/Settings.h"
#include "tests/support/FakeHost.h"

class CFrontTest : public CPlayTest {
protected:
    static constexpr int kSecond = 60;

    // The cloud then serves only what Publish has put there.
    void LaunchWithOwnCloud() {
        Publish("and_status.txt", "version,1\nonline\n");
        m_cloud = std::make_unique<CLocalCloud>(m_documents.Path("../cloud"));
        ASSERT_TRUE(m_cloud->Start());
        SDriveOptions options;
        options.game.cloudUrl = m_cloud->GetUrl();
        Launch(options);
    }

    void Publish(const std::string& name, const std::string& text) { m_documents.Write("../cloud/" + name, text); }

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
        ASSERT_TRUE(Game().Until([button] { return stage::Offers(button); }, 5 * kSecond)) << button;
        Game().Press(button);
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

private:
    std::unique_ptr<CLocalCloud> m_cloud;
};
