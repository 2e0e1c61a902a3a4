// Ten mirrors in the ice palace, broken one after another.
#include "machines/ferndoval/SlotFerndoval.h"

namespace {

// Describes a picking bonus wholly in data, which the shared pick screen plays. The mirrors stand
// in two rows: six far ones made smaller, and four near ones at full size. Far boxes are 204 wide
// because 256 times the scale of 0.8 is about 204.
constexpr SPickItem Far(int x) {
    return ItemAround({x, 368}, 204, 204, 0.8f);
}

constexpr SPickItem Near(int x) {
    return ItemAround({x, 644}, 256, 256);
}

// The near row leaves a gap in its middle: 306 to 716 is 410, about twice the usual step of 197.
constexpr SPickItem kMirrors[] = {
    Far(102), Far(265), Far(426), Far(597), Far(761), Far(922), Near(109), Near(306), Near(716), Near(913),
};

// The most picks equal the ten mirrors, so a round can break them all. Change both together.
constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 2, .maxPicks = 10},
    .items = kMirrors,
    .body = {.file = "fv_bonus_mirror_idle.plist", .z = 301, .staysUnderOutro = true},
    .idle = eIdle::kLoop,
    .reveal = {.file = "fv_bonus_mirror_break.plist", .scale = 1.25f},
    .opening = {.showsUntilWaking = true},
    .values = {.decoyScale = FixedScale(0.8f)},
    .marker = {.scale = FixedScale(1)},
};

} // namespace

constexpr SBonusInfo g_sFV_Bonus = {
    .gameScene = kScene_FerndovalGame,
    .scene = CSlotFerndovalBonus::scene,
    .background = "fv_bonus_background.png",
    .needsArt = true,
    .clampsFrameTime = true,
    .sounds = {.intro = "fv_bonus_intro.ogg",
               .loop = "fv_bonus_loop.ogg",
               .pick = "fv_bonus_pick.ogg",
               .collect = "fv_bonus_collect.ogg",
               .outro = "fv_bonus_outro.ogg"},
    .intro = {.art = {"fv_bonus_intro.png"}},
    .prompt = {"fv_bonus_pick.png", {512, 10}, kTopCentre},
    .outro = {.art = {"fv_bonus_congrats.png", {512, 86}, kTopCentre}, .amountY = 428, .formulaY = 574},
    .picks = &kPicks,
};
