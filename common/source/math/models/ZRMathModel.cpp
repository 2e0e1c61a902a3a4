// Even a single wild on the first reel pays.
#include "math/MathModelClasses.h"

namespace {

// kWild pays from one symbol on, kPic1 and kPic2 from two, and the rest from three. Two kWild pay
// 30, more than the 25 for three kPic1.
enum eSymbol { kWild = 1, kPic1, kPic2, kPic3, kPic4, kPic5, kPic6, kPic7, kPic8, kBonus, kFreeSpins };

// clang-format off
constexpr sPayEntry kPays[] = {
    Pays(10000, 5, kWild), Pays(1000, 4, kWild),  Pays(500, 5, kPic1),   Pays(500, 5, kPic2),
    Pays(250, 5, kPic3),   Pays(200, 5, kPic4),   Pays(200, 3, kWild),   Pays(150, 5, kPic5),
    Pays(150, 5, kPic6),   Pays(100, 4, kPic1),   Pays(100, 4, kPic2),   Pays(100, 4, kPic3),
    Pays(100, 5, kPic7),   Pays(100, 5, kPic8),   Pays(75, 4, kPic4),    Pays(50, 4, kPic5),
    Pays(30, 4, kPic6),    Pays(30, 2, kWild),    Pays(25, 3, kPic1),    Pays(25, 3, kPic2),
    Pays(25, 4, kPic7),    Pays(20, 3, kPic3),    Pays(20, 4, kPic8),    Pays(15, 3, kPic4),
    Pays(10, 3, kPic5),    Pays(10, 3, kPic6),    Pays(5, 3, kPic7),     Pays(5, 3, kPic8),
    Pays(5, 2, kPic1),     Pays(5, 2, kPic2),     Pays(2, 1, kWild),
    BonusRun(5, kBonus, -1), BonusRun(4, kBonus, -2), BonusRun(3, kBonus, -3),
    Scatter(5, kFreeSpins, {.pay = 50, .spins = 20}, {.pay = 50, .spins = 0}),
    Scatter(4, kFreeSpins, {.pay = 5, .spins = 10}, {.pay = 5, .spins = 0}),
    Scatter(3, kFreeSpins, {.pay = 2, .spins = 5}, {.pay = 2, .spins = 0}),
};
// clang-format on

constexpr sPaytableData kPaytable = Paytable(
    {
        .names = {"WILD", "PIC 1", "PIC 2", "PIC 3", "PIC 4", "PIC 5", "PIC 6", "PIC 7", "PIC 8", "BONUS", "FREESPINS"},
        .wilds = {kWild},
        .bonus = kBonus,
        .scatter = kFreeSpins,
        .helpRows = {kWild, kPic1, kPic2, kPic3, kPic4, kPic5, kPic6, kPic7, kPic8},
    },
    kPays);

// clang-format off
constexpr SJovReelData kStrips = Strips(92, {
    "7A348692B73A968571946839A5867423B87A958169",
    "928B7569A3849567A8395728B49563A8719468573A",
    "A76895478936158A2964579B8A9731896479582",
    "B94568A973286147A98536B7829561849A7635982A7",
    "5A8679B82A674918A5976328496758A96784913",
});
// clang-format on

constexpr SJovReelData kReelTables[] = {
    Retuned(kStrips, 90, {{1, 40, kPic7}, {3, 3, kPic1}}),
    Retuned(kStrips, 91, {{0, 2, kPic1}}),
    kStrips,
    Retuned(kStrips, 93, {{0, 15, kPic2}, {2, 2, kPic4}}),
    Retuned(kStrips, 94, {{1, 23, kPic2}, {3, 2, kPic2}}),
    Retuned(kStrips, 95, {{1, 2, kPic2}, {2, 3, kPic2}, {3, 10, kPic4}}),
    Retuned(kStrips, 96, {{0, 14, kPic2}, {1, 2, kPic2}, {2, 1, kPic4}}),
};

// The weights add up to 86. The likeliest values are 200 and 225 with 12 each, and the average is
// about 204.
constexpr SBonusLevel kAwards = {
    .chance = 100,
    .values = {100, 120, 125, 150, 175, 200, 225, 250, 500, 750, 1000},
    .weights = {7, 8, 11, 10, 11, 12, 12, 10, 2, 2, 1},
};
// The one list of awards serves all three counts: five symbols give 300 to 3000 where three give
// 100 to 1000.
constexpr SBonusTable kBonuses[] = {
    {.symbols = 3, .first = kAwards},
    {.symbols = 4, .first = kAwards.Times(2)},
    {.symbols = 5, .first = kAwards.Times(3)},
};

constexpr JovPerReel kFirstFiveOfAKind[] = {
    {20, 1, 7, 38, 22}, {14, 17, 3, 18, 23}, {2, 0, 1, 22, 13}, {33, 1, 1, 38, 34}, {36, 36, 24, 38, 32},
};
// The first row shows 9, kPic8, just below the stop on the first three reels and 6 on the fourth.
// The run ends there, and three kPic8 pay 5.
constexpr JovPerReel kFreeSpinWins[] = {
    {22, 25, 30, 34, 26},
    {26, 37, 30, 33, 22},
    {10, 10, 2, 30, 18},
    {14, 16, 1, 29, 22},
};
// The strips have 42, 42, 39, 43 and 39 stops. Counting from 0, the last column may go no higher
// than 38, though 42 is still good in the fourth.
constexpr JovPerReel kAlwaysWins[] = {
    {3, 30, 2, 23, 2},
    {9, 4, 21, 9, 21},
    {3, 26, 16, 10, 23},
    {25, 4, 34, 10, 8},
};

// offeredAt92 belongs to the decks, not to the reel tables: kReelTables holds the strips for 92
// all the same. freespinMultiplier is left at its default.
constexpr SMathModelDescription kModel = {
    .code = "ZR",
    .paytable = kPaytable,
    .reelTables = kReelTables,
    .bonuses = kBonuses,
    .decks = {.firstFiveOfAKind = kFirstFiveOfAKind,
              .freeSpinWins = kFreeSpinWins,
              .alwaysWins = kAlwaysWins,
              .offeredAt92 = false},
};

} // namespace

CZRMathModel::CZRMathModel() : CDescribedMathModel(kModel) {}
