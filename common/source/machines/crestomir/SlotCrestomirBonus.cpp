// The player and the emcee pull the lever in turn. Every X uncovers a prize; the emcee places an O, or misses.
#include "machines/crestomir/SlotCrestomir.h"

#include "framework/core/JovDebug.h"
#include "machines/bonus/BonusPlans.h"
#include "state/Globals.h"

#include <algorithm>

namespace {

constexpr const char* kInstructionsSound = "kr_bonus_instructions.ogg";
constexpr const char* kUrgeSound = "kr_bonus_mc_pull_handle.ogg";
constexpr const char* kLeverSound = "kr_bonus_handle_pull.ogg";
constexpr const char* kSpinSound = "kr_bonus_spin.ogg";
constexpr const char* kMissSound = "kr_bonus_reveal_blank.ogg";
constexpr const char* kOSound = "kr_bonus_reveal_o.ogg";
constexpr const char* kOtherSounds[] = {
    kInstructionsSound,
    kUrgeSound,
    kLeverSound,
    kSpinSound,
    kMissSound,
    kOSound,
    "kr_bonus_mc_better_luck_next_time.ogg",
    "kr_bonus_mc_good_job.ogg",
    "kr_bonus_reveal_x.ogg",
};

// In the order of eEmcee, since BeginPlay loads sheet n into m_emcee[n].
constexpr const char* kEmceeSheets[] = {
    "kr_bonus_mc_idle.plist",      "kr_bonus_mc_good_job.plist",         "kr_bonus_mc_pull_handle.plist",
    "kr_bonus_mc_pull_anim.plist", "kr_bonus_mc_better_luck_next.plist", "kr_bonus_mc_congrats.plist",
};

constexpr int kZMark = 180;
constexpr int kZHighlight = 200;
constexpr int kZPrize = 300;
constexpr SBonusArt kLever = {.file = "kr_bonus_lever_anim.plist", .at = {739, 293}, .anchor = kTopLeft, .z = 100};
constexpr SBonusArt kTapLever = {.file = "kr_bonus_tap_lever.plist", .at = {721, 305}, .anchor = kTopLeft, .z = 80};
constexpr SDesignRect kLeverBox = {745, 361, 108, 102};
// Measured from the corner of the box. The centre box has its corner at 398, 285, so its prize
// stands at 493, 370.
constexpr SSpot kPrizeInBox = {95, 85};

// The mark starts to appear when the lever reaches this frame, while the rest of the lever's
// animation is still running.
constexpr int kLeverDownFrame = 7;
constexpr int kEmceeGripFrame = 14;
constexpr float kHighlightSeconds = 0.15f;
constexpr float kIdlePause = 1.4f;
constexpr int kPausesBeforeUrging = 5;

// The remainder gives the column and the quotient the row. Box 5 is column 2 of row 1: 224 + 348 =
// 572 across and 127 + 158 = 285 down.
constexpr SSpot CornerOf(int box) {
    return {224 + 174 * (box % CTicTacToe::kSide), 127 + 158 * (box / CTicTacToe::kSide)};
}

constexpr SBonusArt BoxArt(const char* file, int box = 0, int z = kZMark) {
    return {.file = file, .at = CornerOf(box), .anchor = kTopLeft, .z = z};
}

constexpr SBonusArt EmceeArt(const char* file) {
    return {.file = file, .at = {722, 358}, .anchor = kTopLeft, .scale = 1.6f};
}

} // namespace

// The hold of the intro also times the emcee: IsIntroOver brings him on after enter plus hold, so
// changing either moves his entrance and the spoken instructions too.
constexpr SBonusInfo g_sKR_Bonus = {
    .gameScene = kScene_CrestomirGame,
    .scene = CSlotCrestomirBonus::scene,
    .background = "kr_bonus_background.png",
    .needsArt = true,
    .sounds = {.intro = "kr_bonus_intro.ogg",
               .loop = "kr_bonus_loop.ogg",
               .pick = "kr_bonus_reveal_prize.ogg",
               .collect = "kr_bonus_mc_congrats.ogg",
               .outro = "kr_bonus_outro.ogg",
               .others = kOtherSounds,
               .loopStart = eLoopStart::kWithIntro},
    .intro = {.art = {.file = "kr_bonus_welcome.png", .z = 300}, .from = {512, -200}, .hold = 3, .fade = 1.2f},
    .outro = {.art = {"kr_bonus_outro.png"}, .amountY = 455, .formulaY = 574, .shade = 0, .seconds = 5},
};

// The award is fixed here, before anything is played. SetupBoard shares it out among the X's, so
// the turns that follow reveal it and cannot change it.
int CSlotCrestomirBonus::Settle() {
    const int award = DrawBonusAward(eAwardRounds::kTwo);
    JovDebugLogInfo("Bonus Award is: %d\n", award);
    m_game.SetupBoard(award, g_nBonusWinCount);
    return award;
}

void CSlotCrestomirBonus::BuildStage() {
    m_lever = Keep(AddArt(kLever));
}

// The emcee comes on as the welcome begins to fade, and the intro lasts as long as his entrance.
bool CSlotCrestomirBonus::IsIntroOver() {
    // Until the emcee has been added there is no animation to ask about, so this flag guards the
    // question and also keeps him from being added twice.
    if (m_emceeHasEntered)
        return m_emceeIntro.HasPlayed();
    if (Waited(Info().intro.enter + Info().intro.hold)) {
        m_emceeHasEntered = true;
        m_emceeIntro = AddArt(EmceeArt("kr_bonus_mc_intro.plist"));
        m_emceeIntro.Play();
        PlaySound(kInstructionsSound);
    }
    return false;
}

// Loads every emcee animation hidden and then shows the idle one alone. The three mark animations
// are single nodes, moved to whichever box is being played.
void CSlotCrestomirBonus::BeginPlay() {
    m_tapLever = AddArt(kTapLever);
    m_tapLever.Loop();
    m_missAnim = AddHiddenArt(BoxArt("kr_bonus_red_blank.plist"));
    m_oAnim = AddHiddenArt(BoxArt("kr_bonus_red_o.plist"));
    m_xAnim = AddHiddenArt(BoxArt("kr_bonus_blue_x.plist"));
    m_highlight = AddArt(BoxArt("kr_bonus_highlight_box.png", 0, kZHighlight));
    for (int animation = 0; animation < kEmcee_Count; ++animation)
        m_emcee[animation] = AddHiddenArt(EmceeArt(kEmceeSheets[animation]));
    m_emceeIntro.Remove();
    Emcee().Show();
    // Forced, so that the highlight leaves box 0, where it was created, for a random box without
    // waiting for its interval.
    UpdateHighlight(0, true);
}

void CSlotCrestomirBonus::Play(float dt) {
    switch (m_nState) {
    case kState_PlayerPullEnter:
        // The box and prize are drawn as the lever starts to move, and wait in m_move until the X
        // is shown and FinishX writes the prize.
        m_move = m_game.MovePlayer();
        OfferLever(false);
        PullLever();
        m_nState = kState_PlayerPull;
        break;
    case kState_PlayerPull:
        if (m_lever.HasReachedFrame(kLeverDownFrame))
            m_nState = kState_ShowXEnter;
        break;
    case kState_ShowXEnter:
        StartMove(m_xAnim);
        m_nState = kState_ShowX;
        break;
    case kState_ShowX:
        // Asked on each call, because the lever is still on its way back when the mark starts to
        // turn.
        RestLever();
        if (m_xAnim.HasPlayed())
            FinishX();
        break;
    case kState_EmceePullEnter:
        // Cleared before the new animation starts, or UpdateEmceePull would skip the grip and go
        // by the lever's earlier pull.
        m_emceeHasPulled = false;
        m_move = m_game.MoveEmcee();
        StartEmceeAnim(kEmcee_PullHandle);
        m_nState = kState_EmceePull;
        break;
    case kState_EmceePull: UpdateEmceePull(); break;
    case kState_ShowOEnter:
        StartMove(EmceeMove());
        PlaySound(kSpinSound);
        m_nState = kState_ShowO;
        break;
    case kState_ShowO:
        RestLever();
        if (EmceeMove().HasPlayed())
            FinishEmceeMove();
        break;
    case kState_IdleEnter:
        m_nIdleCount = 0;
        m_idlePause = 0;
        m_game.GetRandFreeBox();
        StartEmceeAnim(kEmcee_Idle);
        m_nState = kState_Idle;
        break;
    case kState_Idle:
        UpdateHighlight(dt, false);
        UpdateIdleEmcee(dt);
        break;
    case kState_CollectEnter:
        StartEmceeAnim(kEmcee_Congrats);
        PlaySound(Info().sounds.collect);
        m_nState = kState_Collect;
        break;
    case kState_Collect:
        if (Emcee().HasPlayed())
            EndPlay();
        break;
    }
}

void CSlotCrestomirBonus::OnTouch() {
    // Touches count in kState_Idle alone, so a second tap during a pull or the emcee's turn cannot
    // start another move.
    if (m_nState == kState_Idle && IsHit(kLeverBox))
        m_nState = kState_PlayerPullEnter;
}

void CSlotCrestomirBonus::OfferLever(bool offered) {
    m_tapLever.SetVisible(offered);
    m_highlight.SetVisible(offered);
}

void CSlotCrestomirBonus::PullLever() {
    m_lever.Play();
    PlaySound(kLeverSound);
}

// Does nothing until the lever's animation has ended, then puts it back to frame 1, ready for the
// next pull by either side.
void CSlotCrestomirBonus::RestLever() {
    if (m_lever.HasPlayed()) {
        m_lever.Stop();
        m_lever.SetFrame(1);
    }
}

void CSlotCrestomirBonus::StartMove(CBonusNode& animation) {
    animation.ShowAt(CornerOf(m_move.box));
    animation.Play();
}

// Swaps the animation for a still X, which frees m_xAnim for the next box, and writes the prize
// over it. The emcee answers if he has an O or a miss left; otherwise the game is over.
void CSlotCrestomirBonus::FinishX() {
    m_xAnim.Hide();
    Keep(AddArt(BoxArt("kr_bonus_blue_x.png", m_move.box)));
    AddLabel({.at = CornerOf(m_move.box) + kPrizeInBox, .z = kZPrize}).SetNumber(m_move.prize);
    PlaySound(Info().sounds.pick);
    m_nState = m_game.EmceeCanMove() ? kState_EmceePullEnter : kState_CollectEnter;
}

// Works in two steps: at frame 14 of his own animation the emcee grips the lever and it starts to
// move, and at the lever's frame 7 his mark begins. The flag makes the pull happen once, though
// the grip frame stays reached on later calls.
void CSlotCrestomirBonus::UpdateEmceePull() {
    if (!m_emceeHasPulled && Emcee().HasReachedFrame(kEmceeGripFrame)) {
        m_emceeHasPulled = true;
        PullLever();
    }
    if (m_emceeHasPulled && m_lever.HasReachedFrame(kLeverDownFrame))
        m_nState = kState_ShowOEnter;
}

// An O leaves a still picture behind, while a miss leaves the box empty and open to later moves.
// The lever is offered again only if the player has an X left; if not, the prizes are collected.
void CSlotCrestomirBonus::FinishEmceeMove() {
    EmceeMove().Hide();
    if (!m_move.misses)
        Keep(AddArt(BoxArt("kr_bonus_red_o.png", m_move.box)));
    PlaySound(m_move.misses ? kMissSound : kOSound);
    OfferLever(m_game.PlayerCanMove());
    m_nState = m_game.PlayerCanMove() ? kState_IdleEnter : kState_CollectEnter;
}

void CSlotCrestomirBonus::UpdateHighlight(float dt, bool force) {
    m_sinceHighlight += dt;
    if (!force && m_sinceHighlight <= kHighlightSeconds)
        return;
    // Carries the surplus over to keep the pace even: two calls of 0.1 s make 0.2, so the
    // highlight moves and 0.05 remains. The lower limit of 0 serves the forced call, which may
    // come before a full interval has passed.
    m_sinceHighlight = std::max(m_sinceHighlight - kHighlightSeconds, 0.0f);
    m_highlight.MoveTo(CornerOf(m_game.GetRandFreeBox()));
}

// The pause is counted only while no animation is running. After each pause of more than 1.4 s he
// idles again, and after the fifth he urges the player instead. Once the urging has played, the
// count starts afresh.
void CSlotCrestomirBonus::UpdateIdleEmcee(float dt) {
    if (!Emcee().HasPlayed())
        return;
    if (m_currentEmcee != kEmcee_Idle) {
        m_nIdleCount = 0;
        StartEmceeAnim(kEmcee_Idle);
        return;
    }
    m_idlePause += dt;
    if (m_idlePause <= kIdlePause)
        return;
    m_idlePause = 0;
    const bool urges = ++m_nIdleCount >= kPausesBeforeUrging;
    StartEmceeAnim(urges ? kEmcee_Urge : kEmcee_Idle);
    if (urges)
        PlaySound(kUrgeSound);
}

// The order matters, because Emcee() looks up m_currentEmcee: the old animation has to be put away
// before the index changes. Starting the same animation again works too.
void CSlotCrestomirBonus::StartEmceeAnim(eEmcee animation) {
    Emcee().PutAway();
    m_currentEmcee = animation;
    Emcee().Show();
    Emcee().Play();
}
