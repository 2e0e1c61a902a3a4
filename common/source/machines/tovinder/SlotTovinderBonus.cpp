// Ten painted eggs, the same as those on the reels, lie hidden in the grass.
#include "machines/tovinder/SlotTovinder.h"

#include "state/PlayState.h"

#include <algorithm>

namespace {

constexpr SPickItem Egg(int x, int y, const char* symbol) {
    return ItemAround({x, y}, 102, 126, 1, symbol);
}

constexpr SPickItem kEggs[] = {
    Egg(199, 221, "jack"),  Egg(354, 367, "ten"),  Egg(564, 333, "ace"), Egg(782, 248, "king"), Egg(832, 453, "queen"),
    Egg(173, 562, "queen"), Egg(345, 673, "king"), Egg(523, 579, "ten"), Egg(675, 681, "jack"), Egg(871, 616, "ace"),
};

// A z of 100 lies above the eggs at 50 and their glow at 51, so the grass is drawn over them.
constexpr SBonusArt kGrass[] = {{.file = "tj_bonus_foreground.png", .at = {0, 0}, .anchor = kTopLeft, .z = 100}};

// maxPicks follows the size of kEggs, and the lower bound comes from DrawPickCount. The reveal's
// scale is 0.66 * 1.25 = 0.825, with the same 1.25 that the reels give these symbols.
constexpr SPickInfo kPicks = {
    .rules = {.maxPicks = std::size(kEggs)},
    .items = kEggs,
    .body = {.file = "tj_sym_%s.png", .scale = 0.66f, .z = 50},
    .glow = {.file = "tj_bonus_egg_glow.png", .scale = 0.66f, .z = 51, .staysUnderOutro = true},
    .pulse = {.startsWithBoard = true},
    .reveal = {.file = "tj_sym_%s.plist", .scale = 0.825f},
    .values = {.font = kBlueValueFont, .scale = 0.8f, .decoyHidesItem = true},
};

} // namespace

constexpr SBonusInfo g_sTJ_Bonus = {
    .gameScene = kScene_TovinderGame,
    .scene = CSlotTovinderBonus::scene,
    .background = "tj_bonus_background.png",
    .scenery = kGrass,
    .needsArt = true,
    .clampsFrameTime = true,
    .sounds = {.intro = "tj_bonus_intro.ogg",
               .loop = "tj_bonus_loop.ogg",
               .pick = "tj_bonus_pick.ogg",
               .collect = "tj_bonus_collect.ogg",
               .outro = "tj_bonus_outro.ogg"},
    .intro = {.art = {"tj_bonus_intro.png"}},
    .prompt = {"tj_bonus_choose.png", {512, 10}, kTopCentre},
    .outro = {.art = {"tj_bonus_outro.png", {512, 97}, kTopCentre}, .amountY = 428, .formulaY = 574},
    .picks = &kPicks,
};

// Every bonus symbol is worth a pick that pays, as far as the eggs go.
int CSlotTovinderBonus::DrawPickCount() {
    // The lower bound is one more than the symbol count, which leaves a last pick that need not
    // pay. Three symbols give 4 to 10 picks; from nine upwards it is always 10, as min keeps the
    // lower bound from passing the upper.
    const int most = kPicks.rules.maxPicks;
    const int least = std::min(g_nBonusWinCount + 1, most);
    return DrawBetween(least, most);
}
