// Five cards stand in a row, and spin away when they are picked.
#include "machines/quarrendel/SlotQuarrendel.h"

namespace {

// All cards share one height on the screen and one size, so only the rank and the left edge
// differ. The rank fills the %s in the file name of the body.
constexpr SPickItem Card(const char* rank, float x) {
    return ItemInBox({x, 424, 201, 287}, 1, rank);
}

// The left edges step by 201, the width of a card, so the boxes touch without overlapping: the ace
// spans 10 to 211, where the king begins.
constexpr SPickItem kCards[] = {
    Card("ace", 10), Card("king", 211), Card("queen", 412), Card("jack", 613), Card("ten", 814),
};

// maxPicks matches the five cards, so a player may turn over the whole row at most.
constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 2, .maxPicks = 5},
    .items = kCards,
    .body = {.file = "qj_card_%s.png", .anchor = kTopLeft},
    .reveal = {.file = "qj_card_spin.plist", .anchor = kTopLeft, .z = 301},
    .values = {.z = 100, .decoyHidesItem = true},
    .waits = {.collect = 3},
    .promptStart = ePromptStart::kWithBoard,
    .boardBeforeIntro = true,
    .boardStaysUnderOutro = true,
};

} // namespace

constexpr SBonusInfo g_sQJ_Bonus = {
    .gameScene = kScene_QuarrendelGame,
    .scene = CSlotQuarrendelBonus::scene,
    .background = "qj_bonus_background.jpg",
    .bannersBeforehand = true,
    .sounds = {.loop = "qj_bonus_music.ogg", .pick = "qj_bonus_cardmenselect.ogg", .outro = "qj_bonus_outro.ogg"},
    .intro = {.hold = 1},
    .prompt = kHousePrompt,
    .outro = kHouseOutro,
    .picks = &kPicks,
};
