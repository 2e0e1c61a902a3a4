// Two models with the same pays, the same strips in play and tripled free spins. Only OV's bonus has a second level.
#include "math/MathModelClasses.h"

namespace {

// The strips spell these numbers in hexadecimal, so kPotOfGold is A and kFreeSpin is B. The names
// in kPaytable follow the same order, so a symbol put in the middle has to go into both and shifts
// the digits after it.
enum eSymbol {
    kLogo = 1,
    kLeprechaun,
    kGreenSeven,
    kCoins,
    kHorseshoe,
    kHat,
    kPipe,
    kMushrooms,
    kShoe,
    kPotOfGold,
    kFreeSpin
};

// clang-format off
constexpr sPayEntry kPays[] = {
    Pays(10000, 5, kLogo),      Pays(2000, 4, kLogo),       Pays(1000, 5, kLeprechaun), Pays(500, 5, kGreenSeven),
    Pays(250, 5, kCoins),       Pays(200, 5, kHorseshoe),   Pays(200, 4, kLeprechaun),  Pays(200, 3, kLogo),
    Pays(150, 4, kGreenSeven),  Pays(150, 5, kHat),         Pays(125, 5, kPipe),        Pays(125, 4, kCoins),
    Pays(100, 5, kMushrooms),   Pays(100, 5, kShoe),        Pays(75, 4, kHorseshoe),    Pays(75, 4, kHat),
    Pays(50, 4, kPipe),         Pays(50, 3, kLeprechaun),   Pays(25, 4, kMushrooms),    Pays(25, 3, kGreenSeven),
    Pays(20, 4, kShoe),         Pays(20, 3, kCoins),        Pays(20, 3, kHorseshoe),    Pays(15, 3, kHat),
    Pays(10, 3, kPipe),         Pays(10, 3, kMushrooms),    Pays(5, 3, kShoe),
    BonusRun(5, kPotOfGold, -1), BonusRun(4, kPotOfGold, -2), BonusRun(3, kPotOfGold, -3),
    Scatter(3, kFreeSpin, {.pay = 2, .spins = 10}, {.pay = 2, .spins = 7}),
};
// clang-format on

constexpr sPaytableData kPaytable = Paytable(
    {
        .names = {"LOGO", "LEPRECHAUN", "GREENSEVEN", "COINS", "HORSESHOE", "LEPHAT", "PIPE", "MUSHROOMS", "SHOE",
                  "POTGOLD", "FREESPIN"},
        .wilds = {kLogo},
        .bonus = kPotOfGold,
        .scatter = kFreeSpin,
        .helpRows = {kLogo, kLeprechaun, kGreenSeven, kCoins, kHorseshoe, kHat, kPipe, kMushrooms, kShoe},
    },
    kPays);

// clang-format off
constexpr SJovReelData kStrips = Strips(92, {
    "67B8935A8974B968159A829",
    "8369527498A6358719486739582796438A795861947",
    "39468B5397A864973856B49817236A975B869374A8627",
    "86A35789617498576982749",
    "38B245798136A7985B43769254A83B69452176A894576",
});
// clang-format on

constexpr SJovReelData kStrips95 =
    Retuned(kStrips, 95, {{0, 9, kGreenSeven}, {1, 6, kGreenSeven}, {1, 15, kLeprechaun}});
// A change reads reel, stop, symbol, with reels and stops counted from 0. The three stops named
// here hold 9, kShoe, in kStrips. That is the lowest-paying symbol, so each change puts a
// better-paying one in its place.
constexpr SJovReelData kStrips96 = Retuned(kStrips, 96, {{0, 4, kHat}, {0, 9, kGreenSeven}, {3, 7, kHorseshoe}});
constexpr SJovReelData kStrips98 = Retuned(kStrips, 98, {{0, 4, kPipe}, {0, 9, kGreenSeven}, {0, 13, kGreenSeven}});

// Both models take kStrips95, kStrips96 and kStrips98, so an edit to one of those moves both,
// while the sets for 94 and 97 are each model's own. A change need not go upwards: at 94, stop 19
// of the third reel goes from kHat to kShoe.
constexpr SJovReelData kPWReelTables[] = {
    kStrips,
    Retuned(kStrips, 94, {{0, 13, kGreenSeven}, {2, 19, kShoe}}),
    kStrips95,
    kStrips96,
    Retuned(kStrips, 97, {{0, 9, kGreenSeven}, {0, 13, kGreenSeven}, {2, 1, kLeprechaun}}),
    kStrips98,
};

// The weights add up to 68, so 150 has 19 chances in 68 and each value from 350 up has one. The
// average is 20400 / 68 = 300.
constexpr SBonusLevel kPWAwards = {
    .chance = 225,
    .values = {150, 200, 250, 300, 350, 500, 750, 1000, 1250, 1500, 2000},
    .weights = {19, 16, 16, 10, 1, 1, 1, 1, 1, 1, 1},
};
// Longer runs scale the same values, which lifts the average to 600 for four symbols and 900 for
// five.
constexpr SBonusTable kPWBonuses[] = {
    {.symbols = 3, .first = kPWAwards},
    {.symbols = 4, .first = kPWAwards.Times(2)},
    {.symbols = 5, .first = kPWAwards.Times(3)},
};

// A stop names the top symbol a reel shows, and the strip wraps round. In the first row, 42 is the
// second strip's last stop, so the symbol below it is the strip's first, 8. The line just below
// the stops then reads 8 on all five reels: five kMushrooms.
constexpr JovPerReel kPWFirstFiveOfAKind[] = {
    {7, 42, 33, 17, 7}, {8, 19, 41, 13, 8}, {6, 35, 2, 21, 44}, {3, 31, 21, 22, 8}, {1, 36, 11, 17, 37},
};
constexpr JovPerReel kPWFreeSpinWins[] = {
    {17, 22, 0, 15, 32},
    {3, 25, 11, 3, 42},
};
constexpr JovPerReel kPWAlwaysWins[] = {
    {7, 18, 3, 5, 9},
    {10, 42, 9, 17, 31},
};

// The cap of 59 equals the first award of 10 spins plus seven further awards of 7, so a change to
// the spins in kPays calls for another look at it.
constexpr SMathModelDescription kPWModel = {
    .code = "PW",
    .paytable = kPaytable,
    .reelTables = kPWReelTables,
    .bonuses = kPWBonuses,
    .decks = {kPWFirstFiveOfAKind, kPWFreeSpinWins, kPWAlwaysWins},
    .freespinMultiplier = 3,
    .freespinCap = 59,
};

constexpr SJovReelData kOVReelTables[] = {
    kStrips,
    Retuned(kStrips, 94, {{0, 18, kHat}}),
    kStrips95,
    kStrips96,
    Retuned(kStrips, 97, {{0, 9, kGreenSeven}, {0, 18, kGreenSeven}, {2, 1, kLeprechaun}}),
    kStrips98,
};

constexpr SBonusLevel kOVFirstLevel = {
    .chance = 225,
    .values = {75, 80, 100, 120, 125, 150, 200, 250, 300, 400, 500},
    .weights = {7, 8, 11, 8, 6, 3, 3, 2, 2, 2, 1},
};
constexpr SBonusLevel kOVSecondLevel = {
    .chance = 122,
    .values = {200, 500, 750, 1000},
    .weights = {6, 4, 2, 1},
};
// WithChance comes after Times and replaces the chance carried over from the level, 225 or 122,
// while the scaled values stay: on the second level five symbols give 600, 1500, 2250 or 3000.
constexpr SBonusTable kOVBonuses[] = {
    {.symbols = 3, .first = kOVFirstLevel, .second = kOVSecondLevel},
    {.symbols = 4, .first = kOVFirstLevel.Times(2).WithChance(1), .second = kOVSecondLevel.Times(2).WithChance(1)},
    {.symbols = 5, .first = kOVFirstLevel.Times(3).WithChance(1), .second = kOVSecondLevel.Times(3).WithChance(4)},
};

constexpr JovPerReel kOVFirstFiveOfAKind[] = {
    {19, 42, 16, 5, 14}, {3, 0, 11, 6, 1}, {1, 17, 2, 4, 13}, {3, 18, 2, 22, 1}, {13, 42, 11, 22, 44},
};
constexpr JovPerReel kOVFreeSpinWins[] = {
    {3, 2, 21, 7, 4},
    {3, 32, 11, 15, 41},
};
constexpr JovPerReel kOVAlwaysWins[] = {
    {7, 36, 16, 22, 5},
    {1, 27, 9, 16, 8},
    {12, 27, 17, 6, 21},
};

constexpr SMathModelDescription kOVModel = {
    .code = "OV",
    .paytable = kPaytable,
    .reelTables = kOVReelTables,
    .bonuses = kOVBonuses,
    .decks = {kOVFirstFiveOfAKind, kOVFreeSpinWins, kOVAlwaysWins},
    .freespinMultiplier = 3,
    .freespinCap = 59,
};

} // namespace

CPWMathModel::CPWMathModel() : CDescribedMathModel(kPWModel) {}

COVMathModel::COVMathModel() : CDescribedMathModel(kOVModel) {}
