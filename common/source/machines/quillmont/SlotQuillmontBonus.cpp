// Ten shuttered windows with a portrait behind each. The first portrait to be found three times wins.
#include "framework/core/JovRandom.h"
#include "machines/bonus/BonusPlans.h"
#include "machines/quillmont/QuillmontPrizes.h"
#include "machines/quillmont/SlotQuillmont.h"

namespace {

// The art and the columns of one runner. valueX places its prize, and firstThumbX the first of its
// thumbs.
struct SPortrait {
    const char* reveal;
    int valueX;
    int firstThumbX;
};

// Indexed by runner, in the same order as the prizes, from the largest down. Moving a row would
// put a portrait over another one's prize.
constexpr SPortrait kPortraitArt[kPortraits] = {
    {.reveal = "qm_bonus_vantlow.plist", .valueX = 188, .firstThumbX = 121},
    {.reveal = "qm_bonus_keddish.plist", .valueX = 434, .firstThumbX = 364},
    {.reveal = "qm_bonus_brumwick.plist", .valueX = 674, .firstThumbX = 607},
    {.reveal = "qm_bonus_sollery.plist", .valueX = 920, .firstThumbX = 852},
};

// The middle of each window's sill.
constexpr SSpot kSills[] = {
    {278, 357}, {394, 348}, {511, 348}, {629, 348}, {745, 357},
    {278, 554}, {394, 554}, {511, 554}, {629, 554}, {745, 554},
};

constexpr int kZValue = 5;
constexpr int kZReveal = 100;
constexpr int kZForeground = 200;
constexpr int kZSparkle = 300;

constexpr int kWindowWidth = 84;
constexpr int kWindowHeight = 180;
constexpr int kValueY = 724;
constexpr int kThumbY = 645;
constexpr int kThumbSpacing = 47;
constexpr int kSparkleStarts = 7;
// Reveals are tagged from 80 up by window, so the ten windows take 80 to 89.
constexpr int kFirstRevealTag = 80;

constexpr const char* kThumbSounds[kRaceMarks] = {"qm_bonus_thumb1.ogg", "qm_bonus_thumb2.ogg", "qm_bonus_thumb3.ogg"};
constexpr SBonusArt kScenery[] = {
    {.file = "qm_bonus_foreground.png", .at = {200, 129}, .anchor = kTopLeft, .z = kZForeground}};
// The number of items is taken from kSills, so it follows when a window is added or removed.
constexpr SRaceInfo kRace = {
    .items = std::ssize(kSills), .chooseWait = 0.6f, .collectWait = 3, .promptOutlastsMarks = true};

// Each bonus shuffles on from the order that the last one left.
std::array g_order = {0, 0, 1, 1, 2, 2, 3, 3};

} // namespace

constexpr SBonusInfo g_sQM_Bonus = {
    .gameScene = kScene_QuillmontGame,
    .scene = CSlotQuillmontBonus::scene,
    .background = "qm_bonus_background.png",
    .scenery = kScenery,
    .needsArt = true,
    .sounds = {.loop = "qm_bonus_loop.ogg",
               .pick = "qm_bonus_pick.ogg",
               .outro = "qm_bonus_outro.ogg",
               .others = kThumbSounds,
               .loopStart = eLoopStart::kAtOnce},
    .intro = {.kind = eIntro::kPlain, .art = {"qm_bonus_intro.png", {512, 242}, kTopCentre}, .hold = 2},
    .prompt = {"qm_bonus_choose_prizes.png", {512, 120}},
    .outro = {.art = {"qm_bonus_outro.png", {512, 119}, kTopCentre},
              .amountY = 376,
              .formulaY = 502,
              .shade = 0,
              .seconds = 11,
              .staysToTheEnd = true},
};

CSlotQuillmontBonus::CSlotQuillmontBonus() : CRaceBonus(g_sQM_Bonus, kRace) {}

// A sill marks the bottom of its window, but BoxAround wants the middle, so the point is raised by
// half the height. The first sill at {278, 357} has its middle at {278, 267}, and its box runs
// from 177 down to 357.
SDesignRect CSlotQuillmontBonus::BoxOf(int item) const {
    return BoxAround(kSills[item] + SSpot{0, -kWindowHeight / 2}, kWindowWidth, kWindowHeight);
}

// The eight shuffled steps hold each portrait twice, so none can reach three before the winner is
// added as the ninth. The race therefore lasts nine picks whatever is touched, and one window
// stays shut. An award of 100 with winner 1 gives prizes of 225, 100, 50 and 25.
SRacePlan CSlotQuillmontBonus::PlanRace(int award) {
    const int winner = DrawBelow(kPortraits);
    JovShuffleArray(static_cast<int>(g_order.size()), g_order.data());
    SRacePlan plan = {.steps = {g_order.begin(), g_order.end()}, .prizes = ScalePortraitPrizes(award, winner)};
    // Must come after the shuffled steps, for anywhere earlier the winner could get its third mark
    // too soon. It goes on the plan's copy, so g_order keeps its two of each.
    plan.steps.push_back(winner);
    return plan;
}

// Takes the prizes from the plan, so PlanRace must have run before this.
void CSlotQuillmontBonus::BuildStage() {
    CreateTotals();
    for (int portrait = 0; portrait < kPortraits; ++portrait)
        Keep(AddLabel({.at = {kPortraitArt[portrait].valueX, kValueY}, .scale = 0.5f, .z = kZValue},
                      std::to_string(Plan().prizes[portrait])));
}

// Adds the sparkles in the order of kSills, which Uncover relies on to find the one that belongs
// to a window.
void CSlotQuillmontBonus::BeginPlay() {
    for (SSpot sill : kSills)
        m_sparkles.push_back(AddArt(
            {.file = "qm_bonus_sparkle.plist", .at = sill + SSpot{0, -20}, .anchor = kBottomCentre, .z = kZSparkle}));
    Prompt().Show();
}

// Each sparkle begins at one of seven random frames, so that the windows don't glitter in step.
// Needs the sparkles from BeginPlay.
void CSlotQuillmontBonus::StartItems() {
    for (CBonusNode& sparkle : m_sparkles)
        sparkle.LoopFrom(DrawBelow(kSparkleStarts));
}

// Two numbers are in play: item is the window that was touched and picks the sparkle and the
// place, while runner is the portrait found and picks the art. The sparkle goes first, so it
// doesn't stay in front of the portrait.
CBonusNode CSlotQuillmontBonus::Uncover(const SPick& pick) {
    m_sparkles[pick.item].PutAway();
    CBonusNode reveal = AddArt({.file = kPortraitArt[pick.runner].reveal,
                                .at = kSills[pick.item] + SSpot{0, 10},
                                .anchor = kBottomCentre,
                                .z = kZReveal});
    reveal.SetTag(kFirstRevealTag + pick.item);
    return reveal;
}

// Marks count from 0 and must stay below kRaceMarks, as they also index the sounds. Each thumb
// stands 47 to the right of the last, so runner 1 gets its three at 364, 411 and 458.
void CSlotQuillmontBonus::ShowMark(SPick& pick, int mark) {
    const SSpot at = {kPortraitArt[pick.runner].firstThumbX + kThumbSpacing * mark, kThumbY};
    Keep(AddArt({.file = "qm_bonus_thumb.png", .at = at, .anchor = kTopLeft, .z = kZForeground}));
    PlaySound(kThumbSounds[mark]);
}
