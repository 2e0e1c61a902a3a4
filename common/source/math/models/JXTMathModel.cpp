// A wild in the line doubles its pay; the bonus draws a multiplier too.
#include "math/MathModelClasses.h"

namespace {

// The strips write kPic09 as A, kPic10 as B, kPic11 as C, kBonus as D and kFreeSpins as E.
// Paytable numbers the four feature symbols 15 to 18, right after these, so adding a symbol here
// moves them too.
enum eSymbol {
    // Has no WithWild entries: a line of wilds pays its plain amount, 1000 for four or 10 for two.
    kWild = 1,
    kPic01,
    kPic02,
    kPic03,
    kPic04,
    kPic05,
    kPic06,
    kPic07,
    kPic08,
    kPic09,
    kPic10,
    kPic11,
    kBonus,
    kFreeSpins
};

// clang-format off
constexpr sPayEntry kPays[] = {
    Pays(15000, 5, kWild),     WithWild(1500, 5, kPic01), WithWild(1000, 5, kPic02), Pays(1000, 4, kWild),
    Pays(750, 5, kPic01),      WithWild(600, 5, kPic03),  Pays(500, 5, kPic02),      WithWild(500, 4, kPic01),
    WithWild(500, 5, kPic04),  WithWild(400, 5, kPic05),  Pays(300, 5, kPic03),      WithWild(300, 4, kPic02),
    Pays(250, 5, kPic04),      Pays(250, 4, kPic01),      Pays(200, 5, kPic05),      WithWild(200, 4, kPic03),
    WithWild(200, 5, kPic06),  WithWild(180, 5, kPic07),  WithWild(160, 5, kPic08),  Pays(150, 4, kPic02),
    WithWild(150, 4, kPic04),  WithWild(140, 5, kPic09),  WithWild(120, 5, kPic10),  Pays(100, 5, kPic06),
    Pays(100, 4, kPic03),      WithWild(100, 3, kPic01),  WithWild(100, 4, kPic05),  WithWild(100, 5, kPic11),
    Pays(100, 3, kWild),       Pays(90, 5, kPic07),       Pays(80, 5, kPic08),       WithWild(80, 3, kPic02),
    WithWild(80, 4, kPic06),   Pays(75, 4, kPic04),       Pays(70, 5, kPic09),       Pays(60, 5, kPic10),
    WithWild(60, 3, kPic03),   WithWild(60, 4, kPic07),   Pays(50, 5, kPic11),       Pays(50, 4, kPic05),
    Pays(50, 3, kPic01),       WithWild(50, 3, kPic04),   WithWild(50, 4, kPic08),   Pays(40, 4, kPic06),
    Pays(40, 3, kPic02),       WithWild(40, 3, kPic05),   WithWild(40, 4, kPic09),   Pays(30, 4, kPic07),
    Pays(30, 3, kPic03),       WithWild(30, 3, kPic06),   WithWild(30, 4, kPic10),   Pays(25, 4, kPic08),
    Pays(25, 3, kPic04),       WithWild(24, 3, kPic07),   Pays(20, 4, kPic09),       Pays(20, 3, kPic05),
    WithWild(20, 3, kPic08),   WithWild(20, 4, kPic11),   WithWild(16, 3, kPic09),   Pays(15, 3, kPic06),
    Pays(15, 4, kPic10),       Pays(12, 3, kPic07),       Pays(10, 4, kPic11),       Pays(10, 3, kPic08),
    WithWild(10, 3, kPic10),   Pays(10, 2, kWild),        Pays(8, 3, kPic09),        Pays(5, 3, kPic10),
    WithWild(4, 3, kPic11),    WithWild(4, 2, kPic01),    WithWild(4, 2, kPic02),    Pays(2, 3, kPic11),
    Pays(2, 2, kPic01),        Pays(2, 2, kPic02),
    BonusRun(5, kBonus, -1),   BonusRun(4, kBonus, -2),   BonusRun(3, kBonus, -3),
    Scatter(5, kFreeSpins, {.pay = 100, .spins = 15}, {.pay = 100, .spins = 0}),
    Scatter(4, kFreeSpins, {.pay = 20, .spins = 10}, {.pay = 20, .spins = 0}),
    Scatter(3, kFreeSpins, {.pay = 5, .spins = 5}, {.pay = 5, .spins = 0}),
};
// clang-format on

constexpr sPaytableData kPaytable = Paytable(
    {
        .names = {"WILD", "PIC 01", "PIC 02", "PIC 03", "PIC 04", "PIC 05", "PIC 06", "PIC 07", "PIC 08", "PIC 09",
                  "PIC 10", "PIC 11", "BONUS", "FREESPINS"},
        .wilds = {kWild},
        .bonus = kBonus,
        .scatter = kFreeSpins,
        .helpRows = {kWild, kPic01, kPic02, kPic03, kPic04, kPic05, kPic06, kPic07, kPic08, kPic09, kPic10, kPic11},
    },
    kPays);

// clang-format off
constexpr SJovReelData kStrips = Strips(92, {
    "9EBCA78D6B51CA9B3CDA729C64BA8C957CBDAC864C",
    "B4C59EB68CA792C38DA1CB794C5B6E89AC72DB815A6B7C98A",
    "CB3789A5C64DB18C9A2B5CE736B9AC48DB1C79AB8C5D6A",
    "E96B7DC5A498C1BA279CBE8564BA3C98B7D5A4C69B271C83A",
    "D9A2B863CAB71598CDB64AC9B73DAC58BE69CDA4B18C57",
});
// clang-format on

constexpr SJovReelData kReelTables[] = {
    Retuned(kStrips, 90, {{0, 8, kPic11}, {0, 20, kPic11}, {1, 3, kPic06}, {3, 12, kPic06}, {3, 29, kPic06}}),
    Retuned(kStrips, 91, {{0, 8, kPic11}, {0, 20, kPic11}}),
    kStrips,
    Retuned(kStrips, 93, {{0, 8, kPic01}, {3, 14, kPic05}}),
    Retuned(kStrips, 94, {{0, 33, kPic01}, {1, 2, kPic05}}),
    Retuned(kStrips, 95, {{0, 3, kPic01}, {0, 13, kPic01}}),
    Retuned(kStrips, 96, {{0, 3, kPic01}, {0, 5, kPic02}, {0, 12, kPic01}}),
};

// Each symbol count has its own values, because they do not grow by one common factor. Three
// symbols average 15150 / 20 = 757.5, four 922.5, and five, whose eight weights are equal, 2212.5.
// The multiplier averages 18 / 7, about 2.57, and 2.75 with five symbols, where 4 weighs 2 instead
// of 1. With no .second its chance stays 0, so AddBonus passes one level.
constexpr SBonusTable kBonuses[] = {
    {
        .symbols = 3,
        .first = {.chance = 100,
                  .values = {50, 100, 250, 400, 500, 1000, 2000, 5000},
                  .weights = {1, 4, 4, 3, 3, 2, 2, 1}},
        .multiplier = {.chance = 100, .values = {2, 3, 4}, .weights = {4, 2, 1}},
    },
    {
        .symbols = 4,
        .first = {.chance = 100,
                  .values = {100, 250, 400, 500, 750, 1000, 2500, 5000},
                  .weights = {1, 4, 4, 3, 3, 2, 2, 1}},
        .multiplier = {.chance = 100, .values = {2, 3, 4}, .weights = {4, 2, 1}},
    },
    {
        .symbols = 5,
        .first = {.chance = 100,
                  .values = {200, 250, 500, 750, 1000, 2500, 5000, 7500},
                  .weights = {1, 1, 1, 1, 1, 1, 1, 1}},
        .multiplier = {.chance = 100, .values = {2, 3, 4}, .weights = {4, 2, 2}},
    },
};

// Five kPic09, digit A, paying 70: in the middle, top and bottom rows, then in a V and an inverted
// V. In the third entry, stop 17 of reel 0 shows C, D, A, so the A is at the bottom. Inserting or
// removing a strip digit shifts the stops after it, and these numbers must then be worked out
// again.
constexpr JovPerReel kFirstFiveOfAKind[] = {
    {3, 31, 16, 7, 27}, {13, 41, 28, 27, 2}, {17, 46, 26, 46, 7}, {19, 31, 36, 26, 28}, {17, 9, 17, 47, 19},
};
// Three kPic11 in the middle pay 2, three kPic10 on top 5, four kPic11 at the bottom 10 and four
// kPic10 along the V 15. In the third entry reel 2 wraps, showing stops 44, 45 and 0.
constexpr JovPerReel kFreeSpinWins[] = {
    {16, 8, 7, 17, 11},
    {2, 6, 1, 34, 22},
    {35, 23, 44, 10, 4},
    {2, 20, 31, 2, 6},
};
// Four kPic10 in the middle pay 15, three kPic09 on top 8, four kPic08 at the bottom 25 and three
// kPic07 falling from top to bottom 12. In the third entry reel 3 wraps from stop 48 to 0 and 1,
// showing A, E, 9.
constexpr JovPerReel kAlwaysWins[] = {
    {14, 5, 25, 31, 8},
    {13, 10, 6, 19, 20},
    {12, 10, 35, 48, 8},
    {28, 7, 38, 24, 35},
};

// With offeredAt92 false the constructor stores just the three decks for 94, so at the 92 that
// CreateMathModels sets, SelectDeck finds no match for any type.
constexpr SMathModelDescription kModel = {
    .code = "JXT",
    .paytable = kPaytable,
    .reelTables = kReelTables,
    .bonuses = kBonuses,
    .decks = {.firstFiveOfAKind = kFirstFiveOfAKind,
              .freeSpinWins = kFreeSpinWins,
              .alwaysWins = kAlwaysWins,
              .offeredAt92 = false},
};

} // namespace

// The constructor copies the paytable and the deck stops, but hands the strips and bonus tables on
// by pointer, so those arrays must stay static.
CJXTMathModel::CJXTMathModel() : CDescribedMathModel(kModel) {}
