// Twelve buds in three rows, which open when they are picked.
#include "machines/nantreve/SlotNantreve.h"

namespace {

// Each row has pictures of its own size. The box lies a little to the right of the flower.
constexpr SPickItem Flower(const char* row, int x, int y, float scale) {
    // The box keeps one size in all rows, but the drop to the value follows the scale. Back(342)
    // has a box from x 322 to 414 and y 438 to 554, and its value at y 416 + 60 = 476. A front
    // flower's value lies the full 80 below its top.
    return {.at = {x, y},
            .box = {x - 20.0f, y + 22.0f, 92, 116},
            .scale = scale,
            .name = row,
            .valueAt = SSpot{x, y + static_cast<int>(80 * scale)}};
}

constexpr SPickItem Back(int x) {
    return Flower("back", x, 416, 0.75f);
}

constexpr SPickItem Middle(int x) {
    return Flower("middle", x, 510, 0.8f);
}

constexpr SPickItem Front(int x) {
    return Flower("front", x, 622, 1);
}

// Flowers in a row stand 170 apart, and each row starts 85 further left than the one behind it, so
// the rows are staggered.
constexpr SPickItem kFlowers[] = {
    Back(342),   Back(512),  Back(682),  Middle(257), Middle(427), Middle(597),
    Middle(767), Front(172), Front(342), Front(512),  Front(682),  Front(852),
};

// The pictures are already drawn to the size of their row, so body and reveal use a fixed scale of
// 1. The item's own scale then only matters for placing the value.
constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 5, .maxPicks = 12, .rounds = eAwardRounds::kTwo, .generator = eGenerator::kCombined},
    .items = kFlowers,
    .body = {.file = "nq_bonus_flower_pick_%s.png", .anchor = kTopCentre, .scale = FixedScale(1), .z = 220},
    .reveal = {.file = "nq_bonus_flower_opening_%s.plist", .anchor = kTopCentre, .scale = FixedScale(1)},
    .values = {.z = 300, .decoyHidesItem = true},
    .marker = {.z = 100},
    .waits = {.prompt = 0.8f, .collect = 3},
};

} // namespace

constexpr SBonusInfo g_sNQ_Bonus = {
    .gameScene = kScene_NantreveGame,
    .scene = CSlotNantreveBonus::scene,
    .background = "nq_bonus_background.png",
    .needsArt = true,
    .sounds = {.intro = "nq_bonus_intro.ogg",
               .loop = "nq_bonus_loop.ogg",
               .pick = "nq_bonus_pick.ogg",
               .outro = "nq_bonus_outro.ogg"},
    .intro = {.kind = eIntro::kFade, .art = {"nq_bonus_intro.png", {512, 340}, kTopCentre}, .enter = 1},
    .prompt = {"nq_bonus_pick_message.png", {512, 0}, kTopCentre},
    .outro = {.art = {"nq_bonus_outro.png", {512, 33}, kTopCentre},
              .amountY = 361,
              .formulaY = 488,
              .shade = 0,
              .seconds = 5},
    .picks = &kPicks,
};
