// Paying a bonus that came from outside the games. Every run of the start-up checks ends here.
#include "lobby/menu/SceneMenu.h"

#include "state/Globals.h"

// Only stores the kind and switches state; whether anything is shown is settled when that state
// runs.
void CSceneMenu::CheckForReward(eRewardKind kind) {
    m_rewardKind = kind;
    m_state = kMenuState_RewardBonusEnter;
}

void CSceneMenu::OnStateRewardBonusEnter() {
    DisableAllButtons();
    m_rewardKind = ChooseReward(m_rewardKind);
    // A silent reward skips the pop-up but still goes through the exit state, where loyalty coins
    // are paid and the player is saved.
    if (m_rewardKind == kReward_Silent) {
        m_state = kMenuState_RewardBonusExit;
        return;
    }
    m_reward.CreateRewardPopup(*this, m_rewardKind, Call(&CSceneMenu::CollectRewardBonusCallback),
                               Call(&CSceneMenu::CloseRewardBonusCallback));
    PlayCommonSound(kCommonSound_CrowdCheer);
    m_state = kMenuState_RewardBonusWait;
}

void CSceneMenu::CollectRewardBonusCallback(Sender) {
    PlayCommonSound(kCommonSound_GenericButton);
    m_state = kMenuState_RewardBonusAwardEnter;
}

void CSceneMenu::OnStateRewardBonusAwardEnter() {
    m_reward.StartTransfer();
    m_state = kMenuState_RewardBonusAward;
}

// Sets no state, so the transfer goes on until the close button's callback ends it.
void CSceneMenu::OnStateRewardBonusAward() {
    if (m_reward.UpdateTransfer(m_frameTime))
        m_dash.UpdateCreditsAvailable();
}

void CSceneMenu::CloseRewardBonusCallback(Sender) {
    PlayCommonSound(kCommonSound_GenericButton);
    m_state = kMenuState_RewardBonusExit;
}

void CSceneMenu::OnStateRewardBonusExit() {
    // Paying empties the bonus, so a second pass adds 0. It comes before SavePlayer, so that the
    // save holds the new credits.
    g_nCreditsAvailable += std::exchange(g_nLoyaltyCoinBonus, 0);
    m_dash.UpdateCreditsAvailable();
    SavePlayer();
    m_reward.DestroyRewardPopup();
    m_state = kMenuState_CleanUpEnter;
}
