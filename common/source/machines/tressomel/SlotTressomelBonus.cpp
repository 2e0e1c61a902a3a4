// Fifteen plants in three rows, pulled up one after another.
#include "machines/tressomel/SlotTressomel.h"

namespace {

// The scale goes with the row: 0.66 at y 418, 0.8 at 508 and 1 at 640, so plants lower on the
// screen look nearer. A plant moved to another row needs that row's scale.
constexpr SPickItem Plant(int x, int y, float scale) {
    return ItemAround({x, y}, 140, 110, scale);
}

constexpr SPickItem kPlants[] = {
    Plant(270, 418, 0.66f), Plant(402, 418, 0.66f), Plant(524, 418, 0.66f), Plant(650, 418, 0.66f),
    Plant(770, 418, 0.66f), Plant(186, 508, 0.8f),  Plant(356, 508, 0.8f),  Plant(514, 508, 0.8f),
    Plant(682, 508, 0.8f),  Plant(850, 508, 0.8f),  Plant(72, 640, 1),      Plant(298, 640, 1),
    Plant(520, 640, 1),     Plant(749, 640, 1),     Plant(953, 640, 1),
};

// maxPicks equals the fifteen entries of kPlants, so a plant added or removed changes it as well.
// The idle plant at z 301 lies in front of its reveal at 300, so the reveal shows fully once the
// idle picture is out of the way.
constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 2, .maxPicks = 15},
    .items = kPlants,
    .body = {.file = "tz_bonus_plant_idle.plist", .z = 301, .staysUnderOutro = true},
    .idle = eIdle::kLoop,
    .reveal = {.file = "tz_bonus_plant_outro.plist", .z = 300},
    .opening = {.showsUntilWaking = true},
    .values = {.font = kBlueValueFont, .decoyScale = FixedScale(0.8f)},
    .marker = {.scale = FixedScale(1)},
};

} // namespace

// The address of kPicks can be kept here because kPicks, though private to this file, lives as
// long as the program.
constexpr SBonusInfo g_sTZ_Bonus = {
    .gameScene = kScene_TressomelGame,
    .scene = CSlotTressomelBonus::scene,
    .background = "tz_bonus_background.png",
    .needsArt = true,
    .clampsFrameTime = true,
    .sounds = {.intro = "tz_bonus_intro.ogg",
               .loop = "tz_bonus_loop.ogg",
               .pick = "tz_bonus_pick.ogg",
               .collect = "tz_bonus_collect.ogg",
               .outro = "tz_bonus_outro.ogg"},
    .intro = {.art = {"tz_bonus_intro.png"}},
    .prompt = {"tz_bonus_choose.png", {512, 10}, kTopCentre},
    .outro = {.art = {"tz_bonus_outro.png", {512, 97}, kTopCentre},
              .amountY = 428,
              .formulaY = 574,
              .staysToTheEnd = true},
    .picks = &kPicks,
};
