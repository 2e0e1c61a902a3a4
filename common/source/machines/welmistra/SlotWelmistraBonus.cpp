// Six houses under blinking covers. A picked one fades away.
#include "machines/welmistra/SlotWelmistra.h"

namespace {

// The box is 256 by 256 whatever the scale, so a house drawn at 0.9 has as large a box as one at
// 1.25. The name fits the %s in the cover's file name.
constexpr SPickItem House(const char* name, int x, int y, float scale) {
    return {.at = {x, y}, .box = BoxAround({x, y}, 256, 256), .scale = scale, .name = name};
}

// Keep the two houses of a kind side by side and the kinds in the order of kHousePictures, since
// the picture is found from the index alone.
constexpr SPickItem kHouses[] = {
    House("brickhouse", 890, 380, 0.9f),  House("brickhouse", 420, 426, 1.1f), House("stickhouse", 172, 472, 1.1f),
    House("stickhouse", 840, 580, 1.25f), House("strawhouse", 656, 394, 0.9f), House("strawhouse", 434, 628, 1.25f),
};

// Symbols of the reels, each for two neighbours in kHouses.
constexpr const char* kHousePictures[] = {"wm_sym_6_brickhouse.png", "wm_sym_7_stickhouse.png",
                                          "wm_sym_8_strawhouse.png"};

// maxPicks matches the six entries of kHouses, so change both together. The covers' z of 210 puts
// them over the pictures, which BuildItem adds at 200.
constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 4,
              .maxPicks = 6,
              .picksFirst = false,
              .ending = eEnding::kAlways,
              .decoys = {.step = 25},
              .generator = eGenerator::kCombined},
    .items = kHouses,
    .glow = {.file = "wm_bonus_cover_%s.png", .z = 210},
    .pulse = {.from = 255, .to = 64, .seconds = 1, .startsWithBoard = true, .freezesAtEnd = true},
    .opening = {.kind = eReveal::kFade, .seconds = 0.5f, .pause = 0.5f},
    .values = {.decoyScale = FixedScale(1), .logged = true},
    .waits = {.choose = 0.2f, .prompt = 0.3f, .collect = 1, .congrats = 2},
    .boardLeavesEarly = true,
};

} // namespace

// The intro art starts at y -152 and has its place at y 220, 372 units further down. kPicks has
// static storage, so its address can stand in a constexpr record.
constexpr SBonusInfo g_sWM_Bonus = {
    .gameScene = kScene_WelmistraGame,
    .scene = CSlotWelmistraBonus::scene,
    .background = "wm_bonus_background.png",
    .sounds = {.intro = "wm_bonus_intro.ogg",
               .loop = "wm_bonus_loop.ogg",
               .pick = "wm_bonus_pick.ogg",
               .collect = "wm_bonus_collect.ogg",
               .outro = "wm_bonus_outro.ogg"},
    .intro = {.art = {"wm_bonus_intro.png", {512, 220}, kTopCentre, 1.28f},
              .from = {512, -152},
              .enter = 1,
              .playFollowsAtOnce = false},
    .prompt = {.file = "wm_bonus_select.png", .at = {512, 140}, .scale = 1.5f},
    .outro = {.art = {"wm_bonus_outro.png"}, .amountY = 416},
    .picks = &kPicks,
};

void CSlotWelmistraBonus::BuildItem(SBoardItem& item) {
    // The base does its part first, and the body is then set on the same item, because kPicks
    // names no body.
    CPickBonus::BuildItem(item);
    // Halving the index turns 0 to 5 into 0 to 2: house 3 gives 1, the stick house. A seventh
    // house would read past the end of kHousePictures.
    item.body = AddLayer({.file = kHousePictures[item.index / 2], .z = 200}, *item.place, item.place->at);
}
