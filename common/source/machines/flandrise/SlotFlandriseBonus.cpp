// Six pets wait in the garden, each before a blinking halo. They are the symbols of the reels.
#include "machines/flandrise/SlotFlandrise.h"

namespace {

// Describes the pet-picking bonus in data for the shared pick screen. A pet's name completes two
// file names, that of its symbol and that of its halo: "parrot" gives fl_sym_parrot.plist and
// fl_bonus_parrot.png. A new pet therefore needs both files under the same name.
constexpr SPickItem Pet(const char* name, int x, int y) {
    return ItemAround({x, y}, 256, 256, 1, name);
}

constexpr SPickItem kPets[] = {
    Pet("parrot", 292, 188), Pet("cat", 430, 366),    Pet("dog", 172, 472),
    Pet("fish", 840, 650),   Pet("rabbit", 656, 442), Pet("turtle", 434, 668),
};

// A round has four to six picks, and six is the number of pets. The halo lies at 200, behind the
// pet at 210, and its pulse runs between 255 and 128, so it dims to about half without vanishing.
constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 4,
              .maxPicks = 6,
              .picksFirst = false,
              .ending = eEnding::kAlways,
              .decoys = {.step = 25},
              .generator = eGenerator::kCombined},
    .items = kPets,
    .body = {.file = "fl_sym_%s.plist", .scale = 1.25f, .z = 210},
    .glow = {.file = "fl_bonus_%s.png", .z = 200},
    .pulse = {.from = 255, .to = 128, .seconds = 0.5f, .startsWithBoard = true, .freezesAtEnd = true},
    .values = {.logged = true},
    .marker = {.scale = 1.2f},
    .waits = {.choose = 0.2f, .prompt = 0.3f, .collect = 1, .congrats = 2},
    .boardLeavesEarly = true,
};

} // namespace

constexpr SBonusInfo g_sFL_Bonus = {
    .gameScene = kScene_FlandriseGame,
    .scene = CSlotFlandriseBonus::scene,
    .background = "fl_bonus_background.png",
    .sounds = {.intro = "fl_bonus_intro.ogg",
               .loop = "fl_bonus_loop.ogg",
               .pick = "fl_bonus_pick.ogg",
               .collect = "fl_bonus_collect.ogg",
               .outro = "fl_bonus_outro.ogg"},
    .intro = {.art = {"fl_bonus_intro.png", {512, 360}, kTopCentre},
              .from = {512, -152},
              .enter = 1,
              .playFollowsAtOnce = false},
    .prompt = {"fl_bonus_select.png", {512, 42}},
    .outro = {.art = {"fl_bonus_outro.png"}},
    .picks = &kPicks,
};
