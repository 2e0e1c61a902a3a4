// Nine bushes on a canyon's ledges, with a creature hiding in each.
#include "machines/halcyrin/SlotHalcyrin.h"

namespace {

// Describes nine bushes for the shared pick screen, which plays the bonus without added code.
// Besides its touch box, a bush holds one place for its creature and one for the value. Its number
// completes the file names of foliage, glow and creature, so "4" needs hy_bonus_foliage_4.plist,
// hy_bonus_foliage4_glow.png and hy_bonus_vellox4.png.
constexpr SPickItem Bush(const char* number, SDesignRect box, SSpot creature, SSpot value) {
    SPickItem bush = ItemInBox(box, 1, number);
    bush.prizeAt = creature;
    bush.valueAt = value;
    return bush;
}

// Values sit 60 to the right of the creature, but 70 for bushes 4 and 6. Bush 7 also has its value
// 10 higher.
constexpr SPickItem kBushes[] = {
    Bush("1", {164, 512, 200, 256}, {203, 552}, {263, 552}), Bush("2", {545, 568, 306, 200}, {639, 578}, {699, 578}),
    Bush("3", {856, 303, 168, 428}, {874, 410}, {934, 410}), Bush("4", {172, 377, 168, 108}, {204, 382}, {274, 382}),
    Bush("5", {419, 420, 184, 168}, {443, 444}, {503, 444}), Bush("6", {678, 256, 150, 144}, {704, 291}, {774, 291}),
    Bush("7", {1, 39, 112, 144}, {14, 96}, {74, 86}),        Bush("8", {358, 90, 154, 228}, {370, 182}, {430, 182}),
    Bush("9", {867, 53, 140, 116}, {895, 100}, {955, 100}),
};

// Foliage, glow and creature lie at 310, 311 and 312, so the creature comes out in front of its
// bush.
constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 2, .maxPicks = 9},
    .items = kBushes,
    .body = {.file = "hy_bonus_foliage_%s.plist", .anchor = kTopLeft, .z = 310},
    .glow = {.file = "hy_bonus_foliage%s_glow.png", .anchor = kTopLeft, .z = 311, .staysUnderOutro = true},
    .prize = {.file = "hy_bonus_vellox%s.png", .anchor = kTopLeft, .z = 312, .staysUnderOutro = true},
    .values = {.scale = 0.8f, .decoyHidesItem = true},
};

} // namespace

constexpr SBonusInfo g_sHY_Bonus = {
    .gameScene = kScene_HalcyrinGame,
    .scene = CSlotHalcyrinBonus::scene,
    .background = "hy_bonus_background.png",
    .needsArt = true,
    .clampsFrameTime = true,
    .sounds = {.intro = "hy_bonus_intro.ogg",
               .loop = "hy_bonus_loop.ogg",
               .pick = "hy_bonus_pick.ogg",
               .outro = "hy_bonus_outro.ogg"},
    .intro = {.art = {"hy_bonus_intro.png"}},
    .prompt = {"hy_bonus_pick.png", {512, 10}, kTopCentre},
    .outro = {.art = {"hy_bonus_outro.png", {512, 97}, kTopCentre}, .amountY = 486, .formulaY = 630, .seconds = 7},
    .picks = &kPicks,
};
