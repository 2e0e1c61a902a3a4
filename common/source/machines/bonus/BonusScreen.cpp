/*
 * Runs a bonus game from its intro to the return to the reels. The award is settled in init,
 * before a node exists, and play only reveals it; update then moves through the phases, at most
 * one change of stage per frame, calling the hooks of the derived game. Intro, play and outro read
 * the same SBonusInfo. The win stays in g_nBonusTotal for the game screen to count, except when
 * PayRest lends it to the saved balance or no game screen can be made.
 */
#include "machines/bonus/BonusScreen.h"

#include "framework/core/JovLib.h"
#include "framework/core/JovString.h"
#include "framework/core/JovTime.h"
#include "shell/SceneFactory.h"
#include "shell/Transitions.h"
#include "state/Globals.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kReturnFade = 0.1f;
constexpr const char* kAmountFont = "futura_gold_bold_112.fnt";
constexpr const char* kFormulaFont = "calibri_bold_white_36.fnt";

engine::Action* EnteringAction(const SBonusIntro& intro) {
    switch (intro.kind) {
    case eIntro::kSlide: return engine::act::moveTo(intro.enter, ToScreen(intro.art.at));
    case eIntro::kFade: return engine::act::fadeIn(intro.enter);
    default: return engine::act::delay(0);
    }
}

// What the game screen is to count into the balance: the play's line wins and the award.
std::uint64_t WinOwed() {
    // The bonus total is in line bets and needs the credits per line and both multipliers;
    // g_nGameWin is added as it stands.
    return g_nGameWin + g_nBonusTotal * g_nCreditsPerLine * g_nRespinMultiplier * g_nWinMultiplier;
}

// Clears the amounts once they are in the balance, so that they cannot be counted a second time.
void PayWithoutGameScreen() {
    g_nCreditsAvailable += WinOwed();
    g_nGameWin = 0;
    g_nBonusTotal = 0;
    g_bFromBonus = false;
}

} // namespace

bool CBonusScreen::init() {
    // Has to come first: the stage, the totals in the outro and the skipping of play all depend on
    // the award.
    g_nBonusTotal = Settle();
    AddBackground(m_info.background);
    for (const SBonusArt& art : m_info.scenery)
        Keep(AddArt(art));
    BuildStage();
    if (m_info.bannersBeforehand) {
        CreatePrompt();
        CreateOutro();
    }
    enableTouches();
    // Asked last, when the art made beforehand has been attempted.
    return !(m_info.needsArt && m_lacksArt);
}

void CBonusScreen::onEnter() {
    CScreen::onEnter();
    CreateSounds();
    // Skipped when init has already made the prompt, or when the screen is entered again.
    if (!m_prompt)
        CreatePrompt();
    scheduleUpdate();
}

void CBonusScreen::onExit() {
    m_sounds.clear();
    CScreen::onExit();
}

// The saved balance holds the win. If the player comes back, the game goes on and it is paid in the usual way.
void CBonusScreen::PayRest() {
    // An advance already paid must not be added twice, and once the phase is Gone the win is the
    // next screen's to handle.
    if (m_phase == kPhase_Gone || m_advance > 0)
        return;
    m_advance = WinOwed();
    g_nCreditsAvailable += m_advance;
}

void CBonusScreen::update(float dt) {
    AdvanceServerClock(dt);
    // Takes back what PayRest lent. With a balance of 500 and 120 owed, 620 is saved, and the next
    // frame returns to 500, so the usual payment does not count the win twice.
    g_nCreditsAvailable -= std::exchange(m_advance, 0);
    // Comes after the server clock, which has to follow real time; only the game's own timing is
    // slowed.
    if (m_info.clampsFrameTime)
        dt = std::min(dt, kJovLongestFrame);
    m_fTimer += dt;

    switch (m_phase) {
    case kPhase_Enter:
        m_phase = kPhase_IntroEnter;
        OnStateBonusEnter();
        break;
    case kPhase_IntroEnter:
        // The phase is set before the hook runs, so a phase that the hook chooses is not
        // overwritten.
        m_phase = StartWait(kPhase_Intro);
        BeginIntro();
        break;
    case kPhase_Intro:
        if (IsIntroOver())
            EndIntro();
        break;
    case kPhase_PlayEnter:
        if (m_info.intro.lingers)
            DestroyIntro();
        StartPlay();
        Play(dt);
        break;
    case kPhase_Play: Play(dt); break;
    case kPhase_OutroEnter:
        m_phase = StartWait(kPhase_Outro);
        BeginOutro();
        break;
    case kPhase_Outro:
        if (IsOutroOver())
            EndOutro();
        break;
    case kPhase_Exit: ReturnToGame(); break;
    case kPhase_Gone: break;
    }
}

void CBonusScreen::OnStateBonusEnter() {
    if (m_info.sounds.loopStart == eLoopStart::kAtOnce)
        LoopSound(m_info.sounds.loop);
}

void CBonusScreen::BeginIntro() {
    const SBonusIntro& intro = m_info.intro;
    if (intro.shade > 0)
        m_introShade = Keep(AddShade(intro.shade, intro.shadeZ));
    m_intro = Keep(AddArt(intro.art));
    if (m_info.sounds.loopStart == eLoopStart::kWithIntro)
        LoopSound(m_info.sounds.loop);
    PlaySound(m_info.sounds.intro);

    if (intro.kind == eIntro::kPlain || intro.kind == eIntro::kSheet) {
        m_intro.Play();
        return;
    }
    if (intro.kind == eIntro::kSlide)
        m_intro.MoveTo(intro.from);
    if (intro.kind == eIntro::kFade)
        m_intro.SetOpacity(0);
    engine::Action* entering = EnteringAction(intro);
    // Growth runs beside the entrance and takes as long, so the hold starts when both are done.
    if (intro.fromScale != 1) {
        m_intro.SetScale(intro.fromScale * intro.art.scale);
        entering = engine::act::spawn({entering, m_intro.ScaleAction(intro.enter, intro.art.scale)});
    }
    m_intro.Run(engine::act::sequence({entering, engine::act::delay(intro.hold), engine::act::fadeOut(intro.fade)}));
}

bool CBonusScreen::IsIntroOver() {
    const SBonusIntro& intro = m_info.intro;
    // These kinds, and an intro without art, run no action to wait for. Without a sheet HasPlayed
    // is true at once, so only the hold counts; with one, the later of the two decides.
    if (intro.kind == eIntro::kPlain || intro.kind == eIntro::kSheet || !intro.art.file)
        return m_intro.HasPlayed() && Waited(intro.hold);
    return m_intro.IsActionDone();
}

void CBonusScreen::DestroyIntro() {
    m_intro.Remove();
    m_introShade.Remove();
    if (m_info.intro.art.file)
        JovPurgeData(kJovPurge_All);
}

void CBonusScreen::EndIntro() {
    // A lingering intro is left standing here and removed in the PlayEnter phase. With nothing won
    // there is no play to remove it, so that case goes on below.
    if (m_info.intro.lingers && g_nBonusTotal > 0) {
        m_phase = kPhase_PlayEnter;
        return;
    }
    DestroyIntro();
    // An award of 0 skips play altogether.
    if (g_nBonusTotal == 0)
        EndPlay();
    else if (m_info.intro.playFollowsAtOnce)
        StartPlay();
    else
        m_phase = kPhase_PlayEnter;
}

void CBonusScreen::StartPlay() {
    if (m_info.sounds.loopStart == eLoopStart::kAfterIntro)
        LoopSound(m_info.sounds.loop);
    // Set before BeginPlay, so that a game may leave the phase from there.
    m_phase = StartWait(kPhase_Play);
    BeginPlay();
}

void CBonusScreen::CreatePrompt() {
    m_prompt = Keep(AddHiddenArt(m_info.prompt));
}

void CBonusScreen::CreateTotals() {
    const SBonusOutro& outro = m_info.outro;
    const std::uint64_t win = g_nBonusTotal * g_nCreditsPerLine;
    const std::string amount = FormatCredits(win, true, outro.groupsDigits);
    const std::string formula =
        JovFormat("%llu X $%s = %s", static_cast<unsigned long long>(g_nBonusTotal),
                  FormatCredits(g_nCreditsPerLine, false, false).c_str(), FormatCredits(win).c_str());
    m_outro = {
        AddLabel({.at = {kMidScreen.x, outro.amountY}, .font = kAmountFont, .z = kBonusZTotals}, amount),
        AddLabel({.at = {kMidScreen.x, outro.formulaY}, .font = kFormulaFont, .z = kBonusZTotals}, formula),
    };
    for (const CBonusNode& node : m_outro)
        Keep(node).Hide();
}

void CBonusScreen::CreateOutro() {
    const SBonusOutro& outro = m_info.outro;
    // Totals that exist already are kept. CreateTotals assigns the whole list, so it has to run
    // before the veil and the banner are appended.
    if (m_outro.empty())
        CreateTotals();
    if (outro.shade > 0)
        m_outro.emplace_back(Keep(AddShade(outro.shade, outro.shadeZ))).Hide();
    m_outro.push_back(Keep(AddHiddenArt(outro.art)));
}

void CBonusScreen::BeginOutro() {
    if (!KeepsBoardUnderOutro())
        ClearBoard();
    m_prompt.Hide();
    // The outro has to exist before the loop below, which shows nodes that were made hidden.
    if (!m_info.bannersBeforehand)
        CreateOutro();
    for (CBonusNode& node : m_outro)
        node.Show();
    StopSound(m_info.sounds.loop);
    PlaySound(m_info.sounds.outro);
}

void CBonusScreen::EndOutro() {
    m_phase = kPhase_Exit;
    // The phase has already moved on, so the next frame starts the fade with the outro still on
    // screen.
    if (m_info.outro.staysToTheEnd)
        return;
    for (CBonusNode& node : m_outro)
        node.Remove();
    JovPurgeData(kJovPurge_All);
}

void CBonusScreen::ReturnToGame() {
    // Set first, so that neither PayRest nor a further frame acts on a screen that is being left.
    m_phase = kPhase_Gone;
    unscheduleUpdate();
    g_eNextScene = static_cast<eGameScene>(m_info.gameScene);
    engine::Scene* next = SceneClassFactory(g_eNextScene);
    if (!next) {
        // The lobby stands in for the game screen, which would have counted the win, so it is paid
        // before leaving.
        PayWithoutGameScreen();
        g_eNextScene = kScene_Lobby;
        next = SceneClassFactory(g_eNextScene);
    }
    FadeToScene(next, kReturnFade);
}

void CBonusScreen::touchEnded(const engine::Touch& touch) {
    if (m_phase != kPhase_Play)
        return;
    // Kept for IsHit, which the game's OnTouch can ask about its boxes.
    m_touch = touch.location;
    OnTouch();
}

bool CBonusScreen::IsHit(const SDesignRect& box) const {
    // A box without width takes no touches.
    return box.width > 0 && box.Contains(m_touch);
}
