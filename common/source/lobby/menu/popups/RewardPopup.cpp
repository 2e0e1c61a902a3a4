/*
 * Announces the bonus waiting in g_nLoyaltyCoinBonus and moves it in steps into
 * g_nCreditsAvailable. ChooseReward comes first, as it may fill the bonus; creating the pop-up
 * then fixes the size of a step. StartTransfer changes the window, while the coins move in
 * repeated calls of UpdateTransfer.
 */
#include "lobby/menu/popups/RewardPopup.h"

#include "state/Globals.h"

namespace {

constexpr int kNumSteps = 20;
constexpr float kStepSeconds = 0.06f;

const char* GetTitle(eRewardKind kind) {
    switch (kind) {
    case kReward_Coins: return "COIN BONUS";
    case kReward_ConsecutiveDay: return "CONSECUTIVE DAY BONUS";
    case kReward_OfferWall: return "OFFER WALL BONUS";
    default: return "LOYALTY BONUS";
    }
}

} // namespace

eRewardKind ChooseReward(eRewardKind asked) {
    if (g_nLoyaltyCoinBonus != 0)
        return asked;
    if (asked != kReward_Loyalty || g_nOfferwallRewardEarned <= 0)
        return kReward_Silent;
    // The exchange clears the earned amount, so the same coins cannot become a bonus twice.
    g_nLoyaltyCoinBonus = std::exchange(g_nOfferwallRewardEarned, 0) * kHundredths;
    return kReward_OfferWall;
}

void CRewardPopup::CreateRewardPopup(engine::Node& screen, eRewardKind kind, CPopup::Callback collect,
                                     CPopup::Callback exit) {
    m_window.Open(screen, GetTitle(kind), "YOU EARNED A COIN BONUS OF", std::move(collect), std::move(exit));
    ShowAmount();

    m_timer = 0;
    // A bonus of 5000 gives steps of 250, one in a little over 0.06 seconds.
    m_countUp.SetStep(g_nLoyaltyCoinBonus / kNumSteps);
}

void CRewardPopup::DestroyRewardPopup() {
    m_window.Close();
}

void CRewardPopup::StartTransfer() {
    m_window.ShowTransferring("TRANSFERRING COIN BONUS");
}

bool CRewardPopup::UpdateTransfer(float dt) {
    // An empty bonus ends it here, so the closing message is shown once.
    if (g_nLoyaltyCoinBonus == 0 || (m_timer += dt) <= kStepSeconds)
        return false;
    m_timer = 0;
    g_nCreditsAvailable += m_countUp.Take(g_nLoyaltyCoinBonus);
    if (g_nLoyaltyCoinBonus > 0)
        ShowAmount();
    else
        m_window.ShowTransferred("COIN BONUS TRANSFERRED");
    return true;
}

void CRewardPopup::ShowAmount() {
    char text[kCreditsTextSize];
    m_window.ShowAmount(FormatCreditsString(g_nLoyaltyCoinBonus, text, false, true));
}
