// Five small reels, which the player stops one by one.
#include "machines/bonus/BonusPlans.h"
#include "machines/pellowick/SlotPellowick.h"
#include "state/Globals.h"

#include <algorithm>

namespace {

constexpr SDesignRect ReelAt(float left) {
    return {left, 278, 192, 189};
}

// The gaps between the reels are uneven, at 8, 4, 5 and 7 units, so each left edge is written out.
// The boxes don't overlap, so a touch can fall on one reel at most.
constexpr SDesignRect kReelBoxes[kBarReels] = {ReelAt(19), ReelAt(219), ReelAt(415), ReelAt(612), ReelAt(811)};
constexpr const char* kMisses[] = {"pw_bonus_miss_1.png", "pw_bonus_miss_2.png", "pw_bonus_miss_3.png"};

// The spin art is highest while a reel turns. Once it is put away, the prize label at 100 lies
// over the face at 0.
constexpr int kZFace = 0;
constexpr int kZPrize = 5;
constexpr int kZValue = 100;
constexpr int kZSpin = 300;

constexpr int kSpinFrames = 30;
constexpr int kShade = 160;
constexpr float kChooseWait = 0.6f;
constexpr float kPromptWait = 0.6f;
constexpr float kLabelDelay = 0.8f;
constexpr float kCollectWait = 2;

// The box gives floats and the art wants whole units, so the corner is cast. Spin and face both
// use this corner, which makes the face land where the spin was.
SBonusArt OnReel(int reel, const char* file, int z) {
    const SDesignRect& box = kReelBoxes[reel];
    return {.file = file, .at = {static_cast<int>(box.x), static_cast<int>(box.y)}, .anchor = kTopLeft, .z = z};
}

// A piece of 0 is a miss and gets one of three faces at random. Otherwise Big is tested first,
// then Mid, and any other amount falls through to the single bar.
const char* DrawFace(int piece, const SBarPrizes& prizes) {
    if (piece == 0)
        return kMisses[DrawBelow(std::ssize(kMisses))];
    if (piece == prizes.Big())
        return "pw_bonus_bar_3.png";
    return piece == prizes.Mid() ? "pw_bonus_bar_2.png" : "pw_bonus_bar_1.png";
}

} // namespace

constexpr SBonusInfo g_sPW_Bonus = {
    .gameScene = kScene_PellowickGame,
    .scene = CSlotPellowickBonus::scene,
    .background = "pw_bonus_background.png",
    .needsArt = true,
    .sounds = {.loop = "pw_bonus_music.ogg",
               .pick = "pw_bonus_reel_stop.ogg",
               .outro = "pw_bonus_outro.ogg",
               .loopStart = eLoopStart::kAtOnce},
    .intro = {.kind = eIntro::kPlain,
              .art = {"pw_bonus_intro.png", {512, 140}, kTopCentre},
              .hold = 2,
              .shade = kShade},
    .prompt = {"pw_bonus_choose.png", {512, 673}, kTopCentre},
    .outro = {.art = {"pw_bonus_outro.png", {512, 140}, kTopCentre},
              .amountY = 440,
              .formulaY = 582,
              .shade = kShade,
              .staysToTheEnd = true},
};

// Fixes the whole result before the first touch. The multiplier is the win count less 2, but at
// least 1: a count of 5 gives 3, while 3 or fewer gives 1. The prizes must be set before the
// split, which takes them to cut the award into pieces.
int CSlotPellowickBonus::Settle() {
    const int award = DrawBonusAward();
    m_prizes = {.multiplier = std::max(g_nBonusWinCount - 2, 1)};
    m_pieces = SplitIntoBars(award, m_prizes);
    return award;
}

// Reads m_prizes, so it needs Settle to have run first.
void CSlotPellowickBonus::BuildStage() {
    for (const auto& [x, prize] : {std::pair{275, m_prizes.Small()}, {590, m_prizes.Mid()}, {900, m_prizes.Big()}})
        Keep(AddLabel({.at = {x, 615}, .scale = 0.75f, .z = kZPrize}, std::to_string(prize)));
}

// The spin and label nodes are made before the base class takes over, so they exist by the time
// Play or a touch reaches them.
void CSlotPellowickBonus::OnStateBonusEnter() {
    for (int reel = 0; reel < kBarReels; ++reel) {
        m_reels[reel].spin = AddArt(OnReel(reel, "pw_bonus_reel_spin.plist", kZSpin));
        m_reels[reel].label = AddHiddenLabel({.at = CentreOf(kReelBoxes[reel]), .scale = 0.9f, .z = kZValue});
    }
    CBonusScreen::OnStateBonusEnter();
}

// Takes one state per call. After the first wait the reels start to turn, and each pick then goes
// through PickEnter, Pick, AnimWaitEnter and BonusRevealPick, and back to PickEnter. OnTouch makes
// the step from Pick to AnimWaitEnter, and AwaitPick leaves the circle once five picks are made.
void CSlotPellowickBonus::Play(float dt) {
    switch (m_nState) {
    case kState_ChooseEnter: m_nState = StartWait(kState_Choose); break;
    case kState_Choose:
        if (Waited(kChooseWait)) {
            // Each reel starts its loop at its own random frame, so that the five don't turn in
            // step.
            for (SReel& reel : m_reels)
                reel.spin.LoopFrom(DrawBelow(kSpinFrames));
            m_nState = kState_PickEnter;
        }
        break;
    case kState_PickEnter: m_nState = StartWait(kState_Pick); break;
    case kState_Pick: AwaitPick(dt); break;
    case kState_AnimWaitEnter: StopReel(); break;
    case kState_BonusRevealPick: RevealPick(dt); break;
    case kState_CollectEnter: m_nState = StartWait(kState_Collect); break;
    case kState_Collect:
        if (Waited(kCollectWait))
            EndPlay();
        break;
    }
}

// The state is tested on every turn of the loop. That ignores touches outside Pick, and also ends
// the loop once a reel is taken, since taking it changes the state.
void CSlotPellowickBonus::OnTouch() {
    for (int reel = 0; m_nState == kState_Pick && reel < kBarReels; ++reel) {
        if (!m_reels[reel].stopped && IsHit(kReelBoxes[reel])) {
            m_nSelected = reel;
            m_nState = kState_AnimWaitEnter;
        }
    }
}

// While picks remain, the prompt comes up after 0.6 seconds without a touch. After the fifth, the
// state holds until no label delay is left running, so the last prize is seen before the collect
// wait begins.
void CSlotPellowickBonus::AwaitPick(float dt) {
    UpdateAnims(dt);
    if (m_nPicksMade < kBarReels) {
        if (Waited(kPromptWait))
            Prompt().Show();
    } else if (std::ranges::none_of(m_reels, [](const SReel& reel) { return reel.labelDelay > 0; })) {
        m_nState = kState_CollectEnter;
    }
}

// Marks the reel as stopped so that OnTouch passes over it from now on. The face follows on the
// next call of Play, through RevealPick.
void CSlotPellowickBonus::StopReel() {
    SReel& reel = m_reels[m_nSelected];
    Prompt().Hide();
    reel.stopped = true;
    reel.spin.PutAway();
    PlaySound(Info().sounds.pick);
    m_nState = kState_BonusRevealPick;
}

// Pieces are dealt in the order of picking, not by reel: the third pick shows m_pieces[2]
// whichever reel was touched. A miss gets a face but no label. The state goes back to PickEnter
// even after the fifth pick, and AwaitPick then finds the count full.
void CSlotPellowickBonus::RevealPick(float dt) {
    const int piece = m_pieces[m_nPicksMade++];
    AddArt(OnReel(m_nSelected, DrawFace(piece, m_prizes), kZFace));
    if (piece > 0) {
        m_reels[m_nSelected].label.SetNumber(piece);
        m_reels[m_nSelected].labelDelay = kLabelDelay;
    }
    m_nState = kState_PickEnter;
    // Labels of earlier reels may still be waiting, so their time is counted in this state as well
    // as in Pick.
    UpdateAnims(dt);
}

// Counts each delay down and shows the label on the step that reaches zero or passes it: 0.05 left
// and a dt of 0.1 gives -0.05, so it appears. Later calls skip that reel.
void CSlotPellowickBonus::UpdateAnims(float dt) {
    for (SReel& reel : m_reels) {
        if (reel.labelDelay <= 0)
            continue;
        reel.labelDelay -= dt;
        reel.label.SetVisible(reel.labelDelay <= 0);
    }
}
