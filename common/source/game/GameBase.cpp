// The life of a game screen, its frame, and its touches.
#include "game/GameBase.h"

#include "framework/core/JovDebug.h"
#include "framework/core/JovLib.h"
#include "game/AwardLoops.h"
#include "game/dash/SubMenu.h"
#include "game/dash/WinCoins.h"
#include "game/overlays/BonusRound.h"
#include "game/overlays/CoinShower.h"
#include "game/overlays/DoubleUp.h"
#include "game/overlays/WandShow.h"
#include "game/rules/Betting.h"
#include "shell/SceneFactory.h"
#include "state/Globals.h"

#include <algorithm>

namespace {

constexpr SDesignRect kReelArea = {24, 72, 976, 540};
constexpr SDesignRect kExperienceArea = {764, 6, 1018, 54};

void LogPassage(const char* verb) {
    constexpr int kChannel = 1;
    constexpr char kRule[] = "-----------------------------------------------\n";
    const sGameInfo* game = GetCurrentGameInfo();
    JovDebugLogChannel(kChannel, kRule);
    JovDebugLogChannel(kChannel, "%s %s\n", verb, game ? game->title : "");
    JovDebugLogChannel(kChannel, kRule);
}

// In these states touchEnded drops the touch altogether, before it looks at the sub-menu or the
// wand window.
bool IgnoresTouches(eGameState state) {
    return IsBonusRoundState(state) || IsDoubleUpState(state) || state == kState_ShowInterstitialEnter ||
           state == kState_ShowInterstitial;
}

} // namespace

CGameBase::CGameBase() : m_winCoins(std::make_unique<CWinCoins>()) {}

CGameBase::~CGameBase() = default;

engine::Scene* CGameBase::scene() {
    return MakeScene<CGameBase>();
}

int CGameBase::ScreenId() const {
    // The id is worked back from the help scene, so a derived game must set m_eHelpScene or
    // override this.
    return IsMachineScene(m_eHelpScene) ? GameSceneOf(m_eHelpScene) : kScene_Invalid;
}

bool CGameBase::init() {
    setBackKeyEnabled(true);
    // The labels that the calls below fill in belong to the HUD, so it has to exist first.
    if (!CreateHud() || !m_winCoins->Build(*this))
        return false;

    UpdateCreditsAvailable();
    UpdateLevel();
    UpdateExperience();
    // The line count carries over between games and is capped here: 25 lines in a game with
    // m_nMaxLines of 20 become 20. The constructor must therefore have set m_nMaxLines.
    SetBet({.denomIndex = g_nDenomIndex, .lines = std::min(m_nMaxLines, g_nNumLines)});
    UpdateCreditsPerLine();
    UpdateCreditsBet();
    UpdateCreditsWon();

    if (GetLevel() > 1)
        m_helpPopup.ShowIfDue(*this, kHelpPopup_LevelUp);
    LoadSaleStarBurst();
    return true;
}

void CGameBase::onEnter() {
    CScreen::onEnter();
    LogPassage("Entering");
    m_awardLoops = std::make_unique<CAwardLoops>();
    enableTouches();
    // Set before updates are scheduled, so that the first frame dispatches the idle entry.
    m_eState = kState_IdleEnter;
    JovPurgeData(kJovPurge_All);
    scheduleUpdate();
}

void CGameBase::onExit() {
    // Updates stop first, because the state handlers use the objects that are destroyed below.
    unscheduleUpdate();
    LogPassage("Exiting");

    // Whatever still makes a sound ends with the screen.
    DestroyWindfall();
    DestroyDoubleUp();
    DestroyBonusRound();
    m_awardLoops.reset();

    m_hud.RemoveSaleBadge();
    disableTouches();
    JovPurgeData(kJovPurge_All);
    CScreen::onExit();
}

void CGameBase::update(float dt) {
    // Comes first so that nothing in this frame reads a balance that still holds the advance made
    // for the background.
    TakeBackAdvance();
    AdvanceServerClock(dt);
    m_fFrameTime = dt;

    UpdateTimedSale();
    UpdateMultiplierTab();
    m_hud.ExperienceBar().Update();
    m_winCoins->Update(dt);

    m_fStateTimer += dt;
    m_fTimer2 += dt;
    m_fTimer3 += dt;
    m_hud.UpdateSpinAnimation(dt, m_eState == kState_Idle);

    // The timers have already moved on, so a handler sees this frame's time included, and one that
    // it resets to zero holds one dt at the next dispatch.
    DispatchState();
    m_helpPopup.Update(dt);
}

void CGameBase::touchEnded(const engine::Touch& touch) {
    if (IgnoresTouches(m_eState))
        return;

    const STouchPoint point = STouchPoint::FromWindow(touch.location);
    // While the sub-menu is open a touch anywhere closes it and does nothing else.
    if (m_bSubMenuShown)
        HideSubMenuPopup();
    else if (m_eState == kState_ChooseWand)
        ChooseWandRow(point);
    else
        HandleTouch(point);
}

void CGameBase::HandleTouch(STouchPoint point) {
    if (m_bButtonsEnabled && point.IsIn(kReelArea))
        HandleTapInReels();
    else
        ToggleExperienceHelp(point);
}

void CGameBase::ToggleExperienceHelp(STouchPoint point) {
    if (!point.IsIn(kExperienceArea))
        return;
    // Whichever help is showing is hidden, not just the experience help.
    if (m_helpPopup.IsShown())
        HideHelpPopup();
    else
        ShowHelpPopup(kHelpPopup_Experience);
}

engine::MenuItem::Callback CGameBase::Bind(Callback callback) {
    // Calling a virtual member through its pointer still reaches the derived game's override. The
    // lambda holds a bare this, so the button must not outlive the screen.
    return [this, callback](engine::MenuItem* sender) { (this->*callback)(sender); };
}

void CGameBase::ResumeAfterPresentation() {
    // The interstitial handlers move to m_eResumeState, so by default the play goes on at
    // kState_AddExperience.
    m_eResumeState = kState_AddExperience;
    m_eState = kState_ShowInterstitialEnter;
}

CJovSprite* CGameBase::OpenLargeWindow(const char* art) {
    m_popup.Open(this);
    return m_popup.AddWindow(AppImage(art), {200, 61, kTopLeft, 1.25f});
}

// On false the window has already been closed, and the caller only has to choose the next state.
bool CGameBase::KeepPopupIfComplete() {
    const bool complete = m_popup.IsComplete();
    if (!complete)
        m_popup.Close();
    return complete;
}
