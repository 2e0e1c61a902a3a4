// Nine gifts in five wrappings, opened one after another.
#include "machines/mistryn/SlotMistryn.h"

namespace {

// The box starts 5 inside the corner and is larger than the spacing of the gifts, so neighbours
// overlap. The first gift covers x 215 to 437 and the second starts at 395. The wrapping fills the
// %s in the body's file name.
constexpr SPickItem Gift(const char* wrapping, SSpot at, SSpot value) {
    return {.at = at, .box = {at.x + 5.0f, at.y + 5.0f, 222, 200}, .name = wrapping, .valueAt = value};
}

// Value places are given one by one because their offset varies: 120 below the corner for most
// gifts, but 110 for the two at y 240.
constexpr SPickItem kGifts[] = {
    Gift("1", {210, 80}, {330, 200}),  Gift("2", {390, 80}, {510, 200}),  Gift("3", {570, 80}, {690, 200}),
    Gift("3", {210, 230}, {330, 350}), Gift("4", {390, 240}, {510, 350}), Gift("5", {570, 240}, {690, 350}),
    Gift("5", {210, 390}, {330, 510}), Gift("1", {390, 390}, {510, 510}), Gift("2", {570, 390}, {690, 510}),
};

// maxPicks matches the nine gifts in the table. Values and marker have a higher z than the gifts,
// 300 against 200.
constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 3, .maxPicks = 9, .rounds = eAwardRounds::kTwo},
    .items = kGifts,
    .body = {.file = "my_bonus_gift_%s.plist", .anchor = kTopLeft, .z = 200},
    .values = {.z = 300, .decoyHidesItem = true},
    .marker = {.z = 300},
    .waits = {.choose = 0, .collect = 2},
    .boardLeavesEarly = true,
};

} // namespace

constexpr SBonusInfo g_sMY_Bonus = {
    .gameScene = kScene_MistrynGame,
    .scene = CSlotMistrynBonus::scene,
    .background = "my_bonus_background.jpg",
    .needsArt = true,
    .sounds = {.intro = "my_bonus_intro.ogg",
               .loop = "my_bonus_loop.ogg",
               .pick = "my_bonus_pick.ogg",
               .outro = "my_bonus_outro.ogg"},
    .intro = {.kind = eIntro::kSheet, .art = {"my_bonus_intro.plist", {512, 0}, kTopCentre}, .hold = 4},
    .prompt = {"my_bonus_choose.png", {512, 688}},
    .outro = {.art = {"my_bonus_outro.png", {512, 96}, kTopCentre},
              .amountY = 400,
              .formulaY = 534,
              .shade = 0,
              .staysToTheEnd = true},
    .picks = &kPicks,
};
