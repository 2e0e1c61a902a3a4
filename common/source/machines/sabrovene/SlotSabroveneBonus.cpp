// Five ropes lie coiled side by side; a picked one climbs into the air.
#include "machines/sabrovene/SlotSabrovene.h"

namespace {

// The casts are needed because braces refuse to narrow an int parameter to float. A picked rope
// keeps its x but its top left corner moves up by 572 - 271 = 301, to make room for the climb.
constexpr SPickItem Rope(int x) {
    return {.at = {x, 572}, .box = {static_cast<float>(x), 572, 233, 118}, .revealAt = SSpot{x, 271}};
}

constexpr SPickItem kRopes[] = {Rope(0), Rope(199), Rope(397), Rope(595), Rope(794)};

// maxPicks equals the number of entries in kRopes, so the two have to change together.
constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 3, .maxPicks = 5},
    .items = kRopes,
    .body = {.file = "sb_bonus_rope.png", .anchor = kTopLeft, .leaves = eLeaves::kWhenRevealed},
    .reveal = {.file = "sb_bonus_rope.plist", .anchor = kTopLeft, .scale = 1.25f, .z = 301},
    .values = {.decoyHidesItem = true},
    .waits = {.collect = 3},
    .promptStart = ePromptStart::kWithBoard,
    .boardBeforeIntro = true,
    .boardStaysUnderOutro = true,
};

// No intro or collect sound is named, so those two fields keep their defaults.
constexpr SBonusSounds s_szSB_BonusSounds = {
    .loop = "sb_bonus_music.ogg",
    .pick = "sb_bonus_rope_select.ogg",
    .outro = "sb_bonus_outro.ogg",
};

} // namespace

// The scene function belongs to a type that takes this very object as its template argument. The
// extern declaration in the header is what lets the two refer to each other.
constexpr SBonusInfo g_sSB_Bonus = {
    .gameScene = kScene_SabroveneGame,
    .scene = CSlotSabroveneBonus::scene,
    .background = "sb_bonus_background.jpg",
    .bannersBeforehand = true,
    .sounds = s_szSB_BonusSounds,
    .intro = {.hold = 1},
    .prompt = kHousePrompt,
    .outro = kHouseOutro,
    .picks = &kPicks,
};
