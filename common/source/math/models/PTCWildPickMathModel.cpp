// The second reel is all wild, and the player picks which half of the symbols it stands for.
#include "math/MathModelClasses.h"

namespace {

// The numbers are the strips' digits in hexadecimal, counted from 1: the second reel's 111 is
// three kWild, A is kDrav5, B is kScatter and C is kBonus. Moving a name here changes what the
// strips hold.
enum eSymbol { kWild = 1, kVelk1, kVelk2, kVelk3, kVelk4, kDrav1, kDrav2, kDrav3, kDrav4, kDrav5, kScatter, kBonus };

// clang-format off
constexpr sPayEntry kPays[] = {
    Pays(5000, 5, kVelk1), Pays(1000, 5, kVelk2), Pays(500, 5, kVelk3),  Pays(300, 5, kVelk4),
    Pays(250, 5, kDrav1),  Pays(250, 5, kDrav2),  Pays(150, 4, kVelk1),  Pays(150, 5, kDrav3),
    Pays(100, 4, kVelk2),  Pays(100, 5, kDrav4),  Pays(80, 5, kDrav5),   Pays(50, 4, kVelk3),
    Pays(40, 4, kVelk4),   Pays(30, 4, kDrav1),   Pays(25, 4, kDrav2),   Pays(20, 3, kVelk1),
    Pays(15, 3, kVelk2),   Pays(15, 4, kDrav3),   Pays(10, 3, kVelk3),   Pays(10, 4, kDrav4),
    Pays(5, 3, kDrav2),    Pays(5, 3, kDrav3),    Pays(5, 4, kDrav5),
    BonusRun(2, kBonus, -3, -3),
    Scatter(2, kScatter, {.pay = 1, .spins = 10}, {.pay = 1, .spins = 10}),
};
// clang-format on

// The last two names are the wrong way round; only the log shows them.
constexpr sPaytableData kPaytable = Paytable(
    {
        .names = {"WILD", "VELK1", "VELK2", "VELK3", "VELK4", "DRAV1", "DRAV2", "DRAV3", "DRAV4", "DRAV5", "BONUS",
                  "FREESPINS"},
        .wilds = {kWild},
        .bonus = kBonus,
        .scatter = kScatter,
        .helpRows = {kWild, kVelk1, kVelk2, kVelk3, kVelk4, kDrav1, kDrav2, kDrav3, kDrav4, kDrav5},
    },
    kPays);

// clang-format off
constexpr SJovReelData kStrips = Strips(94, {
    "68A9436579A825A48B6A985A6387A964A589CA25",
    "111",
    "5A924A768BA957A39C65798A4395A276A549A763",
    "5864A9758A972439A7695A798369574A986273A9",
    "693A872467A957639A786975427A6983A74298A5",
});
// clang-format on

constexpr SJovReelData kReelTables[] = {
    Retuned(kStrips, 93),
    kStrips,
    Retuned(kStrips, 95),
    Retuned(kStrips, 96),
};

// Values and weights pair up by place, so both lists must keep the same length. The weights add up
// to 1000: the value 10 has 539 of them, the value 1000 has one, and the average is 14.46.
constexpr SBonusLevel kAwards = {
    .chance = 100,
    .values = {10, 12, 15, 20, 30, 40, 80, 100, 150, 200, 1000},
    .weights = {539, 350, 40, 21, 20, 15, 5, 4, 3, 2, 1},
};
// kPays asks for two kBonus, and the strips hold just two, on the reels either side of the wild
// one. The award is still filed under 3.
constexpr SBonusTable kBonuses[] = {
    {.symbols = 3, .first = kAwards},
};

// A row holds one stop per reel, counted from 0. In the second row, stops 20, 11, 5 and 36 hold 9,
// kDrav4, and the wild reel can complete the five.
constexpr JovPerReel kFirstFiveOfAKind[] = {
    {8, 0, 10, 22, 15}, {20, 0, 11, 5, 36}, {1, 0, 33, 17, 27}, {20, 0, 9, 22, 1}, {1, 0, 35, 18, 19},
};
constexpr JovPerReel kFreeSpinWins[] = {
    {0, 0, 7, 26, 10},
    {39, 0, 6, 25, 22},
};
constexpr JovPerReel kAlwaysWins[] = {
    {7, 0, 12, 7, 36},
    {6, 0, 18, 6, 32},
    {25, 0, 37, 19, 18},
    {31, 0, 22, 37, 34},
};

// The decks are named because offeredAt92 is: C++ does not let one braced list mix named and
// unnamed members.
constexpr SMathModelDescription kModel = {
    .code = "PTC",
    .paytable = kPaytable,
    .reelTables = kReelTables,
    .bonuses = kBonuses,
    .decks = {.firstFiveOfAKind = kFirstFiveOfAKind,
              .freeSpinWins = kFreeSpinWins,
              .alwaysWins = kAlwaysWins,
              .offeredAt92 = false},
    .featureType = kJovFeature_WildPick,
};

} // namespace

CPTCWildPickMathModel::CPTCWildPickMathModel() : CDescribedMathModel(kModel) {}
