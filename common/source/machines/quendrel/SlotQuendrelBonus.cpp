// Six rows of lamps.
#include "machines/quendrel/SlotQuendrel.h"

// The y axis runs downwards, so the rows climb from 638 towards smaller values. Six rows have five
// steps of 92 between them, 460 in all, which puts the top row at 178.
constexpr SPyramidInfo g_sQD_Pyramid = {
    .shape = {.rows = 6, .bottomLeft = {156, 638}, .rowHeight = 92},
    .unlit = "qd_bonus_lamp_disabled.png",
    .idle = "qd_bonus_lamp_idle.plist",
    .reveal = "qd_bonus_lamp_outro.plist",
};

// The intro art starts 360 units above its resting place in the top left corner and comes down
// from there.
constexpr SBonusInfo g_sQD_Bonus = {
    .gameScene = kScene_QuendrelGame,
    .scene = CSlotQuendrelBonus::scene,
    .background = "qd_bonus_background.png",
    .sounds = {.intro = "qd_bonus_intro.ogg",
               .loop = "qd_bonus_loop.ogg",
               .pick = "qd_bonus_pick.ogg",
               .collect = "qd_bonus_collect.ogg",
               .outro = "qd_bonus_outro.ogg"},
    .intro = {.art = {"qd_bonus_intro.png", {0, 0}, kTopLeft}, .from = {0, -360}, .shade = 128},
    .prompt = {"qd_bonus_pick.png", {512, 4}, kTopCentre},
    .outro = {.art = {"qd_bonus_outro.png", {0, 128}, kTopLeft},
              .amountY = 436,
              .formulaY = 582,
              .seconds = 5,
              .staysToTheEnd = true},
};
