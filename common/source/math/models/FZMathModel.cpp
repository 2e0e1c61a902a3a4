// A wild in the line doubles its pay; the bonus may have a second level.
#include "math/MathModelClasses.h"

namespace {

// Each number is also the symbol's hexadecimal digit in kStrips and its place in .names, so a
// symbol inserted midway would shift both. Counting starts at 1 because Paytable takes a bonus or
// scatter of 0 to mean none.
enum eSymbol {
    kLogo = 1,
    kPirate,
    kCompass,
    kBoat,
    kCoins,
    kParrot,
    kMonkey,
    kGuns,
    kBarrel,
    // The first number past 9, so the strips write it as A.
    kSkull,
    kBonus,
    kFreeSpins
};

// clang-format off
constexpr sPayEntry kPays[] = {
    Pays(10000, 5, kLogo),       WithWild(1500, 5, kPirate),  WithWild(1000, 5, kCompass), Pays(1000, 4, kLogo),
    Pays(750, 5, kPirate),       WithWild(600, 5, kBoat),     Pays(500, 5, kCompass),      WithWild(500, 5, kCoins),
    WithWild(500, 4, kPirate),   WithWild(400, 5, kParrot),   Pays(300, 5, kBoat),         WithWild(300, 4, kCompass),
    Pays(250, 5, kCoins),        Pays(250, 4, kPirate),       Pays(200, 5, kParrot),       WithWild(200, 5, kMonkey),
    WithWild(200, 4, kBoat),     WithWild(180, 5, kGuns),     WithWild(160, 5, kBarrel),   Pays(150, 4, kCompass),
    WithWild(150, 4, kCoins),    WithWild(140, 5, kSkull),    Pays(100, 5, kMonkey),       Pays(100, 4, kBoat),
    WithWild(100, 4, kParrot),   Pays(100, 3, kLogo),         WithWild(100, 3, kPirate),   Pays(90, 5, kGuns),
    Pays(80, 5, kBarrel),        WithWild(80, 4, kMonkey),    WithWild(80, 3, kCompass),   Pays(75, 4, kCoins),
    Pays(70, 5, kSkull),         WithWild(60, 4, kGuns),      WithWild(60, 3, kBoat),      Pays(50, 4, kParrot),
    Pays(50, 3, kPirate),        WithWild(50, 4, kBarrel),    WithWild(50, 3, kCoins),     Pays(40, 4, kMonkey),
    Pays(40, 3, kCompass),       WithWild(40, 4, kSkull),     WithWild(40, 3, kParrot),    Pays(30, 4, kGuns),
    Pays(30, 3, kBoat),          WithWild(30, 3, kMonkey),    Pays(25, 4, kBarrel),        Pays(25, 3, kCoins),
    Pays(20, 4, kSkull),         Pays(20, 3, kParrot),        WithWild(20, 3, kGuns),      WithWild(16, 3, kBarrel),
    Pays(15, 3, kMonkey),        Pays(10, 3, kGuns),          WithWild(10, 3, kSkull),     Pays(10, 2, kLogo),
    Pays(8, 3, kBarrel),         Pays(5, 3, kSkull),          WithWild(4, 2, kPirate),     WithWild(4, 2, kCompass),
    Pays(2, 2, kPirate),         Pays(2, 2, kCompass),
    BonusRun(5, kBonus, -1),     BonusRun(4, kBonus, -2),     BonusRun(3, kBonus, -3),
    Scatter(5, kFreeSpins, {.pay = 100, .spins = 15}, {.pay = 100, .spins = 0}),
    Scatter(4, kFreeSpins, {.pay = 20, .spins = 10}, {.pay = 20, .spins = 0}),
    Scatter(3, kFreeSpins, {.pay = 5, .spins = 5}, {.pay = 5, .spins = 0}),
};
// clang-format on

constexpr sPaytableData kPaytable = Paytable(
    {
        .names = {"LOGO", "PIRATE", "COMPASS", "BOAT", "COINS", "PARROT", "MONKEY", "GUNS", "BARREL", "SKULL", "BONUS",
                  "FREESPINS"},
        .wilds = {kLogo},
        .bonus = kBonus,
        .scatter = kFreeSpins,
        .helpRows = {kLogo, kPirate, kCompass, kBoat, kCoins, kParrot, kMonkey, kGuns, kBarrel, kSkull},
    },
    kPays);

// clang-format off
constexpr SJovReelData kStrips = Strips(92, {
    "938A74B9826539A8476A518796AB473A2589A76C89BA765",
    "45A38697C285A46789BA378915CA69B73A248967A598B6A79",
    "6A72398A7B51684AC978AB657239A48519AB67385947A8C95",
    "83A6B95A7814A96B5A9C7489362A5B8791A4869AC7",
    "7A89B4613A85C7B9A14876952B81A7963A897CA4B59A612",
});
// clang-format on

constexpr SJovReelData kReelTables[] = {
    Retuned(kStrips, 90, {{0, 18, kGuns}, {1, 3, kBarrel}, {1, 11, kBarrel}}),
    Retuned(kStrips, 91, {{1, 3, kBarrel}, {3, 3, kMonkey}}),
    kStrips,
    Retuned(kStrips, 93, {{0, 19, kCompass}}),
    Retuned(kStrips, 94, {{1, 10, kCompass}, {1, 17, kCompass}}),
    Retuned(kStrips, 95, {{0, 7, kCompass}, {0, 13, kParrot}, {1, 6, kCompass}}),
    Retuned(kStrips, 96, {{0, 7, kCompass}, {1, 6, kCompass}, {1, 10, kCompass}}),
};

// Fills 11 of the 14 places. Info() counts the non-zero weights, so the used places must come
// first, and a zero among them would cut off the last value. The weights sum to 53: 200 has 11
// shares in 53, and the average award is about 237.
constexpr SBonusLevel kFirstLevel = {
    .chance = 80,
    .values = {150, 175, 200, 225, 250, 275, 300, 350, 400, 450, 500},
    .weights = {7, 8, 11, 8, 6, 3, 3, 2, 2, 2, 1},
};
// Each value times its weight is 10000, so all four add equally to the average of 40000 / 120,
// about 333.
constexpr SBonusLevel kSecondLevel = {
    .chance = 20,
    .values = {200, 250, 500, 1000},
    .weights = {50, 40, 20, 10},
};
// Times scales the values but not the weights or the chance: five symbols make the first level 600
// to 2000 and the second 800 to 4000. The second level's non-zero chance is what makes AddBonus
// pass two levels.
constexpr SBonusTable kBonuses[] = {
    {.symbols = 3, .first = kFirstLevel, .second = kSecondLevel},
    {.symbols = 4, .first = kFirstLevel.Times(2), .second = kSecondLevel.Times(2)},
    {.symbols = 5, .first = kFirstLevel.Times(4), .second = kSecondLevel.Times(4)},
};

// Five barrels, reading three symbols on from each stop: in the middle, top and bottom rows, then
// in a V and an inverted V. In the first entry, stop 34 of reel 0 shows 8, 9, A, with the barrel's
// 9 in the middle. A window wraps at the strip's end: in the third entry reel 0 shows stops 45, 46
// and 0.
constexpr JovPerReel kFirstFiveOfAKind[] = {
    {34, 5, 26, 37, 14}, {7, 37, 17, 5, 42}, {45, 35, 25, 36, 20}, {7, 47, 39, 17, 22}, {33, 5, 27, 31, 33},
};
// Small wins: three skulls across the middle for 5, then three barrels across the top for 8.
constexpr JovPerReel kFreeSpinWins[] = {
    {18, 1, 43, 17, 40},
    {7, 37, 47, 28, 7},
};
// Four barrels in the middle pay 25, three guns on top 10, four monkeys at the bottom 40 and three
// parrots falling from top to bottom 20.
constexpr JovPerReel kAlwaysWins[] = {
    {12, 41, 16, 22, 30},
    {2, 4, 6, 12, 3},
    {42, 37, 6, 39, 9},
    {10, 37, 34, 37, 18},
};

// The decks are given by position and share one type, so swapped lists would still compile.
constexpr SMathModelDescription kModel = {
    .code = "FZ",
    .paytable = kPaytable,
    .reelTables = kReelTables,
    .bonuses = kBonuses,
    .decks = {kFirstFiveOfAKind, kFreeSpinWins, kAlwaysWins},
};

} // namespace

// kModel and its arrays have static storage, so they outlive the model as the base class requires.
CFZMathModel::CFZMathModel() : CDescribedMathModel(kModel) {}
