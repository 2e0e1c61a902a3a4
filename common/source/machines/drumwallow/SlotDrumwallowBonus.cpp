// Seven rows of gems.
#include "machines/drumwallow/SlotDrumwallow.h"

// The gem counterpart of Darnevo's coins, on the same seven rows. Scales, marker fit and award
// time are left to the defaults of SPyramidInfo.
constexpr SPyramidInfo g_sDR_Pyramid = {
    .shape = kSevenRowPyramid,
    .unlit = "dr_bonus_gem_grey.png",
    .idle = "dr_bonus_gem_idle.plist",
    .reveal = "dr_bonus_gem_pick_outro.plist",
    .marker = "dr_bonus_collect.plist",
};

// The intro picture starts at y -360 and belongs at 0, so it slides in along the vertical alone.
constexpr SBonusInfo g_sDR_Bonus = {
    .gameScene = kScene_DrumwallowGame,
    .scene = CSlotDrumwallowBonus::scene,
    .background = "dr_bonus_background.png",
    .sounds = {.intro = "dr_bonus_intro.ogg",
               .loop = "dr_bonus_loop.ogg",
               .pick = "dr_bonus_pick.ogg",
               .collect = "dr_bonus_collect.ogg",
               .outro = "dr_bonus_outro.ogg"},
    .intro = {.art = {"dr_bonus_intro.png", {0, 0}, kTopLeft}, .from = {0, -360}, .shade = 128},
    .prompt = {"dr_bonus_text_pick.png", {512, 16}, kTopCentre},
    .outro = {.art = {"dr_bonus_outro.png", {0, 128}, kTopLeft}, .seconds = 5},
};
