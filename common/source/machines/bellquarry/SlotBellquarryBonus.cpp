// Nine beach balls on the sand and nine snowmen in the snow, popped one after another.
#include "machines/bellquarry/SlotBellquarry.h"

namespace {

constexpr float kBoxSide = 256;

constexpr SPickItem Ball(int x, int y, float scale) {
    return ItemAround({x, y}, kBoxSide, kBoxSide, scale, "beach_ball");
}

constexpr SPickItem Snowman(int x, int y, float scale) {
    return ItemAround({x, y}, kBoxSide, kBoxSide, scale, "snowman");
}

// ShowDecoy also reads this table by order of picking, from 0 to 17, so it needs an entry for each
// order. The decoy of order 9 takes 0.6 from Snowman(607, 348) even when it lies on Ball(97, 669),
// whose own scale is 1.
constexpr SPickItem kItems[] = {
    Ball(83, 348, 0.6f),     Ball(251, 348, 0.6f),    Ball(419, 348, 0.6f),    Ball(89, 489, 0.8f),
    Ball(252, 489, 0.8f),    Ball(416, 489, 0.8f),    Ball(97, 669, 1),        Ball(252, 669, 1),
    Ball(408, 669, 1),       Snowman(607, 348, 0.6f), Snowman(775, 348, 0.6f), Snowman(943, 348, 0.6f),
    Snowman(613, 489, 0.8f), Snowman(776, 489, 0.8f), Snowman(940, 489, 0.8f), Snowman(621, 669, 1),
    Snowman(776, 669, 1),    Snowman(932, 669, 1),
};

// The ending always takes the last pick, so 3 picks mean two values and the marker. A tiny total
// gives up two more picks: 5 units for 8 picks become 5 - 2 = 3 picks, two of them paying. When
// all pieces are equal, the span of 10 still puts decoys at the piece, the piece plus 5 or the
// piece plus 10.
constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 3,
              .maxPicks = 18,
              .picksFirst = false,
              .timesLines = true,
              .ending = eEnding::kAlways,
              .tinyTotalSpare = 2,
              .decoys = {.leastSpan = 10}},
    .items = kItems,
    .body = {.file = "blq_bonus_%s_loop.plist", .z = 301},
    .idle = eIdle::kLoop,
    .reveal = {.file = "blq_bonus_%s_outro.plist"},
    .opening = {.showsUntilWaking = true},
    .values = {.font = kBlueValueFont, .logged = true},
    .marker = {.scale = FixedScale(1)},
    .waits = {.startRound = 0.2f},
};

constexpr SBonusSounds s_szBLQ_BonusSounds = {
    .intro = "blq_bonus_intro.ogg",
    .loop = "blq_bonus_loop.ogg",
    .pick = "blq_bonus_pick.ogg",
    .collect = "blq_bonus_collect.ogg",
    .outro = "blq_bonus_outro.ogg",
};

} // namespace

constexpr SBonusInfo g_sBLQ_Bonus = {
    .gameScene = kScene_BellquarryGame,
    .scene = CSlotBellquarryBonus::scene,
    .background = "blq_bonus_background.png",
    .clampsFrameTime = true,
    .sounds = s_szBLQ_BonusSounds,
    .intro = {.art = {"blq_bonus_intro.png"}, .playFollowsAtOnce = false},
    .prompt = {"blq_bonus_choose.png", {512, 10}, kTopCentre},
    .outro = {.art = {"blq_bonus_outro.png", {512, 97}, kTopCentre}, .amountY = 440, .formulaY = 584},
    .picks = &kPicks,
};

// The k-th value, as a decoy, has the size of the k-th item, whichever item it lies on.
void CSlotBellquarryBonus::ShowDecoy(SBoardItem& item) {
    // The base call comes first, so that the scale set after it is the one that stays.
    CPickBonus::ShowDecoy(item);
    ValueLabel(item).SetScale(kItems[item.order].scale);
}
