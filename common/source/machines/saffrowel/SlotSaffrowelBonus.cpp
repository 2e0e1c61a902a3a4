// Twelve treasures of the court stand in three rows; a picked one fades away.
#include "machines/saffrowel/SlotSaffrowel.h"

namespace {

struct SPicture {
    // Text rather than an int, because it fills the %s of the body's file name: "2" gives
    // sf_bonus_pick2.png.
    const char* number;
    float width;
    float height;
};

constexpr SPicture kPictures[] = {{"1", 134, 156}, {"2", 116, 132}, {"3", 124, 184}, {"4", 124, 134}, {"5", 124, 106}};

// The number counts from 1, so Prize(5, ...) reads kPictures[4], 124 by 106. As kPrizes is
// constexpr, a number outside 1 to 5 stops the build instead of reading past the table.
constexpr SPickItem Prize(int number, float x, float y) {
    const SPicture& picture = kPictures[number - 1];
    return ItemInBox({x, y, picture.width, picture.height}, 1, picture.number);
}

// Tops differ within a row so that pictures of unequal height stand on nearly the same line: in
// the first row 270 + 132 = 402 and 244 + 156 = 400.
constexpr SPickItem kPrizes[] = {
    Prize(2, 284, 270), Prize(1, 447, 244), Prize(2, 619, 270), Prize(4, 23, 393),
    Prize(3, 191, 362), Prize(4, 349, 393), Prize(4, 557, 393), Prize(3, 733, 362),
    Prize(4, 877, 393), Prize(5, 243, 565), Prize(3, 452, 493), Prize(5, 658, 565),
};

// maxPicks matches the twelve entries of kPrizes. The marker's z of 100 puts it behind the
// pictures at 220, so it comes into view as the picked one fades, while the values at 300 lie in
// front.
constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 5, .maxPicks = 12, .rounds = eAwardRounds::kTwo},
    .items = kPrizes,
    .body = {.file = "sf_bonus_pick%s.png", .anchor = kTopLeft, .z = 220},
    .opening = {.kind = eReveal::kFade, .seconds = 0.4f},
    .values = {.z = 300, .decoyHidesItem = true},
    .marker = {.file = "sf_bonus_collect.png", .z = 100},
    .waits = {.collect = 3},
    .promptStart = ePromptStart::kWithBoard,
    .boardBeforeIntro = true,
};

constexpr SBonusSounds s_szSF_BonusSounds = {
    .intro = "sf_bonus_intro.ogg",
    .loop = "sf_bonus_loop.ogg",
    .pick = "sf_bonus_pick.ogg",
    .outro = "sf_bonus_outro.ogg",
};

} // namespace

constexpr SBonusInfo g_sSF_Bonus = {
    .gameScene = kScene_SaffrowelGame,
    .scene = CSlotSaffrowelBonus::scene,
    .background = "sf_bonus_background.png",
    .needsArt = true,
    .bannersBeforehand = true,
    .sounds = s_szSF_BonusSounds,
    .intro = {.art = {"sf_bonus_intro.png", {512, 284}}},
    .prompt = {"sf_bonus_choose_prizes.png", {512, 170}},
    .outro = {.art = {"sf_bonus_outro.png"},
              .amountY = 468,
              .formulaY = 616,
              .shade = 0,
              .seconds = 5,
              .staysToTheEnd = true},
    .picks = &kPicks,
};
