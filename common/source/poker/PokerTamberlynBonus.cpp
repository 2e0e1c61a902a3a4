// Twelve prizes of five shapes, which fade away to show what they hold.
#include "poker/PokerTamberlyn.h"

namespace {

// A total is in line bets, and its chance is its weight out of kTotalWeight.
struct SWeightedTotal {
    int total;
    int weight;
};

constexpr SWeightedTotal kTotals[] = {{500, 100}, {600, 85}, {700, 70}, {800, 60}, {900, 50}, {1000, 30}, {2000, 20}};
// Has to equal the sum of the weights above: 100 + 85 + 70 + 60 + 50 + 30 + 20. If it were larger,
// DrawTotal could walk past the end of the table. By these weights the average total is about 754.
constexpr int kTotalWeight = 415;

// Pictures count from 1, as in their names, and each has its own size. Since kPrizes is constexpr,
// a number outside 1 to 5 does not compile.
constexpr SPickItem Prize(int picture, float x, float y) {
    constexpr struct {
        const char* name;
        float width, height;
    } kPictures[] = {{"1", 134, 156}, {"2", 116, 132}, {"3", 124, 184}, {"4", 124, 134}, {"5", 124, 106}};
    const auto [name, width, height] = kPictures[picture - 1];
    return ItemInBox({x, y, width, height}, 1, name);
}

// Positions are the top left corners of the prizes' boxes, to match the anchor in kPicks. Twelve
// entries stand here, the same number as maxPicks.
constexpr SPickItem kPrizes[] = {
    Prize(2, 284, 270), Prize(1, 447, 244), Prize(2, 619, 270), Prize(4, 23, 393),
    Prize(3, 191, 362), Prize(4, 349, 393), Prize(4, 557, 393), Prize(3, 733, 362),
    Prize(4, 877, 393), Prize(5, 243, 565), Prize(3, 452, 493), Prize(5, 658, 565),
};

constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 5, .maxPicks = 12},
    .items = kPrizes,
    .body = {.file = "tb_bonus_pick%s.png", .anchor = kTopLeft, .z = 220},
    .opening = {.kind = eReveal::kFade, .seconds = 0.4f},
    .values = {.z = 300, .decoyHidesItem = true},
    .marker = {.file = "tb_bonus_collect.png", .z = 100},
    .waits = {.collect = 3},
    .promptStart = ePromptStart::kWithBoard,
    .boardBeforeIntro = true,
};

constexpr SBonusSounds s_szTB_BonusSounds = {
    .intro = "tb_bonus_intro.ogg",
    .loop = "tb_bonus_loop.ogg",
    .pick = "tb_bonus_pick.ogg",
    .outro = "tb_bonus_outro.ogg",
};

} // namespace

// The game's description points to this object, and this one points to kPicks, so all of them need
// to last as long as the program, as they do at namespace scope.
constexpr SBonusInfo g_sTB_Bonus = {
    .gameScene = kScene_TamberlynGame,
    .scene = CPokerTamberlynBonus::scene,
    .background = "tb_bonus_background.png",
    .needsArt = true,
    .bannersBeforehand = true,
    .sounds = s_szTB_BonusSounds,
    .intro = {.art = {"tb_bonus_intro.png", {512, 284}}},
    .prompt = {"tb_bonus_choose_prizes.png", {512, 170}},
    .outro = {.art = {"tb_bonus_outro.png"},
              .amountY = 468,
              .formulaY = 616,
              .shade = 0,
              .seconds = 5,
              .staysToTheEnd = true},
    .picks = &kPicks,
};

int CPokerTamberlynBonus::DrawTotal() {
    const SWeightedTotal* drawn = kTotals;
    // Takes off one weight after another until the rest falls within the current one. A draw of
    // 200 leaves 100, then 15, which is below 70, so the total is 700.
    for (int rest = DrawBelow(kTotalWeight); rest >= drawn->weight; ++drawn)
        rest -= drawn->weight;
    return drawn->total;
}
