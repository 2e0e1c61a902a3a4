// A maid, a pumpkin and three mice, each of whom a spell makes ready for the ball.
#include "machines/pashmiri/SlotPashmiri.h"

namespace {

constexpr SPickItem kCharacters[] = {
    {.at = {0, 438}, .box = {0, 512, 310, 330}, .name = "pumpkin", .valueAt = SSpot{108, 582}},
    {.at = {242, 484},
     .box = {242, 646, 256, 122},
     .name = "mouse_black",
     .valueAt = SSpot{402, 582},
     .prizeAt = SSpot{292, 484}},
    {.at = {171, 334}, .box = {171, 334, 200, 256}, .name = "pashmiri", .valueAt = SSpot{258, 464}},
    {.at = {538, 468}, .box = {564, 634, 188, 634}, .name = "mouse_white", .valueAt = SSpot{686, 582}},
    {.at = {784, 456}, .box = {818, 606, 206, 134}, .name = "mouse_brown", .valueAt = SSpot{896, 582}},
};

struct SSpell {
    const char* glow;
    const char* result;
    int z; // of the character; the glow and the result lie just above it
};

constexpr SSpell kSpells[std::size(kCharacters)] = {
    {"pz_bonus_pumpkin_glow.png", "pz_bonus_carriage.png", 320},
    {"pz_bonus_mouse_black_glow.png", "pz_bonus_horse_black.png", 330},
    {"pz_bonus_pashmiri_maid_glow.png", "pz_bonus_pashmiri_dress.png", 310},
    {"pz_bonus_mouse_white_glow.png", "pz_bonus_horse_white.png", 340},
    {"pz_bonus_mouse_brown_glow.png", "pz_bonus_horse_brown.png", 350},
};

constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 2, .maxPicks = 5},
    .items = kCharacters,
    .body = {.file = "pz_bonus_%s.plist", .anchor = kTopLeft, .scale = 1.25f},
    .values = {.scale = 0.8f, .decoyHidesItem = true},
};

} // namespace

constexpr SBonusInfo g_sPZ_Bonus = {
    .gameScene = kScene_PashmiriGame,
    .scene = CSlotPashmiriBonus::scene,
    .background = "pz_bonus_background_1.png",
    .needsArt = true,
    .clampsFrameTime = true,
    .sounds = {.intro = "pz_bonus_intro.ogg",
               .loop = "pz_bonus_loop.ogg",
               .pick = "pz_bonus_pick.ogg",
               .outro = "pz_bonus_outro.ogg"},
    .intro = {.art = {"pz_bonus_intro.png"}},
    .prompt = {"pz_bonus_choose.png", {512, 40}, kTopCentre},
    .outro = {.art = {"pz_bonus_outro.png", {512, 117}, kTopCentre},
              .amountY = 462,
              .formulaY = 580,
              .staysToTheEnd = true},
    .picks = &kPicks,
};

// The characters overlap, so each has a depth of its own. A glow stands at the corner of the touch box.
void CSlotPashmiriBonus::BuildItem(SBoardItem& item) {
    const SPickItem& place = *item.place;
    const SSpell& spell = kSpells[item.index];
    SItemLayer body = kPicks.body;
    body.z = spell.z;
    item.body = AddLayer(body, place, place.at);
    item.glow = Keep(AddArt({.file = spell.glow, .at = ItemInBox(place.box).at, .anchor = kTopLeft, .z = spell.z + 1}));
    item.glow.SetOpacity(0);
    item.prize =
        Keep(AddHiddenArt({.file = spell.result, .at = place.PrizeAt(), .anchor = kTopLeft, .z = spell.z + 2}));
}
