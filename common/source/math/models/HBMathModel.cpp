// The bonus may draw a second award from the same table.
#include "math/MathModelClasses.h"

namespace {

// kBonus is A and kFreeSpins is B in kStrips. kPays has no WithWild entries, so a wild does not
// raise a line's pay: five kPic1 are listed at 2500 only.
enum eSymbol { kWild = 1, kPic1, kPic2, kPic3, kPic4, kPic5, kPic6, kPic7, kPic8, kBonus, kFreeSpins };

// clang-format off
constexpr sPayEntry kPays[] = {
    Pays(10000, 5, kWild), Pays(2500, 5, kPic1),  Pays(1000, 5, kPic2),  Pays(1000, 4, kWild),
    Pays(500, 5, kPic3),   Pays(250, 4, kPic1),   Pays(200, 5, kPic4),   Pays(150, 5, kPic5),
    Pays(150, 4, kPic2),   Pays(125, 5, kPic6),   Pays(125, 4, kPic3),   Pays(100, 5, kPic7),
    Pays(100, 3, kWild),   Pays(75, 5, kPic8),    Pays(75, 4, kPic4),    Pays(50, 4, kPic5),
    Pays(50, 3, kPic1),    Pays(30, 4, kPic6),    Pays(25, 4, kPic7),    Pays(25, 3, kPic2),
    Pays(20, 4, kPic8),    Pays(20, 3, kPic3),    Pays(15, 3, kPic4),    Pays(15, 3, kPic5),
    Pays(10, 3, kPic6),    Pays(10, 3, kPic7),    Pays(10, 2, kWild),    Pays(5, 3, kPic8),
    Pays(5, 2, kPic1),
    BonusRun(5, kBonus, -1), BonusRun(4, kBonus, -2), BonusRun(3, kBonus, -3),
    Scatter(5, kFreeSpins, {.pay = 25, .spins = 15}, {.pay = 25, .spins = 0}),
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
    "8691457289634B7896A5184397A86B5297A8634957A",
    "1978A4957B692784917568A3749867259846A975836",
    "37169824597A683B95471869A528739B648975A6849",
    "84693A58694B7815A9674328967A489563B789A6257",
    "96B5794836A9781569287A3495B86A974359867A248",
});
// clang-format on

constexpr SJovReelData kReelTables[] = {
    Retuned(kStrips, 90, {{1, 5, kPic6}, {1, 21, kPic6}, {1, 34, kPic6}}),
    Retuned(kStrips, 91, {{1, 5, kPic6}, {4, 6, kPic4}}),
    kStrips,
    Retuned(kStrips, 93, {{1, 1, kPic3}, {3, 12, kPic5}}),
    Retuned(kStrips, 94, {{1, 1, kPic1}, {4, 3, kPic3}}),
    Retuned(kStrips, 95, {{1, 1, kPic1}, {1, 20, kPic1}}),
    Retuned(kStrips, 96, {{0, 19, kPic1}, {1, 1, kPic1}}),
};

// The weights sum to 72: 125 has 15 shares, 1000 has one, and the average award is about 227.
constexpr SBonusLevel kAwards = {
    .chance = 5776,
    .values = {125, 150, 175, 200, 250, 275, 300, 350, 400, 500, 1000},
    .weights = {15, 11, 10, 8, 7, 6, 5, 4, 3, 2, 1},
};
// Each level carries its own values, so both must be scaled alike; WithChance changes only the
// chance. With four symbols either level gives 250 to 2000, with five 375 to 3000.
constexpr SBonusTable kBonuses[] = {
    {.symbols = 3, .first = kAwards, .second = kAwards.WithChance(4019)},
    {.symbols = 4, .first = kAwards.Times(2), .second = kAwards.Times(2).WithChance(4019)},
    {.symbols = 5, .first = kAwards.Times(3), .second = kAwards.Times(3).WithChance(4019)},
};

// Five kPic7, digit 8, in the middle, top and bottom rows, then in a V and an inverted V. In the
// first entry, stop 14 of reel 0 shows 7, 8, 9, which puts the 8 in the middle.
constexpr JovPerReel kFirstFiveOfAKind[] = {
    {14, 2, 33, 28, 18}, {8, 33, 40, 0, 7}, {41, 31, 32, 21, 40}, {15, 39, 25, 22, 42}, {13, 20, 34, 22, 11},
};
// Three kPic8 in the middle pay 5, three kPic7 on top 10, four kPic8 at the bottom 20 and four
// kPic7 along the V 25.
constexpr JovPerReel kFreeSpinWins[] = {
    {23, 5, 8, 39, 11},
    {8, 40, 40, 20, 29},
    {0, 14, 28, 22, 7},
    {35, 32, 32, 42, 40},
};
// Four kPic7 in the middle pay 25, three kPic6 on top 10, four kPic5 at the bottom 50 and three
// kPic4 falling from top to bottom 15.
constexpr JovPerReel kAlwaysWins[] = {
    {14, 32, 12, 42, 34},
    {14, 18, 36, 21, 16},
    {8, 18, 30, 16, 36},
    {30, 38, 23, 17, 30},
};

// The decks land alike at 92 and 94 because the stops that differ, 1 on reel 1 and 3 on reel 4,
// fall outside their windows. Moving a strip change into a window could break a scripted win.
constexpr SMathModelDescription kModel = {
    .code = "HB",
    .paytable = kPaytable,
    .reelTables = kReelTables,
    .bonuses = kBonuses,
    .decks = {kFirstFiveOfAKind, kFreeSpinWins, kAlwaysWins},
};

} // namespace

// The unnamed namespace lets each model file use the same names, kModel among them, without a
// clash.
CHBMathModel::CHBMathModel() : CDescribedMathModel(kModel) {}
