/*
 * Runs the extras screen as a state machine: buttons set a state, and update() calls that state's
 * handler once a frame. The main menu and the daily bonus take turns in m_page, so one is
 * destroyed before the other is built. Collecting moves the bonus from m_dailyBonus to m_unpaid,
 * and a popup then shows it being counted into g_nCreditsAvailable in small steps. Whatever is
 * still in m_unpaid when the scene is left goes through PayRest(), so the two amounts and the
 * balance must be changed together.
 */
#include "lobby/extras/SceneMoreGames.h"

#include "framework/bridges/JovAds.h"
#include "framework/core/JovLib.h"
#include "lobby/DailyRules.h"
#include "lobby/wheel/SceneDailySpin.h"
#include "services/RewardedVideo.h"
#include "shell/Transitions.h"
#include "state/Globals.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

constexpr SPopupStyle kPageStyle{.shadeOpacity = 0, .windowZ = 101, .labelZ = 102, .menuZ = 101};
// The root's 3000 lifts the popup over the page and the balance, and the window's 5002 keeps it in
// front of its own shade at 5001.
constexpr SPopupStyle kPopupStyle{.shadeOpacity = 0, .windowZ = 5002, .labelZ = 5003, .rootZ = 3000};
constexpr int kDashZ = 100;
constexpr int kInvitationZ = 106;
constexpr int kBalanceZ = 2004;
constexpr int kCoinZ = 2005;
constexpr int kPopupShadeZ = 5001;

constexpr char kTextFont[] = "calibri_bold_white_36.fnt";
constexpr char kTitleFont[] = "hatten_white_48.fnt";
constexpr char kVideosDisabled[] = "This feature has been temporarily disabled, come back tomorrow";

constexpr float kAnnounceSeconds = 2;
constexpr float kCountTickSeconds = 0.06f;
// Fifty ticks of 0.06 seconds make a count of about three seconds, whatever the size of the bonus.
constexpr int kCountTicks = 50;
constexpr float kFarewellSeconds = 3;
constexpr float kInstallSeconds = 0.2f;
constexpr float kWheelTransitionSeconds = 0.4f;

bool IsCollectedToday() {
    // With >=, a stored day later than today also counts as collected, so a day number that steps
    // back does not reopen the bonus.
    return g_dwDailyBonusDay >= GetCurrentDay();
}

bool IsBelowDailyCap() {
    return g_nIncentivizedAdRewardTotal < kDailyVideoCoins;
}

} // namespace

engine::Scene* CSceneMoreGames::scene() {
    return MakeScene<CSceneMoreGames>();
}

bool CSceneMoreGames::init() {
    ResetFreeCoins(GetCurrentDay());
    m_videosAvailable = std::ranges::count(g_bIncentivizedAdProviders, true) > 0;
    // The cap is held in whole coins and FormatCredits() takes hundredths, hence the
    // multiplication.
    m_earningsText = "Earn up to " + FormatCredits(kDailyVideoCoins * kHundredths) + " in FREE coins per day";

    const bool framed = CSceneGeneric::init();
    // Three installed apps at 5000 each would offer 15000. The sum is worked out once, here;
    // UpdateDailyAward() sets it to zero if today's bonus has already been taken.
    m_dailyBonus = CAppShelf::GetInstallCount() * g_nDailyBonusCredits;
    AddSprite(this, AppImage("ui_bonus_round_dash_top.png"), {.anchor = kTopLeft, .z = kDashZ});
    AddSprite(this, AppImage("ui_dash_coin.png"), {.x = 32, .y = 32, .scale = 0.5f, .z = kCoinZ});
    m_balance = AddLabel(this, "", AppFont("hatten_white_42.fnt"),
                         {.x = 254, .y = 10, .anchor = kTopRight, .z = kBalanceZ}, engine::Alignment::Right);
    UpdateCreditsAvailable();
    LogEvent("Entered", "Entered", "More_Games");
    return framed;
}

void CSceneMoreGames::onEnter() {
    CSceneGeneric::onEnter();
    // No page is built yet: the first update() finds this state and creates the main menu.
    SetState(kState_MainMenuEnter);
    scheduleUpdate();
}

void CSceneMoreGames::onExit() {
    CSceneGeneric::onExit();
    // Covers the ways out that do not pass through ReturnToLastScene(). After that method has
    // paid, m_unpaid is zero and this adds nothing.
    PayRest();
    CJovAds::ClearAdCallbacks();
    JovPurgeData(kJovPurge_Textures | kJovPurge_Fonts);
}

// Leaving early does not cost the bonus. It is paid first, so that the lobby shows the whole balance.
void CSceneMoreGames::ReturnToLastScene() {
    PayRest();
    // update() has no work in this state, so no handler builds or changes a page while the scene
    // is being replaced.
    SetState(kState_SceneChangeWait);
    CSceneGeneric::ReturnToLastScene();
}

void CSceneMoreGames::SetState(eState state) {
    m_state = state;
    m_timer = 0;
}

void CSceneMoreGames::update(float dt) {
    AdvanceServerClock(dt);
    m_timer += dt;
    // The switch runs once per call, so a state set by a handler gets its own handler in the next
    // frame.
    switch (m_state) {
    case kState_IdleEnter: return SetState(kState_Idle);
    case kState_Idle: return UpdateMessage();
    case kState_MainMenuEnter: return OnStateMainMenuEnter();
    case kState_DailyBonusEnter: return OnStateDailyBonusEnter();
    case kState_DailyBonus: return OnStateDailyBonus();
    case kState_CollectDailyBonusEnter: return OnStateCollectDailyBonusEnter();
    case kState_CollectDailyBonusWait: return OnStateCollectDailyBonusWait();
    case kState_CollectDailyBonusAwardEnter: return OnStateCollectDailyBonusAwardEnter();
    case kState_CollectDailyBonusAward: return OnStateCollectDailyBonusAward();
    case kState_CollectDailyBonusExit: return OnStateCollectDailyBonusExit();
    case kState_InstallAppEnter: return OnStateInstallAppEnter();
    case kState_InstallApp: return OnStateInstallApp();
    // There is nothing to show, so the request drops straight back to idle.
    case kState_ShowOfferWallEnter: return SetState(kState_IdleEnter);
    case kState_MainMenu:
    case kState_ShowOfferWall:
    case kState_SceneChangeWait: return;
    }
}

void CSceneMoreGames::OnStateMainMenuEnter() {
    CreateMainMenu();
    SetState(kState_IdleEnter);
}

void CSceneMoreGames::OnStateDailyBonusEnter() {
    CreateDailyBonus();
    SetState(kState_DailyBonus);
}

void CSceneMoreGames::OnStateInstallAppEnter() {
    LaunchSelfPromoAd(m_selectedApp);
    SetState(kState_InstallApp);
}

void CSceneMoreGames::OnStateInstallApp() {
    if (m_timer >= kInstallSeconds)
        SetState(kState_IdleEnter);
}

bool CSceneMoreGames::OpenPage(const char* title) {
    m_page.Open(this, kPageStyle);
    // The && stops at the first piece that fails, and the false result tells the caller to add
    // nothing more.
    return m_page.AddWindow(AppImage("ui_blank_box.png"), {kDesignCentreX, 1, kTopCentre}) &&
           m_page.AddLabel(title, kTitleFont, {kDesignCentreX, 8, kTopCentre});
}

void CSceneMoreGames::DestroyPage() {
    m_page.Close();
    // These point into the page just closed. Null also tells UpdateMessage() and
    // OnStateDailyBonus() that their label is not on the current page, so they can run in any idle
    // frame.
    m_message = m_status = m_installLabel = nullptr;
    m_backButton = m_collectButton = nullptr;
}

void CSceneMoreGames::CreateMainMenu() {
    const bool begun = OpenPage(g_bRewardVideosEnabled ? "DAILY BONUS" : "EXTRAS") &&
                       m_page.AddButton(AppButtonArtWithDisabled("store_moregames"), {kDesignCentreX, 180, kTopCentre},
                                        [this](auto*) { OnMoreGamesButtonCallback(); });
    if (!begun)
        return;
    if (g_bRewardVideosEnabled) {
        // The button stays visible but disabled when no provider is available or the day's cap is
        // reached; the message below it gives the reason.
        SetEnabled(m_page.AddButton(ButtonArtWithDisabled(AppImage("store/ui_btn_store_freecoins")),
                                    {kDesignCentreX, 450, kTopCentre}, [this](auto*) { OnFreeCoinsButtonCallback(); }),
                   m_videosAvailable && IsBelowDailyCap());
    }
    // The free coins button is passed on without a test of its own, so IsComplete() is asked here
    // before more is added.
    if (!m_page.IsComplete() ||
        !m_page.AddLabel("Tap the button above to install our apps and earn more daily FREE coins", kTextFont,
                         {kDesignCentreX, 300, kTopCentre}))
        return;

    // The first condition that holds decides: videos switched off give an empty text, no provider
    // gives the notice, and the cap is looked at last.
    const char* message = !g_bRewardVideosEnabled ? ""
                          : !m_videosAvailable    ? kVideosDisabled
                          : IsBelowDailyCap()     ? m_earningsText.c_str()
                                                  : "Watch videos to earn FREE coins\nMax earned, come back tomorrow";
    m_message = m_page.AddLabel(message, kTextFont, {kDesignCentreX, 570, kTopCentre});
}

void CSceneMoreGames::UpdateMessage() {
    // These are the cases in which CreateMainMenu() chose a fixed text. Returning here leaves that
    // text alone; the rest of the method refreshes the earnings message.
    if (!m_message || !m_videosAvailable || !g_bRewardVideosEnabled || !IsBelowDailyCap())
        return;
    // No value means that no video can be expected, zero that one is ready now, and a positive
    // number is the seconds still to wait.
    const std::optional<int> wait = GetSecondsToNextVideo();
    if (!wait)
        return m_message->setText(kVideosDisabled);
    if (*wait == 0)
        return m_message->setText(m_earningsText);
    char text[128];
    // A wait of 125 seconds reads 2:05. Longer text would be cut off at the buffer's size, not
    // written past it.
    std::snprintf(text, sizeof text, "%s\nNext Reward ready in %d:%02d", m_earningsText.c_str(), *wait / 60,
                  *wait % 60);
    m_message->setText(text);
}

void CSceneMoreGames::CreateDailyBonus() {
    if (!OpenPage("DAILY BONUS") || !m_shelf.Build(m_page, [this](int row) { AdButtonCallback(row); }))
        return;
    m_backButton = m_page.AddButton(AppButtonArtWithDisabled("window_back"), {692, 700, kTopCentre},
                                    [this](auto*) { onDailyBonusBackButtonCallback(); });
    if (!m_backButton)
        return;
    m_collectButton = m_page.AddButton(AppButtonArtWithDisabled("collect"), {332, 700, kTopCentre},
                                       [this](auto*) { onMenuCollectCallback(); });
    if (!m_collectButton)
        return;
    // Reached when both Back and Collect exist. If the page fails before this point, the exit
    // button is still there to leave by.
    HideExitButton();

    m_status = m_page.AddLabel("", kTextFont, {kDesignCentreX, 136});
    m_installLabel = m_page.AddLabel("INSTALL ADDITIONAL GAMES AND EARN MORE DAILY COINS", kTextFont,
                                     {.x = kDesignCentreX, .y = 640, .z = kInvitationZ});
    m_page.AddLabel("NOTE: You must have the latest version of games to receive bonus", "calibri_bold_white_28.fnt",
                    {kDesignCentreX, 680});
    UpdateDailyAward();
    EnableAllButtons();
}

void CSceneMoreGames::UpdateDailyAward() {
    if (IsCollectedToday()) {
        // Zero also stops the swelling invitation, since OnStateDailyBonus() returns when there is
        // no bonus.
        m_dailyBonus = 0;
        SetText(m_status, "DAILY BONUS HAS BEEN COLLECTED\nCOME BACK TOMORROW FOR MORE COINS");
    } else {
        SetText(m_status, "TODAY'S DAILY BONUS IS: " + FormatCredits(m_dailyBonus, true, false));
    }
}

void CSceneMoreGames::EnableAllButtons() {
    m_shelf.SetEnabled(true);
    SetEnabled(m_backButton, true);
    // With no installed apps the bonus is zero, and Collect stays disabled even on a day when
    // nothing has been collected.
    SetEnabled(m_collectButton, !IsCollectedToday() && m_dailyBonus != 0);
}

void CSceneMoreGames::DisableAllButtons() {
    m_shelf.SetEnabled(false);
    SetEnabled(m_backButton, false);
    SetEnabled(m_collectButton, false);
}

// The invitation swells for a second and shrinks for a second.
void CSceneMoreGames::OnStateDailyBonus() {
    if (m_dailyBonus == 0 || !m_installLabel)
        return;
    // Keeps the timer within one two-second cycle. The smaller of the elapsed and the remaining
    // time then rises and falls: 0.5 gives a scale of 1.05, 1.0 gives 1.1, and 1.5 gives 1.05
    // again.
    m_timer = std::fmod(m_timer, 2.0f);
    const engine::Vec2 scale = FittedScale(1 + std::min(m_timer, 2 - m_timer) / 10, kFit_Common);
    m_installLabel->setScale(scale.x, scale.y);
}

void CSceneMoreGames::OnStateCollectDailyBonusEnter() {
    // The label may have been caught in mid-swell, and its animation does not run in the
    // collecting states.
    if (m_installLabel)
        m_installLabel->setScale(JovLib::g_fCommonScaleX, JovLib::g_fCommonScaleY);
    // Back would destroy the page and change the state in the middle of the payment, and a second
    // Collect would start it again.
    DisableAllButtons();
    // Comes before the popup, which displays m_unpaid. From here on PayRest() can pay the bonus if
    // the scene is left early.
    m_unpaid = std::exchange(m_dailyBonus, 0);
    CreateDailyBonusPopup();
    PlayCommonSound(kCommonSound_CrowdCheer);
    // Marked at the start of the payment, not at its end, so leaving halfway cannot make the same
    // day's bonus available again.
    g_dwDailyBonusDay = GetCurrentDay();
    // A bonus of 15000 gives a step of 300, which at that pace is used up after 50 ticks.
    m_countUp.SetStep(m_unpaid / kCountTicks);
    SetState(kState_CollectDailyBonusWait);
}

void CSceneMoreGames::CreateDailyBonusPopup() {
    m_popup.Open(this, kPopupStyle);
    // The shade begins 66 down, below the top bar, so the balance stays in view while the coins
    // are counted into it.
    m_popup.Adopt(CJovSprite::CreateTexture(0, 66, kDesignWidth, 702, 0, 0, 0, 176), kPopupShadeZ);
    m_popup.AddWindow(AppImage("ui_window_blank.png"), {192, 170, kTopLeft, 1.25f});
    m_popupMessage = m_popup.AddLabel("YOU EARNED A DAILY COIN BONUS OF", kTitleFont, {kDesignCentreX, 320});
    m_popupAmount = m_popup.AddLabel(FormatCredits(m_unpaid, false), kTitleFont, {kDesignCentreX, 400});
}

void CSceneMoreGames::DestoryDailyBonusPopup() {
    m_popup.Close();
    m_popupMessage = m_popupAmount = nullptr;
}

void CSceneMoreGames::OnStateCollectDailyBonusWait() {
    // Gives the player two seconds to read the full amount before it starts to fall.
    if (m_timer >= kAnnounceSeconds)
        SetState(kState_CollectDailyBonusAwardEnter);
}

void CSceneMoreGames::OnStateCollectDailyBonusAwardEnter() {
    SetText(m_popupMessage, "TRANSFERRING DAILY COIN BONUS");
    SetState(kState_CollectDailyBonusAward);
}

void CSceneMoreGames::OnStateCollectDailyBonusAward() {
    if (m_timer < kCountTickSeconds)
        return;
    // Time beyond the tick is dropped, so a slow frame moves one step and not several.
    m_timer = 0;
    // What is added here has to leave m_unpaid as well, because PayRest() would pay anything still
    // in it a second time.
    g_nCreditsAvailable += m_countUp.Take(m_unpaid);
    UpdateCreditsAvailable();
    if (m_unpaid > 0)
        return SetText(m_popupAmount, FormatCredits(m_unpaid, false));

    // The amount below is about to be hidden, so the text moves down from 320 towards the middle
    // of the window.
    SetPosition(m_popupMessage, kDesignCentreX, 360);
    SetText(m_popupMessage, "DAILY BONUS HAS BEEN COLLECTED\n\nCOME BACK TOMORROW FOR MORE COINS");
    SetVisible(m_popupAmount, false);
    SetState(kState_CollectDailyBonusExit);
}

void CSceneMoreGames::OnStateCollectDailyBonusExit() {
    if (m_timer < kFarewellSeconds)
        return;
    // Saved after the last step, when the balance holds the whole bonus.
    SavePlayer();
    // The day is already marked, so this switches the page to its collected text, and
    // EnableAllButtons() then leaves Collect off.
    UpdateDailyAward();
    DestoryDailyBonusPopup();
    EnableAllButtons();
    SetState(kState_IdleEnter);
}

void CSceneMoreGames::PayRest() {
    // The exchange empties m_unpaid as it is read, so repeated calls pay the remainder once and
    // then add zero.
    g_nCreditsAvailable += std::exchange(m_unpaid, 0);
    UpdateCreditsAvailable();
}

void CSceneMoreGames::UpdateCreditsAvailable() {
    SetText(m_balance, FormatCredits(g_nCreditsAvailable, false));
}

void CSceneMoreGames::OnMoreGamesButtonCallback() {
    PlayCommonSound(kCommonSound_GenericButton);
    // m_page must be free before the next update() opens the daily bonus in it.
    DestroyPage();
    SetState(kState_DailyBonusEnter);
}

void CSceneMoreGames::OnFreeCoinsButtonCallback() {
    PlayCommonSound(kCommonSound_GenericButton);
    DestroyPage();
    SetState(kState_SceneChangeWait);
    g_eFreeCoinsReturnScene = kScene_Extras;
    // The waiting state stops the handlers but not the clock: without this, update() would go on
    // calling AdvanceServerClock() during the transition.
    unscheduleUpdate();
    DoRandomTransition(CSceneDailySpin::scene(), kWheelTransitionSeconds, true);
}

void CSceneMoreGames::OnOfferWallButtonCallback() {
    PlayCommonSound(kCommonSound_GenericButton);
    SetState(kState_ShowOfferWallEnter);
}

void CSceneMoreGames::AdButtonCallback(int row) {
    PlayCommonSound(kCommonSound_GenericButton);
    // Kept because the ad is launched by the next update(), after this callback has returned.
    m_selectedApp = row;
    SetState(kState_InstallAppEnter);
}

void CSceneMoreGames::onMenuCollectCallback() {
    PlayCommonSound(kCommonSound_GenericButton);
    SetState(kState_CollectDailyBonusEnter);
}

void CSceneMoreGames::onDailyBonusBackButtonCallback() {
    PlayCommonSound(kCommonSound_GenericButton);
    DestroyPage();
    // Undoes the hiding in CreateDailyBonus(), as the main menu has no Back button of its own.
    HideExitButton(false);
    SetState(kState_MainMenuEnter);
}
