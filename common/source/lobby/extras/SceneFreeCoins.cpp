/*
 * Plays a rewarded video when one is due, pays for it and then leads to the return scene. update
 * drives a state machine in which an Enter state does its work once and moves on to a state that
 * waits. The outcome of the video is read from three global flags, which OnStateIdleEnter clears
 * and OnStateIdle polls. When the player has come too early, UpdateMessage counts down and starts
 * the cycle again once the wait is over.
 */
#include "lobby/extras/SceneFreeCoins.h"

#include "framework/bridges/JovAds.h"
#include "framework/core/JovString.h"
#include "framework/core/JovTime.h"
#include "services/RewardedVideo.h"
#include "shell/SceneFactory.h"
#include "shell/TextColours.h"
#include "shell/Transitions.h"
#include "state/Globals.h"

#include <cstdio>

namespace {
constexpr int kMenuZ = 101;
constexpr float kExitSeconds = 10; // after which the player may leave a video that never ends
} // namespace

engine::Scene* CSceneFreeCoins::scene() {
    return MakeScene<CSceneFreeCoins>();
}

CSceneFreeCoins::~CSceneFreeCoins() {
    // A newer screen may have taken over the pointer, and then the ad callbacks must be left to
    // it.
    if (spSingleton != this)
        return;
    spSingleton = nullptr;
    CJovAds::ClearAdCallbacks();
}

void CSceneFreeCoins::onEnter() {
    CSceneGeneric::onEnter();
    // When the wait is unknown the optional is empty, which does not equal 0, so no video starts.
    m_videoDue = GetSecondsToNextVideo() == 0;
    AddTitle("FREE COINS");
    m_message = AddLabel(this, "", AppFont("hatten_white_48.fnt"), {kDesignCentreX, kDesignCentreY});
    m_exitButton = AddButton(AddMenu(this, kMenuZ), AppButtonArtWithDisabled("window_back"),
                             {kDesignCentreX, 700, kTopCentre}, [this](auto*) { ExitFreeCoinsButtonCallback(); });
    SetEnabled(m_exitButton, false);
    HideExitButton();
    StopMenuMusic();
    m_state = kState_IdleEnter;
    UpdateMessage();
    scheduleUpdate();
}

void CSceneFreeCoins::update(float dt) {
    AdvanceServerClock(dt);
    // Runs before the state's handler, so that OnStateIdle can put the text of a failed or
    // cancelled ad over this one, and a video that falls due starts in the same frame.
    UpdateMessage();
    switch (m_state) {
    case kState_IdleEnter: return OnStateIdleEnter();
    case kState_Idle: return OnStateIdle(dt);
    case kState_ShowAwardEnter: return OnStateShowAwardEnter();
    case kState_ShowBoosterAwardEnter: return OnStateShowBoosterAwardEnter();
    case kState_Exit: return OnStateExit();
    case kState_ShowAward:
    case kState_ShowBoosterAward:
    case kState_ExitWait: return;
    }
}

void CSceneFreeCoins::UpdateMessage() {
    // Leaves the sum of the award on the screen. This relies on the four award states being
    // neighbours in eState.
    if (m_state >= kState_ShowAwardEnter && m_state <= kState_ShowBoosterAward)
        return;
    const std::optional<int> wait = GetSecondsToNextVideo();
    if (!wait) {
        SetText(m_message, "Reward Video not ready\nPlease try again later");
    } else if (*wait > 0) {
        // A wait of 125 seconds reads 2:05.
        char text[80];
        std::snprintf(text, sizeof text, "NEXT AD IN %d:%02d\n\nPLAY THE SLOTS WHILE YOU WAIT", *wait / 60, *wait % 60);
        // Setting m_videoDue makes this happen once; the return to IdleEnter is what starts the
        // video.
        SetText(m_message, text);
    } else if (!m_videoDue && m_state == kState_Idle) {
        SetText(m_message, "LOADING REWARD VIDEOS...");
        m_videoDue = true;
        m_state = kState_IdleEnter;
    }
}

void CSceneFreeCoins::OnStateIdleEnter() {
    // Old results must be gone before the new video starts, or OnStateIdle would take them for its
    // own.
    g_bIncentivizedAdCancelled = g_bIncentivizedAdDone = g_bIncentivizedAdError = false;
    // The button is locked once a video is due; OnStateIdle frees it on a failure or after ten
    // seconds.
    SetEnabled(m_exitButton, !m_videoDue);
    if (m_videoDue)
        IncentivizedVideoAdStart();
    m_exitTimer = kExitSeconds;
    m_state = kState_Idle;
}

void CSceneFreeCoins::OnStateIdle(float dt) {
    // Tested before the done flag, so an ad that reports both is not paid.
    if (g_bIncentivizedAdError || g_bIncentivizedAdCancelled) {
        SetText(m_message, g_bIncentivizedAdError ? "No Ad available\nPlease try again later"
                                                  : "YOU MUST WATCH THE AD\nTO COLLECT YOUR REWARD");
        SetEnabled(m_exitButton, true);
    } else if (g_bIncentivizedAdDone) {
        m_state = kState_ShowAwardEnter;
    } else if (m_exitTimer -= dt; m_exitTimer <= 0) {
        // The state stays Idle, so a video that ends later is still paid if the player has not
        // left.
        SetEnabled(m_exitButton, true);
    }
}

void CSceneFreeCoins::OnStateShowAwardEnter() {
    // Read before PayVideoReward, so that the line shows the old balance, the reward and the new
    // balance as a sum.
    const std::uint64_t before = g_nCreditsAvailable;
    const std::uint64_t reward = PayVideoReward();
    ShowAward(FormatCredits(before) + " + " + FormatCredits(reward) + " = " + FormatCredits(g_nCreditsAvailable),
              "FreeCoins");
    // Moves to a state in which update does nothing more, so the reward is paid once.
    m_state = kState_ShowAward;
}

void CSceneFreeCoins::OnStateShowBoosterAwardEnter() {
    const auto count = [](int wands) { return JovStrFormatValueWithCommas(wands, false); };
    const int before = g_nNumWandsOwned;
    g_dwLastRewardTime = GetTimeInSeconds();
    g_nNumWandsOwned += g_nIncentivizedAdRewardAmount;
    ShowAward(JovFormat("%s + %s = %s boosters", count(before).c_str(), count(g_nIncentivizedAdRewardAmount).c_str(),
                        count(g_nNumWandsOwned).c_str()),
              "FreeBoosters");
    m_state = kState_ShowBoosterAward;
}

void CSceneFreeCoins::ShowAward(const std::string& sum, const char* analyticsKey) {
    SetColor(m_message, kTextYellow);
    SetText(m_message, sum);
    SetEnabled(m_exitButton, true);
    LogEvent("VideoAd", analyticsKey, std::to_string(g_nIncentivizedAdRewardAmount).c_str());
}

bool CSceneFreeCoins::CreateMessageBox(const char* title, const char* text) {
    // The handler keeps a copy of the state at opening and restores it when the button is pressed.
    return m_messageBox.Open(*this, title, text, [this, returnState = m_state] { m_state = returnState; });
}

void CSceneFreeCoins::ExitFreeCoinsButtonCallback() {
    // A press counts in the waiting states alone, which also stops a second press from leaving
    // twice.
    if (m_state != kState_Idle && m_state != kState_ShowAward && m_state != kState_ShowBoosterAward)
        return;
    PlayCommonSound(kCommonSound_GenericButton);
    m_state = kState_Exit;
}

void CSceneFreeCoins::OnStateExit() {
    m_state = kState_ExitWait;
    unscheduleUpdate();
    // Falls back to the lobby when the return scene is not registered.
    ReplaceScene(
        SceneClassFactory(IsSceneRegistered(g_eFreeCoinsReturnScene) ? g_eFreeCoinsReturnScene : kScene_Lobby));
}
