// Fourteen spots are marked on an island. Each dig brings up a chest, and the third empty one ends the hunt.
#include "machines/marrowby/SlotMarrowby.h"

#include "framework/core/JovRandom.h"
#include "machines/bonus/BonusPlans.h"
#include "state/Globals.h"

#include <algorithm>

namespace {

// Zero stands for a cross among the finds, so a paying piece must never be zero.
constexpr int kCross = 0;
// Three of the digs are crosses, so even the shortest hunt drawn leaves room for three paying
// finds.
constexpr int kFewestDigs = 6;
constexpr float kSpotWidth = 256;
constexpr float kSpotHeight = 156;

constexpr float kChooseWait = 0.6f;
constexpr float kPromptWait = 0.6f;
constexpr float kChestGrowth = 0.6f;
constexpr float kFindDisplay = 1.5f;
constexpr float kCollectWait = 1.2f;

constexpr int kZRunningTotal = 0;
constexpr int kZSmallCross = 5;
// With a lift of at most 10, marks reach 310 and holes 312, so both stay below the chest at 350
// and the find at 400.
constexpr int kZMark = 300;
constexpr int kZHole = 302;
constexpr int kZChest = 350;
constexpr int kZFind = 400;

constexpr SSpot kChestAt = {512, 448};
constexpr SSpot kFindAt = {512, 544};
constexpr SSpot kRunningTotalAt = {190, 108};
constexpr SSpot kSmallCrossesAt[CSlotMarrowbyBonus::kCrossCount] = {{738, 100}, {841, 100}, {943, 100}};

constexpr const char* kCrossPicture = "mw_bonus_x_red.png";
constexpr std::array kMarkPictures = {"mw_bonus_x_1.png", "mw_bonus_x_2.png"}; // spot by spot, in turn
constexpr std::array kHolePictures = {"mw_bonus_hole_1.png", "mw_bonus_hole_2.png"};

// The scale sizes the mark, the hole and the touch box alike, so they stay matched when a spot is
// changed.
struct SMapSpot {
    SSpot at;
    float scale;
    int lift; // added to its z orders
};

constexpr SMapSpot kSpots[CSlotMarrowbyBonus::kSpotCount] = {
    {{112, 430}, 0.6f, 10}, {{340, 403}, 0.6f, 10}, {{500, 410}, 0.6f, 10}, {{666, 404}, 0.6f, 10},
    {{848, 422}, 0.6f, 10}, {{112, 534}, 0.8f, 10}, {{318, 522}, 0.8f, 10}, {{518, 540}, 0.8f, 10},
    {{730, 518}, 0.8f, 10}, {{918, 556}, 0.8f, 0},  {{148, 670}, 1, 0},     {{386, 696}, 1, 0},
    {{676, 696}, 1, 0},     {{902, 696}, 1, 0},
};

// More bonus symbols allow a longer hunt.
int DrawDigCount() {
    // Three bonus symbols give 6 or 7 digs, four give 6 to 10, and any other count 6 to 14. The
    // top value equals kSpotCount, so a hunt cannot need more spots than the map has.
    const int choices = g_nBonusWinCount == 3 ? 2 : g_nBonusWinCount == 4 ? 5 : 9;
    return kFewestDigs + DrawBelow(choices);
}

} // namespace

constexpr SBonusInfo g_sMW_Bonus = {
    .gameScene = kScene_MarrowbyGame,
    .scene = CSlotMarrowbyBonus::scene,
    .background = "mw_bonus_background.png",
    .needsArt = true,
    .clampsFrameTime = true,
    .sounds = {.intro = "mw_bonus_intro.ogg",
               .loop = "mw_bonus_loop.ogg",
               .pick = "mw_bonus_pick.ogg",
               .collect = "mw_bonus_collect.ogg",
               .outro = "mw_bonus_outro.ogg"},
    .intro = {.art = {"mw_bonus_intro.png"}},
    .prompt = {"mw_bonus_pick.png", {512, 244}, kTopCentre},
    .outro = {.art = {"mw_bonus_outro.png", {512, 394}},
              .amountY = 426,
              .formulaY = 568,
              .seconds = 5,
              .staysToTheEnd = true},
};

// Cuts the digs to the total but never below four, the three crosses and one paying piece. A total
// of 5 with 9 digs asked for becomes 5 digs: two pieces and three crosses. A total of 2 becomes 4
// digs with a single piece.
std::vector<int> PlanDigs(int total, int digs) {
    constexpr int kCrosses = CSlotMarrowbyBonus::kCrossCount;
    // The step comes from the number of digs asked for, so it must be worked out before that
    // number is cut.
    const int step = DealingStep(total, digs);
    digs = std::max(std::min(digs, total), kCrosses + 1);
    std::vector<int> finds = DealPieces(total, digs - kCrosses, step);
    finds.resize(digs, kCross);
    // The shuffle leaves out the last element, which is a cross after the resize. That keeps the
    // third cross at the very end, so no paying find is left over when the hunt stops.
    JovShuffleArray(digs - 1, finds.data());
    return finds;
}

// Spot 0 has scale 0.6, so its box measures 153.6 by 93.6.
SDesignRect CSlotMarrowbyBonus::SpotBox(int spot) {
    return BoxAround(kSpots[spot].at, kSpotWidth * kSpots[spot].scale, kSpotHeight * kSpots[spot].scale);
}

// The whole outcome is fixed before the first dig. Finds come up in stored order, so the spot the
// player touches has no effect on what is found.
int CSlotMarrowbyBonus::Settle() {
    const int digs = DrawDigCount();
    const int total = DrawBonusAward();
    m_finds = PlanDigs(total, digs);
    return total;
}

// The map lies behind the intro from the start, and under the outro to the end.
void CSlotMarrowbyBonus::onEnter() {
    CBonusScreen::onEnter();
    m_runningTotalLabel = Keep(AddLabel({.at = kRunningTotalAt, .z = kZRunningTotal}));
    for (int index = 0; index < kSpotCount; ++index) {
        const SMapSpot& spot = kSpots[index];
        const char* mark = kMarkPictures[index % kMarkPictures.size()];
        const char* hole = kHolePictures[DrawBelow(kHolePictures.size())];
        // The hole shares the place and scale of its mark and starts hidden, so Dig only has to
        // swap which of the two is visible.
        m_sites[index] = {
            .mark = Keep(AddArt({.file = mark, .at = spot.at, .scale = spot.scale, .z = kZMark + spot.lift})),
            .hole = Keep(AddHiddenArt({.file = hole, .at = spot.at, .scale = spot.scale, .z = kZHole + spot.lift})),
        };
    }
}

void CSlotMarrowbyBonus::BeginPlay() {
    for (int cross = 0; cross < kCrossCount; ++cross)
        m_smallCrosses[cross] =
            Keep(AddHiddenArt({.file = kCrossPicture, .at = kSmallCrossesAt[cross], .z = kZSmallCross}));
    // The value and the big cross share one place because a dig shows either one or the other.
    m_valueLabel = AddHiddenLabel({.at = kFindAt, .z = kZFind});
    m_bigCross = AddHiddenArt({.file = kCrossPicture, .at = kFindAt, .z = kZFind});
}

// Runs one step of the hunt per call. The Enter states do their work once and move on, and the
// others wait for time, an action or a touch. A dig goes from Pick through ShowPrize and AnimWait,
// then back to PickEnter or on to Collect, which ends play.
void CSlotMarrowbyBonus::Play(float) {
    switch (m_nState) {
    case kState_ChooseEnter: m_nState = StartWait(kState_Choose); break;
    case kState_Choose:
        if (Waited(kChooseWait))
            m_nState = kState_PickEnter;
        break;
    case kState_PickEnter: m_nState = StartWait(kState_Pick); break;
    // Only OnTouch leaves this state. A touch counts as soon as the state is entered, even before
    // the prompt appears.
    case kState_Pick:
        if (Waited(kPromptWait))
            Prompt().Show();
        break;
    case kState_ShowPrizeEnter:
        Dig(m_sites[m_nSelected]);
        m_nState = kState_ShowPrize;
        break;
    case kState_ShowPrize:
        if (m_chest.IsActionDone())
            m_nState = kState_AnimWaitEnter;
        break;
    case kState_AnimWaitEnter:
        ShowFind();
        m_nState = StartWait(kState_AnimWait);
        break;
    case kState_AnimWait:
        if (Waited(kFindDisplay))
            PutFindAway();
        break;
    case kState_CollectEnter: m_nState = StartWait(kState_Collect); break;
    case kState_Collect:
        if (Waited(kCollectWait))
            EndPlay();
        break;
    }
}

void CSlotMarrowbyBonus::OnTouch() {
    // The state is part of the loop condition, so touches outside kState_Pick do nothing and the
    // first hit ends the search. Where boxes overlap, the undug spot with the lowest index wins.
    for (int spot = 0; spot < kSpotCount && m_nState == kState_Pick; ++spot) {
        if (!m_sites[spot].dug && IsHit(SpotBox(spot))) {
            m_nSelected = spot;
            m_nState = kState_ShowPrizeEnter;
        }
    }
}

void CSlotMarrowbyBonus::Dig(SDigSite& site) {
    Prompt().Hide();
    // The count must go up before LastFind is called, since that reads the element at m_nPicksMade
    // - 1.
    ++m_nPicksMade;
    site.dug = true;
    site.mark.Hide();
    site.hole.Show();

    const bool empty = LastFind() == kCross;
    PlaySound(empty ? Info().sounds.collect : Info().sounds.pick);
    const char* chest = empty ? "mw_bonus_treasure_empty.png" : "mw_bonus_treasure.png";
    // A new chest is made for each dig at scale 0 and grows to full size. PutFindAway removes it
    // before the next one.
    m_chest = AddArt({.file = chest, .at = kChestAt, .scale = 0, .z = kZChest});
    m_chest.Run(m_chest.ScaleAction(kChestGrowth, 1));
}

void CSlotMarrowbyBonus::ShowFind() {
    if (LastFind() == kCross) {
        m_bigCross.Show();
        // The index is used before it is raised, so the first cross fills slot 0. The plan holds
        // three crosses, which keeps the index inside the array.
        m_smallCrosses[m_nCrossesFound++].Show();
        return;
    }
    m_valueLabel.SetNumber(LastFind());
    m_valueLabel.Show();
    m_runningTotal += LastFind();
    m_runningTotalLabel.SetNumber(m_runningTotal);
}

void CSlotMarrowbyBonus::PutFindAway() {
    m_chest.Remove();
    m_valueLabel.Hide();
    m_bigCross.Hide();
    // The third cross is also the last find, so going to collect here keeps later digs from
    // reading past the end of m_finds.
    m_nState = m_nCrossesFound == kCrossCount ? kState_CollectEnter : kState_PickEnter;
}
