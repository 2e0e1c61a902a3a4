// The window that announces the bonus in g_nLoyaltyCoinBonus and counts it into the balance.
#pragma once

#include "lobby/RewardWindow.h"
#include "shell/CountUp.h"

enum eRewardKind : int {
    kReward_Silent = 0,
    kReward_Loyalty = 1, // also: whatever bonus waits
    kReward_Coins = 2,
    kReward_ConsecutiveDay = 3,
    kReward_OfferWall = 4,
};

// What a check for a reward of this kind has to announce. Coins from the offer wall become the waiting bonus.
eRewardKind ChooseReward(eRewardKind asked);

class CRewardPopup {
public:
    void CreateRewardPopup(engine::Node& screen, eRewardKind kind, CPopup::Callback collect, CPopup::Callback exit);
    void DestroyRewardPopup();
    bool IsShown() const { return m_window.IsOpen(); }

    void StartTransfer();
    // Answers whether the balance has changed.
    bool UpdateTransfer(float dt);

private:
    void ShowAmount();

    CRewardWindow m_window;
    CCountUp m_countUp;
    float m_timer = 0;
};
