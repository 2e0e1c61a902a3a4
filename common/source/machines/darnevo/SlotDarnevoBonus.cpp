// Seven rows of coins.
#include "machines/darnevo/SlotDarnevo.h"

// Dresses the shared pyramid bonus in coins. Fields not named here keep the defaults of
// SPyramidInfo, so only what sets this machine apart is listed.
constexpr SPyramidInfo g_sDV_Pyramid = {
    .shape = kSevenRowPyramid,
    .unlit = "dv_bonus_coin_grey.png",
    .idle = "dv_bonus_coin_idle.plist",
    .reveal = "dv_bonus_coin_pick_outro.plist",
    .revealScale = 0.8f,
    .marker = "dv_bonus_collect.plist",
    .markerScale = 1,
    .markerFit = kFit_Content,
    .showAward = 1.46f,
};

// The scene comes from an alias that takes this same object as its template argument, which works
// because the header has already declared it. The prompt hangs from its top centre, the intro and
// outro from their top left corners.
constexpr SBonusInfo g_sDV_Bonus = {
    .gameScene = kScene_DarnevoGame,
    .scene = CSlotDarnevoBonus::scene,
    .background = "dv_bonus_background.png",
    .sounds = {.intro = "dv_bonus_intro.ogg",
               .loop = "dv_bonus_loop.ogg",
               .pick = "dv_bonus_pick.ogg",
               .collect = "dv_bonus_collect.ogg",
               .outro = "dv_bonus_outro.ogg"},
    .intro = {.kind = eIntro::kFade, .art = {"dv_bonus_intro.png", {0, 0}, kTopLeft}, .hold = 1, .shade = 128},
    .prompt = {"dv_bonus_pick.png", {512, 16}, kTopCentre},
    .outro = {.art = {"dv_bonus_outro.png", {0, 128}, kTopLeft},
              .amountY = 453,
              .formulaY = 599,
              .seconds = 5,
              .staysToTheEnd = true},
};
