// A ring of crystals, which draws tighter with every round.
#include "machines/wendaril/SlotWendaril.h"

namespace {

// Rounds numbered 0 and 1 show the prompt in mid-screen; from 2 on it moves out of the ring.
constexpr int kRoundsWithRoomInTheRing = 2;
// In the boards of six crystals and fewer the topmost spot is at y 200, and its 128 high box
// starts at 136, below this prompt. In the full ring the top box starts at 57 and would reach it.
constexpr SSpot kPromptAboveTheRing = {512, 64};

// clang-format off
constexpr SSpot kRings[] = {
    {512, 121}, {696, 198}, {772, 384}, {696, 567}, {512, 644}, {325, 567}, {249, 384}, {325, 198},
    {512, 147}, {694, 235}, {739, 433}, {614, 592}, {408, 592}, {282, 433}, {328, 235},
    {614, 204}, {720, 384}, {614, 564}, {406, 564}, {301, 384}, {406, 204},
    {512, 200}, {681, 325}, {617, 525}, {406, 525}, {341, 325},
    {512, 226}, {667, 384}, {512, 539}, {353, 384},
    {512, 253}, {617, 444}, {404, 444},
    {612, 384}, {410, 384},
    {512, 384},
};
// clang-format on

constexpr SShrinkingInfo kGame = {
    .awardRounds = eAwardRounds::kTwo,
    .mostRounds = 8,
    .boards = kRings,
    .slots = 8,
    .gatherAt = kMidScreen,
    .box = BoxAround({0, 0}, 128, 128),
    .closed = "wd_bonus_crystal_idle.plist",
    .opening = "wd_bonus_crystal_outro.plist",
    .openingFit = kFit_Height,
};

} // namespace

// The intro and outro art are anchored by their top left corner at the origin, unlike the prompt,
// whose place BeginChoosing sets in each round.
constexpr SBonusInfo g_sWD_Bonus = {
    .gameScene = kScene_WendarilGame,
    .scene = CSlotWendarilBonus::scene,
    .background = "wd_bonus_background.png",
    .sounds = {.intro = "wd_bonus_intro.ogg",
               .loop = "wd_bonus_loop.ogg",
               .pick = "wd_bonus_pick.ogg",
               .collect = "wd_bonus_collect.ogg",
               .outro = "wd_bonus_outro.ogg"},
    .intro = {.kind = eIntro::kFade, .art = {"wd_bonus_intro.png", {0, 0}, kTopLeft}, .enter = 1},
    .prompt = {"wd_bonus_text_pick.png"},
    .outro = {.art = {"wd_bonus_outro.png", {0, 0}, kTopLeft}, .shade = 0, .seconds = 5},
};

// Defined here and not in the header because kGame is visible in this file alone.
CSlotWendarilBonus::CSlotWendarilBonus() : CShrinkingBonus(g_sWD_Bonus, kGame) {}

// Sets the place anew each time choosing begins, so the prompt follows the shrinking ring.
void CSlotWendarilBonus::BeginChoosing() {
    Prompt().ShowAt(Round() < kRoundsWithRoomInTheRing ? kMidScreen : kPromptAboveTheRing);
}

// Needs a selected crystal, since the marker is placed where that crystal stands.
void CSlotWendarilBonus::BeginCollect() {
    AddArt({.file = kCollectMarker, .at = PlaceOf(Selected()), .z = kZSpecial});
}
