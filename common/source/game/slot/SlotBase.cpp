// The slot screen's building, coming and going, and its buttons.
#include "game/slot/SlotBase.h"

#include "framework/core/JovLib.h"
#include "framework/slots/JovMathModel.h"
#include "game/slot/SlotZOrder.h"
#include "services/BannerAds.h"
#include "shell/Sheets.h"
#include "state/Globals.h"

namespace {

constexpr int kBanner320x50 = 0;

} // namespace

CSlotBase::CSlotBase() {
    m_pszDashArt = "ui_dash_bottom_slot.png";
    m_pszLinesArt = "lines";
    m_pszBetUpArt = "bet";
    m_pszSpinArt = "spin";
    m_pszSpinAnim = "ui_btn_spin_anim.plist";
    m_pszStopArt = "stop";
    g_bWinBoxesUnderSymbols = true;
}

engine::Scene* CSlotBase::scene() {
    return MakeScene<CSlotBase>();
}

// The math model must be chosen before this call, which dereferences it.
bool CSlotBase::LoadSymbols(std::span<const sSymbolInfo> symbols) {
    return m_symbols.Load(*g_pCurrentMathModel, symbols);
}

void CSlotBase::SetSpinSoundFiles(std::span<const std::string> spinNames, std::span<const std::string> freeSpinNames,
                                  bool spinShared, bool freeSpinShared) {
    m_spinSounds.SetFiles(spinNames, spinShared);
    m_freeSpinSounds.SetFiles(freeSpinNames, freeSpinShared);
}

// A machine must have made its reels and loaded its symbols by now, since the win animator is
// built from both. The chain ends at the first part that fails, and the later ones are then not
// built.
bool CSlotBase::init() {
    if (!m_reels)
        return false;
    LoadState();
    return CWagerGame::init() && m_paylines.Build(*this, m_nMaxLines) &&
           m_winAnimator.Build(*this, *m_reels, m_symbols) && m_progressiveTab.Build(*this) &&
           m_fiveOfAKind.Build(*this) && AddReelLabels() && m_symbolSwap.Build(*this, *m_reels);
}

// For a developer to show the stops in; a player never sees them.
bool CSlotBase::AddReelLabels() {
    // The labels stand 184 apart, so a fifth reel's would be at x = 142 + 184 * 4 = 878.
    for (int reel = 0; reel < m_reels->GetReelCount(); ++reel)
        if (!AddHidden(this, engine::Label::create("0", AppFont("hatten_white_48.fnt")),
                       {.x = 142 + 184 * reel, .y = 88, .z = kZSlot_ReelLabels}))
            return false;
    return true;
}

void CSlotBase::onEnter() {
    CWagerGame::onEnter();
    m_spinSounds.Create();
    m_freeSpinSounds.Create();
    m_symbolSwap.CreateSounds();
    if (g_bFromBonus)
        CollectBonusAward();
    m_progressiveTab.UpdateProgressiveText();
    JovPurgeData(kJovPurge_All);
    BannerAdStart(kBanner320x50, {384, 11, 256, 40}, 1);
}

// Undoes onEnter in reverse, with the base class last as it went first there. The symbols' sounds
// are destroyed here too, though onEnter does not create them.
void CSlotBase::onExit() {
    BannerAdStop();
    m_symbolSwap.DestroySounds();
    m_freeSpinSounds.Destroy();
    m_spinSounds.Destroy();
    m_symbols.DestroySounds();
    CWagerGame::onExit();
}

void CSlotBase::update(float dt) {
    // The tab's time runs first, so that whatever the base update does reads IsShown for the
    // current frame.
    m_progressiveTab.UpdateProgressiveTab(dt);
    CWagerGame::update(dt);
}

void CSlotBase::SaveState() {
    g_nSaveReels = m_reels->GetStops();
    g_bRestoreReels = true;
}

void CSlotBase::LoadState() {
    // Saved stops are put back once: the flag is cleared below, so a later load without a new save
    // leaves the reels as they are.
    if (!g_bRestoreReels)
        return;
    for (int reel = 0; reel < m_reels->GetReelCount(); ++reel)
        m_reels->SetReelStop(reel, g_nSaveReels[reel]);
    g_bRestoreReels = false;
}

void CSlotBase::DisableButtons() {
    CWagerGame::DisableButtons();
    // The base class has just turned its buttons off; Stop is then offered, except in the
    // free-play intro and the double-up states.
    const bool inIntro = m_eState == kState_FreePlayIdleEnter || m_eState == kState_FreePlayIdle;
    if (!inIntro && !IsDoubleUpState(m_eState))
        Hud().Offer(eHudButton::Stop, true);
}

// Behind a window there is nothing to stop.
void CSlotBase::ShowIdleSpinButton() {
    Hud().Enable(eHudButton::Spin, false);
    Hud().Show(eHudButton::Spin, true);
    Hud().Offer(eHudButton::Stop, false);
}

void CSlotBase::LinesButtonCallback(engine::MenuItem* sender) {
    CWagerGame::LinesButtonCallback(sender);
    // g_nNumLines is read after the base call, so a change made there shows at once.
    m_paylines.ShowFirst(g_nNumLines);
}

void CSlotBase::MaxBetButtonCallback(engine::MenuItem* sender) {
    CWagerGame::MaxBetButtonCallback(sender);
    m_paylines.ShowFirst(g_nNumLines);
}

void CSlotBase::StopButtonCallback(engine::MenuItem* sender) {
    CWagerGame::StopButtonCallback(sender);
    // In other states the press goes no further than the base class. Here the button goes off with
    // the order to stop, so it is not given twice for one spin.
    if (m_eState == kState_Play) {
        m_reels->DelayedStopAllReels();
        DisableStopButton();
    }
}

void CSlotBase::OnStateFreePlayIdleEnter() {
    Hud().MultiplierTab().Hide();
    CWagerGame::OnStateFreePlayIdleEnter();
    // The free spins use this deck until OnStateFreeSpinSummaryEnter sets it back to none.
    g_pCurrentMathModel->SelectDeck(kJovDeck_FreeSpinWin);
}

// The state test below passes just on the frame in which the base class leaves the intro.
void CSlotBase::OnStateFreePlayIdle() {
    CWagerGame::OnStateFreePlayIdle();
    // A tab that a wand has brought in will not slide in again for the free spins.
    if (m_eState != kState_FreePlayIdle && Hud().MultiplierTab().IsIn())
        Hud().MultiplierTab().Show();
}

void CSlotBase::OnStateChooseWandEnter() {
    CWagerGame::OnStateChooseWandEnter();
    ShowIdleSpinButton();
}

void CSlotBase::OnStateFreeSpinSummaryEnter() {
    CWagerGame::OnStateFreeSpinSummaryEnter();
    ShowIdleSpinButton();
    g_pCurrentMathModel->SelectDeck(kJovDeck_None);
}

void CSlotBase::OnStateWandSummaryEnter() {
    CWagerGame::OnStateWandSummaryEnter();
    ShowIdleSpinButton();
}
