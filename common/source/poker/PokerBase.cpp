// The poker screen's building, coming and going, and its controls.
#include "poker/PokerBase.h"

#include "framework/core/JovDevice.h"
#include "framework/core/JovLib.h"
#include "framework/widgets/JovPlace.h"
#include "state/Globals.h"

#include <algorithm>

namespace {

// Coins are bet through the wager game's line count, so this becomes the line limit, and the total
// bet is lines times credits per line.
constexpr int kMaxCoins = 50;
constexpr float kDrawFlipSeconds = 0.25f;

} // namespace

// The screen keeps a reference to the machine's description, not a copy, so the description has to
// outlive the screen.
CPokerBase::CPokerBase(const SPokerInfo& machine)
    : CWagerGame({.verb = "DEAL", .groupsDigits = false, .coinsAtRandomAngles = false, .experienceOnFreePlays = true}),
      m_machine(machine) {
    m_eBonusScene = BonusSceneOf(machine.gameScene);
    m_eHelpScene = HelpSceneOf(machine.gameScene);
    m_nMaxLines = kMaxCoins;
    m_pszLinesArt = "bet";
    m_pszBetUpArt = "denom";
    m_pszSpinArt = "deal";
    m_pszStopArt = "draw";
    m_bAutoSpinAllowed = false;
}

// This stores paths alone. The sounds are loaded from them in onEnter, so different names have to
// be set before that.
void CPokerBase::SetPokerSoundFiles(const PokerSoundFiles& names, bool inAppFolder) {
    std::ranges::transform(names, m_soundFiles.begin(), inAppFolder ? AppSound : GameSound);
}

bool CPokerBase::init() {
    SetPokerSoundFiles(m_machine.SoundFiles(), false);
    if (!AddSprite(this, GameImage(m_machine.File("background.png")), {.y = 66, .anchor = kTopLeft}) ||
        !m_payouts.Build(*this, m_machine) || !m_cards.Build(*this, m_machine))
        return false;
    // A hand saved for the bonus has to be back before onEnter, where ResumeAfterBonus evaluates
    // and shows it.
    LoadState();
    if (!CWagerGame::init())
        return false;
    UpdatePayoutLabels();
    return true;
}

void CPokerBase::onEnter() {
    CWagerGame::onEnter();
    g_nAutoSpinCount = 0;
    for (int sound = 0; sound < kNumPokerSounds; ++sound)
        m_sounds[sound] = CSoundHandle(m_soundFiles[sound]);
    // InitDeck is virtual, so it runs here and not in the constructor, where an override would not
    // be reached. The fresh deck is in order until the next play shuffles it.
    InitDeck();
    if (g_bFromBonus)
        ResumeAfterBonus();
    JovPurgeData(kJovPurge_All);
}

// The hand and its bonus are counted up together, and no row blinks.
void CPokerBase::ResumeAfterBonus() {
    ProcessHandInfo();
    for (int position = 0; position < kHandSize; ++position)
        m_cards.ShowCard(position, m_nHand[position]);
    m_nPokerState = kPokerState_Done;
    // This has to follow ProcessHandInfo, which sets the row. Row 0 keeps UpdateHightlightBar from
    // blinking, and HandWin gives 0 from here on.
    m_nHandIndex = 0;
    CollectBonusAward();
}

void CPokerBase::onExit() {
    m_sounds = {};
    CWagerGame::onExit();
}

void CPokerBase::SaveState() {
    g_nSavePokerHand = m_nHand;
    g_bRestorePokerHand = true;
}

void CPokerBase::LoadState() {
    // The flag is cleared as it is read, so a saved hand is taken back once and a later visit does
    // not find it again.
    if (std::exchange(g_bRestorePokerHand, false))
        m_nHand = g_nSavePokerHand;
}

void CPokerBase::DisableButtons() {
    CWagerGame::DisableButtons();
    Hud().Show(eHudButton::Stop, true);
    Hud().Enable(eHudButton::Stop, m_eState == kState_DoubleUpEnter);
}

void CPokerBase::StopButtonCallback(engine::MenuItem* sender) {
    CWagerGame::StopButtonCallback(sender);
    // A press counts only while the player is choosing. Once the cards are turning, another press
    // would start their timers anew.
    if (m_eState != kState_Play || m_nPokerState != kPokerState_Holding)
        return;
    // The timers follow m_bHeld. If all five cards are held, none is set and the next frame goes
    // straight on to evaluating the hand.
    StartFlips(kDrawFlipSeconds);
    m_nPokerState = kPokerState_Drawing;
    Hud().Enable(eHudButton::Stop, false);
}

void CPokerBase::HandleTouch(STouchPoint point) {
    if (m_eState != kState_Play || m_nPokerState != kPokerState_Holding)
        return;
    for (int position = 0; position < kHandSize; ++position) {
        if (!point.IsIn(CCardRow::HitBox(position)))
            continue;
        m_bHeld.flip(position);
        // The hold has already been flipped, so the sound tells its new state.
        m_sounds[m_bHeld[position] ? kPokerSound_Hold : kPokerSound_Discard].Play();
        UpdateHoldState();
    }
}

void CPokerBase::OnStateIdleEnter() {
    HideHightlightBar();
    m_nPokerState = kPokerState_Idle;
    CWagerGame::OnStateIdleEnter();
}

void CPokerBase::OnStatePlaceBetEnter() {
    HideHightlightBar();
    CWagerGame::OnStatePlaceBetEnter();
    // The base call may already have moved on to a play, and then the idle timer must not start.
    if (m_eState != kState_PlayEnter)
        SetIdleTimerState(true);
}

void CPokerBase::UpdatePayoutLabels() {
    // Pays are shown for the total bet: 5 coins of 10 credits make a pay of 9 read 450.
    m_payouts.ShowPays(g_nNumLines * g_nCreditsPerLine);
}

void CPokerBase::UpdateHightlightBar(float dt) {
    if (m_nHandIndex > 0)
        m_payouts.Blink(dt);
}
