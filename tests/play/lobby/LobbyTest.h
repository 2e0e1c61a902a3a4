// The real game, for tests that walk through the lobby by touches.
#pragma once

#include "framework/core/JovSettings.h"
#include "framework/core/JovTime.h"
#include "lobby/menu/SceneMenu.h"
#include "lobby/menu/pages/MachineSlots.h"
#include "state/Globals.h"
#include "tests/play/PlayTest.h"

#include <map>

class CLobbyTest : public CPlayTest {
protected:
    static constexpr SDrivePoint kMiddleDoor{512, 384};

    static CSceneMenu& Lobby() { return dynamic_cast<CSceneMenu&>(*CScreen::Running()); }

    testing::AssertionResult Reaches(eMenuState state, int limit = 60 * kSecond) {
        if (Game().Until([=] { return stage::Screen() == kScene_Lobby && stage::State() == state; }, limit))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "on screen " << stage::Screen() << " in state " << stage::State();
    }

    // A new player is first shown the special sale.
    void DismissSpecialSale() {
        ASSERT_TRUE(Reaches(kMenuState_ShowFirstTimeSale));
        ASSERT_TRUE(Game().Press("btn_x"));
    }

    void StartAtDoors(const SDriveOptions& options = {}) {
        Launch(options);
        DismissSpecialSale();
        ASSERT_TRUE(Reaches(kMenuState_MainLobby));
    }

    // The reminders stay away for an hour.
    void SilenceReminders() {
        g_dwSharePopupTime = g_dwRatePopupTime = g_dwStorePopupTime = g_dwSelfPromoPopupTime = GetTimeInSeconds();
    }

    void EnterMiddleDoor() {
        SilenceReminders();
        Game().Tap(kMiddleDoor);
        ASSERT_TRUE(Reaches(kMenuState_GamesMenu));
    }

    void StartAtSlots(const SDriveOptions& options = {}) {
        StartAtDoors(options);
        EnterMiddleDoor();
    }

    void TapMachine(int index) {
        const SPlace middle = OverMachine(index, 0, kMachineWidth / 2, kMachineHeight / 2);
        Game().Tap({static_cast<float>(middle.x), static_cast<float>(middle.y)});
    }

    // From now on the cloud serves these files, and no others.
    void ServeFromCloud(const std::map<std::string, std::string>& files) {
        for (const auto& [name, bytes] : files)
            Publish(name, bytes);
        JovLib::g_sSettings.cloudUrl = StartOwnCloud();
    }
};
