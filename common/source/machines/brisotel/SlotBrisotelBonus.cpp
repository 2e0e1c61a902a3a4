// In each round three chipmunks appear. The one that is touched jumps away from a prize, which joins the tally.
#include "machines/brisotel/SlotBrisotel.h"

#include "framework/core/JovRandom.h"
#include "framework/core/JovString.h"
#include "machines/bonus/BonusPlans.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int kFewestRounds = 3;
constexpr int kMostRounds = 9;
constexpr int kSpots = 5;

// Each chipmunk has its own centre on each of the five stumps.
constexpr SSpot kCentres[CSlotBrisotelBonus::kChipmunks][kSpots] = {
    {{331, 129}, {772, 184}, {523, 321}, {264, 420}, {738, 480}},
    {{370, 134}, {805, 193}, {560, 326}, {302, 422}, {782, 489}},
    {{343, 131}, {785, 187}, {532, 326}, {273, 416}, {754, 481}},
};
// Side of the square around a chipmunk's centre that takes touches.
constexpr float kHitSize = 256;

constexpr int kZMarker = 100;
constexpr int kZChipmunk = 300;
constexpr int kZValue = 700;
constexpr float kJumpScale = 1.25f;
constexpr SBonusArt kTallyHeading = {.file = "bz_bonus_total.png", .at = {96, 32}, .z = 100};
constexpr SSpot kTallyTop = {104, 80};
// From one row of the tally to the next. Nine rounds leave at most eight prizes, the last of them
// at 80 + 7 * 72 = 584.
constexpr int kTallyPitch = 72;
constexpr float kTallyScale = 0.8f;

constexpr float kFadeIn = 0.6f;
constexpr float kChooseWait = 0.2f;
constexpr float kShrunkPrompt = 0.94f;
constexpr float kHalfPulse = 0.5f;
constexpr float kHalfFlight = 0.4f;
constexpr float kCollectWait = 2;

// The numbers 0 to count - 1 in random order, none repeated, so a caller may take the first few as
// distinct choices.
template <int count>
std::array<int, count> ShuffledNumbers() {
    std::array<int, count> numbers;
    std::iota(numbers.begin(), numbers.end(), 0);
    JovShuffleArray(count, numbers.data());
    return numbers;
}

} // namespace

constexpr SBonusInfo g_sBZ_Bonus = {
    .gameScene = kScene_BrisotelGame,
    .scene = CSlotBrisotelBonus::scene,
    .background = "bz_bonus_background.png",
    .needsArt = true,
    .sounds = {.intro = "bz_bonus_intro.ogg",
               .loop = "bz_bonus_loop.ogg",
               .pick = "bz_bonus_pick.ogg",
               .collect = "bz_bonus_collect.ogg",
               .outro = "bz_bonus_outro.ogg"},
    .intro = {.kind = eIntro::kFade,
              .art = {.file = "bz_bonus_intro.png", .fit = kFit_Height},
              .enter = 1,
              .shade = 128},
    .prompt = {"bz_bonus_pick_text.png", {512, 676}},
    .outro = {.art = {"bz_bonus_outro.png"}, .amountY = 418, .formulaY = 560, .seconds = 5},
};

int CSlotBrisotelBonus::Settle() {
    // The number of rounds only decides how the award is dealt out; the total returned is the
    // award as drawn.
    const int rounds = DrawBetween(kFewestRounds, kMostRounds);
    const int total = DrawBonusAward(eAwardRounds::kTwo);
    m_values = DealRounds(total, rounds);
    return total;
}

void CSlotBrisotelBonus::BeginPlay() {
    for (int index = 0; index < kChipmunks; ++index) {
        const std::string stem = JovFormat("bz_bonus_chipmunk_%d", index + 1);
        // The joined file names are temporaries that last until the end of this assignment, so
        // their pointers are good only during the AddHiddenArt calls. Files count from 1 where the
        // array counts from 0.
        m_chipmunks[index] = {
            .picture = AddHiddenArt({.file = (stem + ".png").c_str(), .z = kZChipmunk}),
            .jump = AddHiddenArt({.file = (stem + "_out.plist").c_str(), .scale = kJumpScale, .z = kZChipmunk}),
        };
    }
    // Made once and given new numbers by StartRound, unlike the prizes, for which MoveAward adds a
    // fresh label each round.
    for (SStand& stand : m_stands) {
        stand.decoy = AddHiddenLabel({.z = kZValue});
        stand.decoy.SetDecoy(true);
    }
    m_marker = AddHiddenArt({.file = kCollectMarker, .z = kZMarker});
    m_tallyHeading = AddHiddenArt(kTallyHeading);
}

void CSlotBrisotelBonus::Play(float) {
    switch (m_nState) {
    case kState_StartRoundEnter:
        StartRound();
        m_nState = kState_StartRound;
        break;
    case kState_StartRound:
        if (HaveAllAppeared())
            m_nState = kState_ChooseEnter;
        break;
    case kState_ChooseEnter:
        PulsePrompt();
        m_nState = StartWait(kState_Choose);
        break;
    case kState_Choose:
        // Touches are refused until kState_Pick, so the prompt is up for this long before a pick
        // can be made.
        if (Waited(kChooseWait))
            m_nState = kState_PickEnter;
        break;
    case kState_PickEnter: m_nState = kState_Pick; break;
    case kState_Pick:
        // A pulse lasts a second, half shrinking and half growing back. The next starts only when
        // it is over, so pulses don't pile up on the prompt.
        if (Prompt().IsActionDone())
            PulsePrompt();
        break;
    case kState_AnimWaitEnter:
        TakePick();
        m_nState = kState_AnimWait;
        break;
    case kState_AnimWait:
        if (m_selected->chipmunk->jump.HasPlayed()) {
            Reveal();
            // The last round's value is 0 and its pick finds the marker, so there is no award to
            // fly to the tally.
            m_nState = IsLastRound() ? kState_CollectEnter : kState_MoveAwardEnter;
        }
        break;
    case kState_MoveAwardEnter:
        MoveAward();
        m_nState = kState_MoveAward;
        break;
    case kState_MoveAward:
        if (m_prize.IsActionDone())
            m_nState = kState_CollectEnter;
        break;
    case kState_CollectEnter: m_nState = StartWait(kState_Collect); break;
    case kState_Collect:
        if (Waited(kCollectWait))
            EndRound();
        break;
    }
}

void CSlotBrisotelBonus::StartRound() {
    // The closing 0 is left out of what the decoys are modelled on: {100, 50, 0} passes on {100,
    // 50}. One is made for every stand, since the pick isn't known yet, and the picked stand's
    // stays hidden.
    const std::vector<int> decoys = MakeDecoys(std::span(m_values).first(m_values.size() - 1), kChipmunks);
    // Only the first three of the five spots are used, which keeps two chipmunks off one stump.
    // With spots {3, 0, 4, 1, 2} and characters {2, 0, 1}, the first stand has chipmunk 2 at {273,
    // 416} and the second has chipmunk 0 at {331, 129}.
    const std::array spots = ShuffledNumbers<kSpots>();
    const std::array characters = ShuffledNumbers<kChipmunks>();
    for (int index = 0; index < kChipmunks; ++index) {
        SStand& stand = m_stands[index];
        stand.chipmunk = &m_chipmunks[characters[index]];
        stand.at = kCentres[characters[index]][spots[index]];
        stand.decoy.SetNumber(decoys[index]);

        CBonusNode& picture = stand.chipmunk->picture;
        // Cleared before the picture is shown, or it would stand there in full before its fade; a
        // chipmunk from an earlier round is still opaque.
        picture.SetOpacity(0);
        picture.ShowAt(stand.at);
        picture.Run(engine::act::fadeIn(kFadeIn));
    }
}

bool CSlotBrisotelBonus::HaveAllAppeared() const {
    // Looks at the pictures themselves, not the stands; each of the three is on some stand in
    // every round.
    return std::ranges::all_of(m_chipmunks, &CBonusNode::IsActionDone, &SChipmunk::picture);
}

void CSlotBrisotelBonus::PulsePrompt() {
    Prompt().Show();
    Prompt().Run(
        engine::act::sequence({Prompt().ScaleAction(kHalfPulse, kShrunkPrompt), Prompt().ScaleAction(kHalfPulse, 1)}));
}

void CSlotBrisotelBonus::OnTouch() {
    if (m_nState != kState_Pick)
        return;
    for (SStand& stand : m_stands) {
        // Squares on neighbouring stumps can overlap: centres {560, 326} and {738, 480} are 178 by
        // 154 apart, less than 256 both ways. The earlier stand then takes the touch.
        if (IsHit(BoxAround(stand.at, kHitSize, kHitSize))) {
            m_selected = &stand;
            m_nState = kState_AnimWaitEnter;
            return;
        }
    }
}

void CSlotBrisotelBonus::TakePick() {
    Prompt().Hide();
    SChipmunk& chipmunk = *m_selected->chipmunk;
    chipmunk.picture.Hide();
    // The jump sheet takes the still picture's place on the same centre, and kState_AnimWait
    // watches it to know when to reveal.
    chipmunk.jump.ShowAt(m_selected->at);
    chipmunk.jump.Play();
    PlaySound(IsLastRound() ? Info().sounds.collect : Info().sounds.pick);
}

void CSlotBrisotelBonus::Reveal() {
    m_selected->chipmunk->jump.Hide();
    for (SStand& stand : m_stands) {
        // The unpicked chipmunks stay in view, with their decoys drawn over them by the higher z.
        if (&stand != m_selected)
            stand.decoy.ShowAt(stand.at);
    }
    if (IsLastRound())
        m_marker.ShowAt(m_selected->at);
    else
        m_tallyHeading.Show();
}

void CSlotBrisotelBonus::MoveAward() {
    m_prize = AddLabel({.at = m_selected->at, .z = kZValue});
    m_prize.SetNumber(m_values[m_nRound]);
    // Each round has its own row: round 0 lands at {104, 80} and round 3 at {104, 80 + 216} =
    // {104, 296}.
    const SSpot row = kTallyTop + SSpot{0, kTallyPitch * m_nRound};
    // One after the other, so the number shrinks where it was found and then flies, 0.8 seconds in
    // all. The engine's own move doesn't know design coordinates, hence ToScreen.
    m_prize.Run(engine::act::sequence(
        {m_prize.ScaleAction(kHalfFlight, kTallyScale), engine::act::moveTo(kHalfFlight, ToScreen(row))}));
}

void CSlotBrisotelBonus::EndRound() {
    m_marker.Hide();
    for (SStand& stand : m_stands)
        stand.decoy.Hide();
    // Tested before the round number goes up, so m_nRound never passes the last entry of m_values.
    if (IsLastRound()) {
        EndPlay();
        return;
    }
    ++m_nRound;
    m_nState = kState_StartRoundEnter;
}
