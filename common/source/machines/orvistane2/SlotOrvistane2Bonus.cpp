// Twelve pots in three rows under the rainbow; a picked one brims over with gold.
#include "machines/orvistane2/SlotOrvistane2.h"

namespace {

constexpr SPickItem Pot(float x, float y, float scale) {
    // Cuts the scaled length down to a whole number, so the box never has a fraction: at 0.66, 184
    // gives 121 and 140 gives 92.
    const auto whole = [scale](int length) { return static_cast<float>(static_cast<int>(length * scale)); };
    return ItemInBox({x, y, whole(184), whole(140)}, scale);
}

// Three rows that grow towards the front: three pots at 0.66, four at 0.8 and five at full size.
constexpr SPickItem kPots[] = {
    Pot(239, 447, 0.66f), Pot(447, 447, 0.66f), Pot(650, 447, 0.66f), Pot(122, 521, 0.8f),
    Pot(328, 521, 0.8f),  Pot(532, 521, 0.8f),  Pot(734, 521, 0.8f),  Pot(14, 623, 1),
    Pot(218, 623, 1),     Pot(420, 623, 1),     Pot(623, 623, 1),     Pot(819, 623, 1),
};

// maxPicks equals the number of pots in kPots, so change the two together.
constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 5, .maxPicks = 12, .rounds = eAwardRounds::kTwo},
    .items = kPots,
    .body = {.file = "ow_bonus_pot_empty.png", .anchor = kTopLeft, .z = 220},
    .reveal = {.file = "ow_bonus_pot_anim.plist", .anchor = kTopLeft, .scale = 1.6f},
    .values = {.scale = 1.2f, .z = 300, .decoyHidesItem = true},
    .marker = {.scale = 1.2f, .z = 100},
    .waits = {.collect = 3},
    .promptStart = ePromptStart::kWithBoard,
};

} // namespace

// Holds the address of kPicks, which is a namespace constant and so lasts as long as this record
// does.
constexpr SBonusInfo g_sOW_Bonus = {
    .gameScene = kScene_Orvistane2Game,
    .scene = CSlotOrvistane2Bonus::scene,
    .background = "ow_bonus_background.jpg",
    .needsArt = true,
    .sounds = {.loop = "ow_bonus_loop.ogg", .pick = "ow_bonus_pot_pick.ogg", .outro = "ow_bonus_outro.ogg"},
    .intro = {.hold = 1},
    .prompt = kHousePrompt,
    .outro = kHouseOutro,
    .picks = &kPicks,
};
