// The extras: a daily bonus for each of the maker's other apps that is installed, and a way to the wheel.
#pragma once

#include "lobby/extras/AppShelf.h"
#include "shell/CountUp.h"
#include "shell/SceneGeneric.h"

class CSceneMoreGames : public CSceneGeneric {
public:
    static engine::Scene* scene();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void ReturnToLastScene() override;
    void PayRest() override;
    int ScreenId() const override { return kScene_Extras; }

    // This platform has no offer wall, and so no button for it.
    void OnOfferWallButtonCallback();

private:
    enum eState {
        kState_IdleEnter = 1,
        kState_Idle = 2,
        kState_MainMenuEnter = 3,
        kState_MainMenu = 4,
        kState_DailyBonusEnter = 5,
        kState_DailyBonus = 6,
        kState_CollectDailyBonusEnter = 7,
        kState_CollectDailyBonusWait = 8,
        kState_CollectDailyBonusAwardEnter = 9,
        kState_CollectDailyBonusAward = 10,
        kState_CollectDailyBonusExit = 11,
        kState_InstallAppEnter = 12,
        kState_InstallApp = 13,
        kState_ShowOfferWallEnter = 16,
        kState_ShowOfferWall = 17,
        kState_SceneChangeWait = 18,
    };

    // Starts the state's timer too.
    void SetState(eState state);

    void OnStateMainMenuEnter();
    void OnStateDailyBonusEnter();
    void OnStateDailyBonus();
    void OnStateCollectDailyBonusEnter();
    void OnStateCollectDailyBonusWait();
    void OnStateCollectDailyBonusAwardEnter();
    void OnStateCollectDailyBonusAward();
    void OnStateCollectDailyBonusExit();
    void OnStateInstallAppEnter();
    void OnStateInstallApp();

    void OnMoreGamesButtonCallback();
    void OnFreeCoinsButtonCallback();
    void AdButtonCallback(int row);
    void onMenuCollectCallback();
    void onDailyBonusBackButtonCallback();

    bool OpenPage(const char* title);
    void DestroyPage();
    void CreateMainMenu();
    void CreateDailyBonus();
    void CreateDailyBonusPopup();
    void DestoryDailyBonusPopup();
    void EnableAllButtons();
    void DisableAllButtons();
    void UpdateMessage();
    void UpdateDailyAward();
    void UpdateCreditsAvailable();

    eState m_state = kState_IdleEnter;
    float m_timer = 0;
    bool m_videosAvailable = false;
    int m_selectedApp = 0;
    std::uint64_t m_dailyBonus = 0; // on offer
    std::uint64_t m_unpaid = 0;     // collected, but not yet counted into the balance
    CCountUp m_countUp;
    std::string m_earningsText;

    engine::Label* m_balance = nullptr;

    CPopup m_page; // the main menu, or the daily bonus
    engine::Label* m_message = nullptr;
    engine::Label* m_status = nullptr;
    engine::Label* m_installLabel = nullptr;
    engine::MenuItem* m_backButton = nullptr;
    engine::MenuItem* m_collectButton = nullptr;
    CAppShelf m_shelf;

    CPopup m_popup;
    engine::Label* m_popupMessage = nullptr;
    engine::Label* m_popupAmount = nullptr;
};
