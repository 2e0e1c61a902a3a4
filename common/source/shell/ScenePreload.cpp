/*
 * Does the start-up work in steps while the status line tells the player which one is on. A step
 * is a pair of states: the first calls BeginStep, which writes the line and zeroes m_time, and the
 * second waits and then works in one go. The wait gives the new line time to be drawn before the
 * work holds up the frame. The store check passes straight on, and the closing idle starts the
 * menu music before the logo screen follows.
 */
#include "shell/ScenePreload.h"

#include "framework/audio/JovSoundManager.h"
#include "framework/bridges/JovAds.h"
#include "framework/core/JovSettings.h"
#include "framework/widgets/JovPlace.h"
#include "framework/widgets/JovShadowLabelBMFont.h"
#include "services/AppceleratorWrapper.h"
#include "shell/SceneLogo.h"
#include "shell/Transitions.h"
#include "state/Globals.h"
#include "state/Volume.h"
#include "state/save/GiftFiles.h"

#include <cstdlib>

namespace {
// Shared by the black ground and the picture, and below the text lines, which lie at 2.
constexpr int kSplashZ = 1;
constexpr int kStatusY = 16;
constexpr float kStepSeconds = 0.5f;
constexpr float kIdleSeconds = 2;
} // namespace

engine::Scene* CScenePreload::scene() {
    return MakeSceneOrEmpty<CScenePreload>();
}

CScenePreload::CScenePreload() : CStartupScreen(kSplashZ) {}

bool CScenePreload::AddContent() {
    if (!AddSprite(this, AppImage("ui_splash_screen.png"),
                   {.x = kDesignCentreX, .y = kDesignCentreY, .z = kSplashZ, .fit = kFit_Height}))
        return false;
    m_status = AddLine("Please wait...", kStatusY, kTopCentre);
    // BeginStep writes to the label unchecked, so init has to fail without it.
    return m_status != nullptr;
}

void CScenePreload::onEnter() {
    CStartupScreen::onEnter();
    InitGlobalSounds();
    scheduleUpdate();
}

void CScenePreload::RunState() {
    switch (m_state) {
    case kReadDataEnter: OnStateReadDataEnter(); break;
    case kReadData: OnStateReadData(); break;
    case kCleanUpEnter: OnStateCleanUpEnter(); break;
    case kCleanUp: OnStateCleanUp(); break;
    case kStoreCheckEnter: OnStateStoreCheckEnter(); break;
    case kStoreCheck: OnStateStoreCheck(); break;
    case kInitAdsEnter: OnStateInitAdsEnter(); break;
    case kInitAds: OnStateInitAds(); break;
    case kIdleEnter: OnStateIdleEnter(); break;
    case kIdle: OnStateIdle(); break;
    case kExitEnter: OnStateExitEnter(); break;
    case kExitWait: break;
    }
}

void CScenePreload::BeginStep(const char* status, eState step) {
    m_status->setString(status);
    m_time = 0;
    m_state = step;
}

void CScenePreload::OnStateReadData() {
    // A frame counts for at most 1/15 second, so at least eight updates pass here, however slow
    // they are: seven make 0.47, eight 0.53.
    if (m_time <= kStepSeconds)
        return;
    ++g_sScoreCardStats.launches;
    ApplyVolumeOptions(g_bExternalAudioPlaying);
    TopUpMachinesToUnlock();
    cSentGiftsFile().LoadBinary(kSentGiftsFile, true);
    cReceivedGiftsFilterFile().LoadBinary(kReceivedGiftsFilterFile, true);

    // Kept for the run, like the common sounds, so that it may ring on into the next screen.
    CJovSoundManager* sounds = CJovSoundManager::SharedSoundManager();
    const std::string jingle = AppSound("ui_logo.ogg");
    sounds->Create(jingle.c_str(), false);
    sounds->Play(jingle.c_str(), false);
    g_dwStoreSalePopupTime = 0;
    m_state = kCleanUpEnter;
}

void CScenePreload::OnStateCleanUp() {
    if (m_time <= kStepSeconds)
        return;
    // atoi takes the leading digits of the build text, and gives 0 where there are none.
    if (g_pAppcelerator)
        g_pAppcelerator->Init(JovLib::g_sSettings.cloudAppKey.c_str(), std::atoi(g_szBuildVersion), g_nDataBuildNum);
    m_state = kStoreCheckEnter;
}

void CScenePreload::OnStateInitAds() {
    if (m_time <= kStepSeconds)
        return;
    // The providers are set up before either is asked to cache a video.
    CJovAds::Init(kJovAdProvider_AppLovin | kJovAdProvider_Millennial);
    CJovAds::AppLovinIncentivizedVideoCache();
    CJovAds::MillennialIncentivizedVideoCache();
    m_state = kIdleEnter;
}

void CScenePreload::OnStateIdle() {
    if (m_time <= kIdleSeconds)
        return;
    PlayMenuMusic();
    m_state = kExitEnter;
}

void CScenePreload::OnStateExitEnter() {
    m_state = kExitWait;
    // Together with kExitWait this keeps the logo from being asked for twice.
    unscheduleUpdate();
    ReplaceScene(CSceneLogo::scene());
}
