// Eight barrels in two rows. A tapped one fills the glass beneath it; the empty one only drips.
#include "machines/gandrowe/SlotGandrowe.h"

namespace {

// Describes eight barrels for the shared pick screen and corrects the place of the collect marker.
// Each barrel carries a second position, its glass, where the filling or dripping is shown. After
// the shared code has finished a reveal, FinishReveal looks whether it found the marker and, if
// so, moves it relative to that glass.
constexpr SPickItem Barrel(float x, float y, SSpot glass, float height = 210) {
    SPickItem barrel = ItemInBox({x, y, 222, height});
    barrel.revealAt = glass;
    return barrel;
}

// A glass sits 61 or 62 to the right of its barrel's corner and 206 below it. The last box alone
// is 222 high instead of 210.
constexpr SPickItem kBarrels[] = {
    Barrel(54, 160, {116, 366}),  Barrel(285, 160, {346, 366}),      Barrel(517, 160, {579, 366}),
    Barrel(747, 160, {808, 366}), Barrel(54, 454, {116, 660}),       Barrel(285, 454, {346, 660}),
    Barrel(517, 454, {579, 660}), Barrel(747, 454, {808, 660}, 222),
};

// The barrel leaves once revealed, while the beer and the drip stay, so the glasses already tried
// remain in view.
constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 4,
              .maxPicks = 8,
              .picksFirst = false,
              .ending = eEnding::kUnlessAllPicked,
              .decoys = {.step = 25}},
    .items = kBarrels,
    .body = {.file = "gw_bonus_barrel.png", .anchor = kTopLeft, .z = 100, .leaves = eLeaves::kWhenRevealed},
    .glow = {.file = "gw_bonus_barrel_glow.png", .anchor = kTopLeft, .z = 101, .staysUnderOutro = true},
    .reveal = {.file = "gw_bonus_beer_fill.plist", .anchor = kTopLeft, .z = 200, .leaves = eLeaves::kNever},
    .markerReveal = {.file = "gw_bonus_beer_drip.plist", .anchor = kTopLeft, .z = 200, .leaves = eLeaves::kNever},
    .opening = {.kind = eReveal::kAtOnce, .collectSoundIfPaying = false},
    .values = {.decoyHidesItem = true},
    .marker = {.scale = 1.2f},
    .waits = {.collect = 2},
    .boardBeforeIntro = true,
};

} // namespace

constexpr SBonusInfo g_sGW_Bonus = {
    .gameScene = kScene_GandroweGame,
    .scene = CSlotGandroweBonus::scene,
    .background = "gw_bonus_background.png",
    .sounds = {.intro = "gw_bonus_intro.ogg",
               .loop = "gw_bonus_loop.ogg",
               .pick = "gw_bonus_pick.ogg",
               .collect = "gw_bonus_collect.ogg",
               .outro = "gw_bonus_outro.ogg"},
    .intro = {.kind = eIntro::kFade, .art = {"gw_bonus_intro.png", {0, 128}, kTopLeft}, .enter = 1, .shade = 160},
    .prompt = {"gw_bonus_pick.png", {512, 0}, kTopCentre},
    .outro = {.art = {"gw_bonus_outro.png", {0, 96}, kTopLeft}, .amountY = 484, .formulaY = 628, .staysToTheEnd = true},
    .picks = &kPicks,
};

// The collect marker is placed from the glass, not from the middle of the barrel.
void CSlotGandroweBonus::FinishReveal(SBoardItem& item) {
    // Has to run first, because the move below is meant to override the marker's usual place.
    CPickBonus::FinishReveal(item);
    if (!FindsMarker(item))
        return;
    const SDesignRect& box = item.place->box;
    // A quarter of the width to the right and half the height up. For the first barrel, 222 by
    // 210, that is 55 and 105, so the marker goes from (116, 366) to (171, 261). The divisions
    // drop fractions.
    Marker().MoveTo(item.place->RevealAt() + SSpot{static_cast<int>(box.width) / 4, -static_cast<int>(box.height) / 2});
}
