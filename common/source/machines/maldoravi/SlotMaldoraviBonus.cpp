// Five coconuts hang in the palms; a picked one falls to the sand.
#include "machines/maldoravi/SlotMaldoravi.h"

namespace {

// The touch box starts 30 left of x and has a fixed top and height, whatever y is, so it covers
// the whole fall. Coconut(206, 139) gets a box from x 176 to 360 and y 60 to 610, with its value
// at (298, 610), on the bottom edge of the box.
constexpr SPickItem Coconut(int x, int y) {
    return {.at = {x, y}, .box = {x - 30.0f, 60, 184, 550}, .valueAt = SSpot{x + 92, 610}};
}

constexpr SPickItem s_nMX_Coconuts[] = {
    Coconut(30, 142), Coconut(206, 139), Coconut(440, 135), Coconut(632, 139), Coconut(806, 142),
};

// maxPicks equals the number of entries in s_nMX_Coconuts, so the two must change together.
constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 3, .maxPicks = 5},
    .items = s_nMX_Coconuts,
    .body = {.file = "mx_bonus_coconut_idle.plist", .anchor = kTopLeft},
    .idle = eIdle::kLoop,
    .reveal = {.file = "mx_bonus_coconut_fall.plist", .anchor = kTopLeft},
    .values = {.z = 100, .decoyHidesItem = true},
    .marker = {.z = 100},
    .waits = {.collect = 2},
};

constexpr SBonusSounds s_szMX_BonusSounds = {
    .intro = "mx_bonus_intro.ogg",
    .loop = "mx_bonus_music.ogg",
    .pick = "mx_bonus_coconut_fall.ogg",
    .outro = "mx_bonus_outro.ogg",
};

} // namespace

constexpr SBonusInfo g_sMX_Bonus = {
    .gameScene = kScene_MaldoraviGame,
    .scene = CSlotMaldoraviBonus::scene,
    .background = "mx_bonus_background.png",
    .needsArt = true,
    .sounds = s_szMX_BonusSounds,
    .intro = {.kind = eIntro::kFade,
              .art = {.file = "mx_bonus_intro.png", .fit = kFit_Height},
              .fromScale = 0.5f,
              .enter = 0.6f,
              .hold = 1.6f,
              .fade = 0},
    .prompt = {"mx_bonus_choose_prizes.png", {0, 257}, kTopLeft},
    .outro =
        {.art = {"mx_bonus_outro.png", {0, 117}, kTopLeft}, .amountY = 441, .formulaY = 559, .shade = 0, .seconds = 5},
    .picks = &kPicks,
};

// The coconuts stop swaying with the last pick.
void CSlotMaldoraviBonus::StartReveal(SBoardItem& item) {
    CPickBonus::StartReveal(item);
    if (PicksRemain())
        return;
    // The idle animation is set to loop, so it has to be stopped by hand. The loop covers the
    // whole board, because coconuts that were not picked are still moving too.
    for (SBoardItem& coconut : Items())
        coconut.body.Stop();
}
