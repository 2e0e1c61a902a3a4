#include "lobby/menu/popups/RewardPopup.h"

#include "shell/TextColours.h"
#include "state/Globals.h"

namespace {

constexpr SPopupStyle kStyle{
    .shadeOpacity = 176, .shadeZ = 5001, .windowZ = 5002, .labelZ = 5003, .menuZ = 5004, .rootZ = 3000};
constexpr SPlace kButtonPlace{kDesignCentreX, 520};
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
    g_nLoyaltyCoinBonus = std::exchange(g_nOfferwallRewardEarned, 0) * kHundredths;
    return kReward_OfferWall;
}

void CRewardPopup::CreateRewardPopup(engine::Node& screen, eRewardKind kind, CPopup::Callback collect,
                                     CPopup::Callback exit) {
    m_popup.Open(&screen, kStyle);
    m_popup.AddWindow(AppImage("ui_generic_window_big.png"), {kDesignCentreX, 386});
    SetColor(m_popup.AddLabel(GetTitle(kind), "hatten_white_72.fnt", {kDesignCentreX, 240}), kTextYellow);
    m_message = m_popup.AddLabel("YOU EARNED A COIN BONUS OF", "hatten_white_48.fnt", {kDesignCentreX, 340});
    m_amount = m_popup.AddLabel("", "hatten_white_48.fnt", {kDesignCentreX, 420});
    ShowAmount();

    SButtonArt exitArt = AppButtonArt("exit");
    exitArt.disabled = exitArt.down;
    m_exitButton = m_popup.AddButton(exitArt, kButtonPlace, std::move(exit));
    SetEnabled(m_exitButton, false);
    SetVisible(m_exitButton, false);
    m_collectButton = m_popup.AddButton(AppButtonArtWithDisabled("collect"), kButtonPlace, std::move(collect));

    m_timer = 0;
    m_countUp.SetStep(g_nLoyaltyCoinBonus / kNumSteps);
}

void CRewardPopup::DestroyRewardPopup() {
    m_popup.Close();
    *this = {};
}

void CRewardPopup::StartTransfer() {
    SetText(m_message, "TRANSFERRING COIN BONUS");
    SetEnabled(m_collectButton, false);
}

bool CRewardPopup::UpdateTransfer(float dt) {
    if (g_nLoyaltyCoinBonus == 0 || (m_timer += dt) <= kStepSeconds)
        return false;
    m_timer = 0;
    g_nCreditsAvailable += m_countUp.Take(g_nLoyaltyCoinBonus);
    if (g_nLoyaltyCoinBonus > 0)
        ShowAmount();
    else
        ShowTransferred();
    return true;
}

void CRewardPopup::ShowAmount() {
    char text[kCreditsTextSize];
    SetText(m_amount, FormatCreditsString(g_nLoyaltyCoinBonus, text, false, true));
}

void CRewardPopup::ShowTransferred() {
    SetVisible(m_collectButton, false);
    SetVisible(m_exitButton, true);
    SetEnabled(m_exitButton, true);
    SetPosition(m_message, kDesignCentreX, 380);
    SetText(m_message, "COIN BONUS TRANSFERRED");
    SetVisible(m_amount, false);
}
