// Three bonus symbols anywhere start the bonus.
#include "math/MathModelClasses.h"

#include "state/PlayState.h"

namespace {

// kFreeSpins is C and kBonus is D. The strips carry C on the first, third and fifth reels and D on
// the middle three, with equal ones at least eight stops apart, so three of either takes one from
// each of its reels.
enum eSymbol {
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
    kFreeSpins,
    kBonus
};

// clang-format off
constexpr sPayEntry kPays[] = {
    Pays(4000, 5, kWild), Pays(800, 5, kPic01), Pays(600, 5, kPic02), Pays(500, 5, kPic03),
    Pays(500, 4, kWild),  Pays(400, 5, kPic04), Pays(400, 4, kPic01), Pays(300, 5, kPic05),
    Pays(300, 4, kPic02), Pays(250, 5, kPic06), Pays(250, 4, kPic03), Pays(200, 5, kPic07),
    Pays(150, 5, kPic08), Pays(150, 4, kPic04), Pays(140, 4, kPic05), Pays(100, 5, kPic09),
    Pays(100, 5, kPic10), Pays(100, 4, kPic06), Pays(75, 4, kPic07),  Pays(50, 4, kPic08),
    Pays(50, 3, kWild),   Pays(40, 3, kPic01),  Pays(30, 4, kPic09),  Pays(30, 3, kPic02),
    Pays(25, 4, kPic10),  Pays(20, 3, kPic03),  Pays(15, 3, kPic04),  Pays(15, 3, kPic05),
    Pays(10, 3, kPic06),  Pays(10, 3, kPic07),  Pays(5, 3, kPic08),   Pays(5, 3, kPic09),
    Pays(5, 3, kPic10),   Pays(5, 2, kWild),
    {.type = kJovPay_Scatter, .value = -3, .count = 3, .symbol = kBonus},
    Scatter(3, kFreeSpins, {.pay = 1, .spins = 10}, {.pay = 1, .spins = 10}),
};
// clang-format on

constexpr sPaytableData kPaytable = Paytable(
    {
        .names = {"WILD", "PIC01", "PIC02", "PIC03", "PIC04", "PIC05", "PIC06", "PIC07", "PIC08", "PIC09", "PIC10",
                  "FREESPINS", "BONUS"},
        .wilds = {kWild},
        .bonus = kBonus,
        .scatter = kFreeSpins,
        .helpRows = {kWild, kPic01, kPic02, kPic03, kPic04, kPic05, kPic06, kPic07, kPic08, kPic09, kPic10},
    },
    kPays);

// clang-format off
constexpr SJovReelData kStrips = Strips(92, {
    "6ABC93AB8541BC9A7B465A2839A1B46ACB984752",
    "8327A9D687BA15872D4BA8159B73DA568B79154B",
    "7A982BD6CA978169A35B9D48AB679C8B596A413B",
    "9B7348DB5617B849ABD7385B4196B7A35987D265",
    "73CA5B89476C3B7A8927CB83451AC7986BA7289B",
});
// clang-format on

constexpr SJovReelData kReelTables[] = {
    Retuned(kStrips, 90, {{0, 35, kPic09}, {2, 27, kPic09}, {4, 7, kPic02}}),
    kStrips,
    Retuned(kStrips, 94, {{2, 28, kPic03}, {3, 23, kPic06}}),
};

// These are amounts per line, which GetBonusWin multiplies up. The weights add up to 1360, 319 of
// them on 10, and the average is 12.45 per line.
constexpr SBonusLevel kAwards = {
    .chance = 100,
    .values = {4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 25, 26},
    .weights = {43, 81, 160, 319, 242, 160, 120, 100, 60, 40, 20, 10, 5},
};
constexpr SBonusTable kBonuses[] = {
    {.symbols = 3, .first = kAwards},
};

constexpr JovPerReel kFirstFiveOfAKind[] = {
    {0, 19, 34, 29, 2}, {21, 4, 24, 30, 27}, {13, 27, 14, 28, 25}, {15, 19, 7, 15, 15}, {19, 19, 24, 15, 25},
};
constexpr JovPerReel kFreeSpinWins[] = {
    {32, 32, 18, 17, 36},
    {1, 29, 16, 6, 7},
    {15, 37, 29, 39, 32},
    {15, 3, 7, 29, 37},
};
// The first row shows A, kPic09, just below the stop on the first four reels and 9 on the fifth,
// so that line pays 30 for four.
constexpr JovPerReel kAlwaysWins[] = {
    {5, 19, 0, 15, 16},
    {14, 5, 10, 20, 31},
    {21, 30, 1, 32, 2},
    {37, 8, 25, 14, 22},
};

constexpr SMathModelDescription kModel = {
    .code = "XK",
    .paytable = kPaytable,
    .reelTables = kReelTables,
    .bonuses = kBonuses,
    .decks = {kFirstFiveOfAKind, kFreeSpinWins, kAlwaysWins},
};

} // namespace

CXKMathModel::CXKMathModel() : CDescribedMathModel(kModel) {}

// The qualified call reaches the base version; a bare one would call this method again without
// end. The base result is per line, so 10 becomes 200 with 20 lines. g_nNumLines is read at the
// moment of the call, so a line count changed after the spin would change the award.
int CXKMathModel::GetBonusWin(int bonusCount, int level, int pick) {
    return CJovMathModel::GetBonusWin(bonusCount, level, pick) * g_nNumLines;
}

// Carries the same factor as GetBonusWin. If just one of the two changed, the average would no
// longer match the awards that are paid.
float CXKMathModel::GetAverageBonusAward(int bonusCount) const {
    return CJovMathModel::GetAverageBonusAward(bonusCount) * static_cast<float>(g_nNumLines);
}
