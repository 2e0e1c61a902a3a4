// Seven treasures glow on two ledges. One must have faded before the next can be taken.
#include "machines/sorrelmay/SlotSorrelmay.h"

namespace {

// ItemInBox has to fill the item first; assigned any earlier, valueAt would be lost when the
// helper's result is stored.
constexpr SPickItem Treasure(const char* number, SDesignRect box, SSpot valueAt) {
    SPickItem item = ItemInBox(box, 1, number);
    item.valueAt = valueAt;
    return item;
}

// A value's x is the middle of its box, 205 + 104 / 2 = 257 for the first. Its y is 300 on the
// upper ledge and 500 on the lower, so the values line up although the boxes differ in height.
// When a box moves, its value has to be moved by hand.
constexpr SPickItem kTreasures[] = {
    Treasure("1", {205, 183, 104, 224}, {257, 300}), Treasure("2", {433, 226, 144, 180}, {505, 300}),
    Treasure("3", {691, 194, 104, 216}, {743, 300}), Treasure("4", {104, 379, 88, 240}, {148, 500}),
    Treasure("5", {303, 445, 144, 180}, {375, 500}), Treasure("6", {554, 440, 168, 188}, {638, 500}),
    Treasure("7", {807, 442, 128, 180}, {871, 500}),
};

// The item's number fills %s in both file names, so "3" needs sy_bonus_treasure_3.png and
// sy_bonus_treasure_3_glow.png. Turning overlaps off makes the next pick wait until the 0.6 second
// fade is over.
constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 3, .maxPicks = 7, .picksFirst = false, .ending = eEnding::kAlways, .decoys = {.step = 25}},
    .items = kTreasures,
    .body = {.file = "sy_bonus_treasure_%s.png", .anchor = kTopLeft, .z = 210},
    .glow = {.file = "sy_bonus_treasure_%s_glow.png", .anchor = kTopLeft, .z = 220},
    .pulse = {.startsWithBoard = true, .freezesAtEnd = true, .restsDuringReveal = true},
    .opening = {.kind = eReveal::kFade, .seconds = 0.6f, .overlaps = false},
    .values = {.logged = true},
    .marker = {.scale = 1.2f},
    .waits = {.startRound = 0.2f, .choose = 0.2f, .prompt = 0.3f, .collect = 1, .congrats = 2},
    .promptStart = ePromptStart::kWithChoosing,
    .boardLeavesEarly = true,
};

} // namespace

// The intro art rests at {0, 0} and comes in from {0, -360}, which is above its place because y
// grows downwards.
constexpr SBonusInfo g_sSY_Bonus = {
    .gameScene = kScene_SorrelmayGame,
    .scene = CSlotSorrelmayBonus::scene,
    .background = "sy_bonus_background.png",
    .sounds = {.intro = "sy_bonus_intro.ogg",
               .loop = "sy_bonus_loop.ogg",
               .pick = "sy_bonus_pick.ogg",
               .collect = "sy_bonus_collect.ogg",
               .outro = "sy_bonus_outro.ogg"},
    .intro = {.art = {"sy_bonus_intro.png", {0, 0}, kTopLeft}, .from = {0, -360}, .playFollowsAtOnce = false},
    .prompt = {"sy_bonus_pick.png", {512, 0}, kTopCentre},
    .outro = {.art = {"sy_bonus_outro.png", {0, 96}, kTopLeft}, .amountY = 482, .formulaY = 628},
    .picks = &kPicks,
};
