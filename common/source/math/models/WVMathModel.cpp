// The wild stands on reels 1, 3 and 5, and the free-spin multiplier climbs through the run.
#include "math/MathModelClasses.h"

#include "framework/core/JovDebug.h"

namespace {

// Here kWild is B on the strips, not 1, and it has no entry in kPays, so it earns nothing by
// itself.
enum eSymbol { kKumari = 1, kLeela, kIndira, kTiger, kElephant, kAce, kKing, kQueen, kJack, kBonus, kWild, kFreeSpins };

// clang-format off
constexpr sPayEntry kPays[] = {
    Pays(5000, 5, kKumari),  Pays(2000, 5, kLeela),   Pays(1000, 4, kKumari),  Pays(500, 5, kIndira),
    Pays(250, 5, kTiger),    Pays(250, 4, kLeela),    Pays(150, 5, kElephant), Pays(150, 4, kIndira),
    Pays(125, 5, kAce),      Pays(100, 5, kKing),     Pays(100, 4, kTiger),    Pays(100, 3, kKumari),
    Pays(80, 5, kQueen),     Pays(80, 5, kJack),      Pays(75, 4, kElephant),  Pays(50, 4, kAce),
    Pays(50, 3, kLeela),     Pays(30, 4, kKing),      Pays(25, 4, kQueen),     Pays(25, 3, kIndira),
    Pays(20, 4, kJack),      Pays(15, 3, kTiger),     Pays(15, 3, kElephant),  Pays(15, 3, kAce),
    Pays(10, 3, kKing),      Pays(10, 3, kQueen),     Pays(5, 3, kJack),
    BonusRun(5, kBonus, -1), BonusRun(4, kBonus, -2), BonusRun(3, kBonus, -3),
    Scatter(5, kFreeSpins, {.pay = 0, .spins = 70}, {.pay = 50, .spins = 0}),
    Scatter(4, kFreeSpins, {.pay = 0, .spins = 14}, {.pay = 5, .spins = 0}),
    Scatter(3, kFreeSpins, {.pay = 0, .spins = 7}, {.pay = 2, .spins = 0}),
};
// clang-format on

constexpr sPaytableData kPaytable = Paytable(
    {
        .names = {"KUMARI", "LEELA", "INDIRA", "TIGER", "ELEPHANT", "ACE", "KING", "QUEEN", "JACK", "BONUS", "WILD",
                  "FREESPINS"},
        .wilds = {kWild},
        .bonus = kBonus,
        .scatter = kFreeSpins,
        .helpRows = {kKumari, kLeela, kIndira, kTiger, kElephant, kAce, kKing, kQueen, kJack},
    },
    kPays);

// clang-format off
constexpr SJovReelData kStrips = Strips(92, {
    "84B9378C956A7893216957C83694B8A97C3682579C6",
    "947615297685A94C65871398457A68429768437A85",
    "891A649C572A98B3675A984169237A689C5B49637",
    "739A2876C9A5389764A9183279685497A8261387A9584",
    "A1B8674B3A5867C9B1A87B249A68B57193B64A8B25679",
});
// clang-format on

constexpr SJovReelData kReelTables[] = {
    kStrips,
    Retuned(kStrips, 93, {{1, 0, kIndira}}),
    Retuned(kStrips, 94, {{0, 3, kKumari}}),
    Retuned(kStrips, 95, {{1, 8, kKumari}, {4, 5, kElephant}}),
    Retuned(kStrips, 96, {{1, 1, kKumari}, {1, 3, kIndira}}),
    Retuned(kStrips, 97, {{1, 1, kKumari}, {1, 5, kIndira}}),
    Retuned(kStrips, 98, {{1, 1, kKumari}, {2, 5, kKumari}, {4, 3, kJack}}),
};

// The weights add up to 75, and 475 is the likeliest value with 12 of them.
constexpr SBonusLevel kAwards = {
    .chance = 225,
    .values = {300, 350, 375, 400, 450, 475, 500, 550, 600, 700, 750, 800, 1000, 2000},
    .weights = {5, 6, 6, 7, 8, 12, 10, 6, 5, 4, 2, 2, 1, 1},
};
constexpr SBonusTable kBonuses[] = {
    {.symbols = 3, .first = kAwards},
    {.symbols = 4, .first = kAwards.Times(2)},
    {.symbols = 5, .first = kAwards.Times(3)},
};

constexpr JovPerReel kFirstFiveOfAKind[] = {
    {22, 17, 30, 4, 37}, {6, 10, 0, 21, 11}, {4, 16, 39, 36, 36}, {6, 9, 19, 37, 3}, {34, 17, 0, 20, 17},
};
constexpr JovPerReel kFreeSpinWins[] = {
    {18, 41, 24, 23, 6},
    {13, 23, 21, 18, 31},
};
constexpr JovPerReel kAlwaysWins[] = {
    {35, 34, 40, 12, 44},
    {32, 2, 9, 21, 41},
};

// Keep these rising, since GetMinMaxFreespinMult takes the two ends as smallest and largest. The
// length matters too: with an eighth entry, a run of 7 would get 7 / 8 = 0 spins per step, and
// GetFreespinMult would divide by zero.
constexpr std::array kFreespinMultipliers{2, 3, 4, 5, 6, 7, 10};

constexpr SMathModelDescription kModel = {
    .code = "WV",
    .paytable = kPaytable,
    .reelTables = kReelTables,
    .bonuses = kBonuses,
    .decks = {kFirstFiveOfAKind, kFreeSpinWins, kAlwaysWins},
};

} // namespace

CWVMathModel::CWVMathModel() : CDescribedMathModel(kModel) {}

int CWVMathModel::GetFreespinMult(int spin, int spinsWon) const {
    // Spin 0 comes before the first free spin and plays at the plain rate. It is answered first,
    // so spinsWon is not checked and nothing is logged.
    if (spin == 0)
        return 1;
    // These are the spins that kPays awards for three, four and five kFreeSpins. All three divide
    // evenly by 7, so the steps are equally long, and the check keeps the divisor below from being
    // 0.
    if (spinsWon != 7 && spinsWon != 14 && spinsWon != 70) {
        JovDebugLogError("Respins Won (%d) appears invalid\n", spinsWon);
        return 1;
    }
    // Every run climbs through all the multipliers, however long it is.
    constexpr int kSteps = kFreespinMultipliers.size();
    // The inner division gives the spins per step: 1, 2 or 10. Spin 5 of 14 gives (5 - 1) / 2 = 2,
    // the third multiplier, 4. Spins 13 and 14 reach step 6 and multiply by 10.
    const int step = (spin - 1) / (spinsWon / kSteps);
    // A spin past the end of the run is caught here: spin 15 of 14 gives step 7, one beyond the
    // last entry.
    if (step < 0 || step >= kSteps) {
        JovDebugLogError("Current Respin (%d) appears invalid\n", spin);
        return 1;
    }
    return kFreespinMultipliers[step];
}

// The range covers the multipliers of a run, 2 to 10, and leaves out the 1 that GetFreespinMult
// returns for spin 0. Both pointers are written without a check, so neither may be null.
void CWVMathModel::GetMinMaxFreespinMult(int* min, int* max) const {
    *min = kFreespinMultipliers.front();
    *max = kFreespinMultipliers.back();
}
