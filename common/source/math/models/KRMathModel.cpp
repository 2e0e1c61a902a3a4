// A wild in the line doubles its pay; bonuses are frequent and free-spin runs short.
#include "math/MathModelClasses.h"

namespace {

// The strips write kJack as A, kTen as B, kNine as C, kBonus as D and kFreeSpins as E. Keep this
// order in step with .names, which is matched by position.
enum eSymbol {
    // The only wild: the other two places in .wilds stay 0.
    kLogo = 1,
    kPoker,
    kBlackjack,
    kDice,
    kRoulette,
    kChips,
    kAce,
    kKing,
    kQueen,
    kJack,
    kTen,
    kNine,
    kBonus,
    // Three pay 5 and award 4 free spins, four award 5 and five award 7. Scatter stores the spins
    // negated, so 4 becomes a value of -4. During a free spin they pay the same but award no
    // spins, so a run is not extended by them.
    kFreeSpins
};

// clang-format off
constexpr sPayEntry kPays[] = {
    Pays(10000, 5, kLogo),         WithWild(1500, 5, kPoker),     WithWild(1000, 5, kBlackjack),
    Pays(1000, 4, kLogo),          Pays(750, 5, kPoker),          WithWild(600, 5, kDice),
    Pays(500, 5, kBlackjack),      WithWild(500, 4, kPoker),      WithWild(500, 5, kRoulette),
    WithWild(400, 5, kChips),      Pays(300, 5, kDice),           WithWild(300, 4, kBlackjack),
    Pays(250, 5, kRoulette),       Pays(250, 4, kPoker),          Pays(200, 5, kChips),
    WithWild(200, 4, kDice),       WithWild(200, 5, kAce),        WithWild(180, 5, kKing),
    WithWild(160, 5, kQueen),      Pays(150, 4, kBlackjack),      WithWild(150, 4, kRoulette),
    WithWild(140, 5, kJack),       WithWild(120, 5, kTen),        Pays(100, 5, kAce),
    Pays(100, 4, kDice),           WithWild(100, 3, kPoker),      WithWild(100, 4, kChips),
    WithWild(100, 5, kNine),       Pays(100, 3, kLogo),           Pays(90, 5, kKing),
    Pays(80, 5, kQueen),           WithWild(80, 3, kBlackjack),   WithWild(80, 4, kAce),
    Pays(75, 4, kRoulette),        Pays(70, 5, kJack),            Pays(60, 5, kTen),
    WithWild(60, 3, kDice),        WithWild(60, 4, kKing),        Pays(50, 5, kNine),
    Pays(50, 4, kChips),           Pays(50, 3, kPoker),           WithWild(50, 3, kRoulette),
    WithWild(50, 4, kQueen),       Pays(40, 4, kAce),             Pays(40, 3, kBlackjack),
    WithWild(40, 3, kChips),       WithWild(40, 4, kJack),        Pays(30, 4, kKing),
    Pays(30, 3, kDice),            WithWild(30, 3, kAce),         WithWild(30, 4, kTen),
    Pays(25, 4, kQueen),           Pays(25, 3, kRoulette),        WithWild(24, 3, kKing),
    Pays(20, 4, kJack),            Pays(20, 3, kChips),           WithWild(20, 3, kQueen),
    WithWild(20, 4, kNine),        WithWild(16, 3, kJack),        Pays(15, 3, kAce),
    Pays(15, 4, kTen),             Pays(12, 3, kKing),            Pays(10, 4, kNine),
    Pays(10, 3, kQueen),           WithWild(10, 3, kTen),         Pays(10, 2, kLogo),
    Pays(8, 3, kJack),             Pays(5, 3, kTen),              WithWild(4, 3, kNine),
    WithWild(4, 2, kPoker),        WithWild(4, 2, kBlackjack),    Pays(2, 3, kNine),
    Pays(2, 2, kPoker),            Pays(2, 2, kBlackjack),
    BonusRun(5, kBonus, -1),       BonusRun(4, kBonus, -2),       BonusRun(3, kBonus, -3),
    Scatter(5, kFreeSpins, {.pay = 100, .spins = 7}, {.pay = 100, .spins = 0}),
    Scatter(4, kFreeSpins, {.pay = 20, .spins = 5}, {.pay = 20, .spins = 0}),
    Scatter(3, kFreeSpins, {.pay = 5, .spins = 4}, {.pay = 5, .spins = 0}),
};
// clang-format on

constexpr sPaytableData kPaytable = Paytable(
    {
        .names = {"LOGO", "POKER", "BLACKJACK", "DICE", "ROULETTE", "CHIPS", "ACE", "KING", "QUEEN", "JACK", "TEN",
                  "NINE", "BONUS", "FREESPINS"},
        .wilds = {kLogo},
        .bonus = kBonus,
        .scatter = kFreeSpins,
        .helpRows = {kLogo, kPoker, kBlackjack, kDice, kRoulette, kChips, kAce, kKing, kQueen, kJack, kTen, kNine},
    },
    kPays);

// clang-format off
constexpr SJovReelData kStrips = Strips(92, {
    "4DCAB89C7DA6CB39158AB4C279ADCB816EC9ADB57C16",
    "C9EB57DC3B89A7C15DB8C97A6EC428DBCA7936CB8AD5971B86A",
    "81B6CDA97C8EB43CD5AB918C6B7DAC29B58ACDB643CA795",
    "17BC954ADBC8E75269B3A4D817CB59A68BC47DA5CB92E3D6CA8",
    "7A46BC8D239CA518BC7D9ABC6543BAD897EB16CDA58B9C",
});
// clang-format on

constexpr SJovReelData kReelTables[] = {
    Retuned(kStrips, 90, {{1, 4, kNine}, {2, 26, kNine}, {2, 39, kNine}}),
    Retuned(kStrips, 91, {{0, 18, kQueen}, {1, 4, kNine}}),
    kStrips,
    Retuned(kStrips, 93, {{0, 2, kPoker}}),
    Retuned(kStrips, 94, {{1, 7, kPoker}, {2, 4, kKing}}),
    Retuned(kStrips, 95, {{0, 2, kBlackjack}, {1, 0, kPoker}}),
    Retuned(kStrips, 96, {{1, 0, kPoker}, {1, 7, kPoker}, {2, 4, kRoulette}}),
};

// The weights sum to 951, so the lowest award, 20, has one share in 951 while 50 and 100 have 200
// each. The average is 310020 / 951, about 326.
constexpr SBonusLevel kAwards = {
    .chance = 1000,
    .values = {20, 50, 100, 200, 400, 600, 800, 1000},
    .weights = {1, 200, 200, 150, 150, 100, 100, 50},
};
// Four symbols give 40 to 2000 and five give 60 to 3000 with the weights unchanged. With neither
// .second nor .multiplier set, AddBonus passes one level and a multiplier whose count is 0, since
// all 14 of its weights are 0.
constexpr SBonusTable kBonuses[] = {
    {.symbols = 3, .first = kAwards},
    {.symbols = 4, .first = kAwards.Times(2)},
    {.symbols = 5, .first = kAwards.Times(3)},
};

// Five kKing, digit 8, paying 90: in the middle, top and bottom rows, then in a V and an inverted
// V. In the first entry reel 3 wraps: stop 49 shows A, 8 and then the 1 at stop 0.
constexpr JovPerReel kFirstFiveOfAKind[] = {
    {4, 47, 33, 49, 30}, {5, 48, 10, 32, 31}, {3, 8, 8, 9, 29}, {5, 39, 8, 10, 42}, {28, 39, 34, 10, 4},
};
// Three kNine in the middle pay 2, three kTen on top 5, four kNine at the bottom 10 and four kTen
// along the V 15.
constexpr JovPerReel kFreeSpinWins[] = {
    {11, 50, 8, 1, 23},
    {20, 18, 12, 34, 31},
    {20, 18, 7, 32, 5},
    {4, 30, 17, 17, 21},
};
// Four kTen in the middle pay 15, three kJack on top 8, four kQueen at the bottom 25 and three
// kKing falling from top to bottom 12.
constexpr JovPerReel kAlwaysWins[] = {
    {3, 30, 31, 40, 31},
    {3, 50, 43, 21, 0},
    {23, 19, 18, 27, 22},
    {5, 28, 32, 39, 0},
};

// The 94 percent strips differ from kStrips at stop 7 of reel 1 and stop 4 of reel 2. No deck
// window shows either, so the decks can serve both returns; check this again after changing a
// strip or a stop.
constexpr SMathModelDescription kModel = {
    .code = "KR",
    .paytable = kPaytable,
    .reelTables = kReelTables,
    .bonuses = kBonuses,
    .decks = {kFirstFiveOfAKind, kFreeSpinWins, kAlwaysWins},
};

} // namespace

// The base constructor passes 94 as the starting return; CreateMathModels then sets 92, which
// selects kStrips as written.
CKRMathModel::CKRMathModel() : CDescribedMathModel(kModel) {}
