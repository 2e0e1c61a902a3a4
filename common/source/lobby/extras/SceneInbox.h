// The list of the inbox's messages, from which the player collects those that hold coins.
#pragma once

#include "lobby/RewardWindow.h"
#include "shell/Screen.h"

enum eRewardType { kRewardType_Coins = 1, kRewardType_Wands = 2 };

class CSceneInbox : public CScreen {
public:
    static engine::Scene* scene();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void touchEnded(const engine::Touch& touch) override;
    void PayRest() override;

private:
    // A new scene stands at kState_None. The popup's buttons enter this sequence in two places:
    // collecting jumps to kState_AwardBonusEnter and closing to kState_AwardBonusExit.
    enum eState {
        kState_None = 0,
        kState_IdleEnter = 1,
        kState_Idle = 2,
        kState_AddCoinsEnter = 3,
        kState_AddCoins = 4,
        kState_AwardBonusEnter = 5,
        kState_AwardBonus = 6,
        kState_AwardBonusExit = 7,
        kState_RemoveEntryEnter = 8,
        kState_RemoveEntry = 9,
    };

    void OnStateAddCoinsEnter();
    void OnStateAwardBonusEnter();
    void OnStateAwardBonus(float dt);
    void OnStateAwardBonusExit();
    void OnStateRemoveEntry();

    void onMenuButtonCallback();
    // The button just records the next state, so nothing is paid or taken down while its callback
    // is still running.
    void CollectCallback() { m_state = kState_AwardBonusEnter; }
    void ClosePopupCallback() { m_state = kState_AwardBonusExit; }
    void MessageSelected(int index);
    void UpdateMessages();
    void UpdateCreditsAvailable();
    void CreatePopup(std::string_view title, std::string_view text, std::uint64_t amount, eRewardType type);
    void DestroyPopup();
    void Transfer(std::uint64_t step);
    void ShowAmountLeft();

    eState m_state = kState_None;
    // An index into the messages, with -1 for no selection.
    int m_selectedMessage = -1;
    float m_timer = 0;
    std::uint64_t m_amountLeft = 0; // hundredths, or wands
    // Gives m_amountLeft its unit, so the two must be set together: 500 stands for 5 coins under
    // kRewardType_Coins, but for 500 wands under kRewardType_Wands.
    eRewardType m_reward = kRewardType_Coins;

    engine::Menu* m_mainMenu = nullptr;
    engine::Label* m_hint = nullptr;
    engine::Label* m_balance = nullptr;
    engine::Node* m_list = nullptr;

    CRewardWindow m_window;
};
