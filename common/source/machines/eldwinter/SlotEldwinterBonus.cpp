// Eight cards lie on a fortune teller's table. A picked one turns over and stays.
#include "machines/eldwinter/SlotEldwinter.h"

namespace {

// The corner places the picture and the box is given apart from it, as the two lie far from each
// other: card 1 has its corner at 110, 330 and its box at 196, 475.
constexpr SPickItem Card(const char* number, SSpot corner, SSpot valueAt, SDesignRect box) {
    return {.at = corner, .box = box, .name = number, .valueAt = valueAt};
}

constexpr SPickItem kCards[] = {
    Card("1", {110, 330}, {271, 519}, {196, 475, 143, 81}),  Card("2", {277, 330}, {436, 519}, {367, 475, 129, 84}),
    Card("3", {435, 330}, {593, 518}, {531, 475, 128, 79}),  Card("4", {595, 330}, {756, 516}, {684, 475, 146, 79}),
    Card("5", {57, 442}, {217, 620}, {121, 570, 183, 114}),  Card("6", {260, 442}, {421, 622}, {336, 570, 153, 112}),
    Card("7", {449, 442}, {608, 621}, {536, 570, 153, 111}), Card("8", {649, 442}, {807, 618}, {726, 570, 180, 112}),
};

// The item's name fills the %s of the file, so card 3 uses ew_bonus_card_3.plist. Values and
// markers are drawn at z 300, over the cards at 200. The limit of eight picks equals the number of
// cards.
constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 3, .maxPicks = 8},
    .items = kCards,
    .body =
        {.file = "ew_bonus_card_%s.plist", .anchor = kTopLeft, .z = 200, .leaves = eLeaves::kNever, .fit = kFit_Common},
    .values = {.z = 300, .decoyHidesItem = true},
    .marker = {.z = 300},
    .waits = {.choose = 0, .collect = 2},
    .promptStart = ePromptStart::kWithIntro,
    .promptStays = true,
    .boardBeforeIntro = true,
    .boardStaysUnderOutro = true,
};

} // namespace

// No intro picture is named, just a hold of one second, and the board is already laid out behind
// it.
constexpr SBonusInfo g_sEW_Bonus = {
    .gameScene = kScene_EldwinterGame,
    .scene = CSlotEldwinterBonus::scene,
    .background = "ew_bonus_background.jpg",
    .needsArt = true,
    .bannersBeforehand = true,
    .sounds = {.loop = "ew_bonus_loop.ogg", .pick = "ew_bonus_pick_card.ogg", .outro = "ew_bonus_outro.ogg"},
    .intro = {.hold = 1},
    .prompt = {"ew_bonus_choose.png", {62, 0}, kTopLeft},
    .outro = kHouseOutro,
    .picks = &kPicks,
};
