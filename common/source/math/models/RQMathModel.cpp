// Two wilds, doubled free spins and no bonus game.
#include "math/MathModelClasses.h"

namespace {

enum eSymbol {
    kRedSeven = 1,
    // No strip carries a 2 and kPays has no entry for it, but the number must stay taken: without
    // this name kBlueSeven would become 2, and each 3 on the strips would turn into kTut.
    kBigWinSeven,
    // Wild like kRedSeven. One colour and kJovAnyWild pay the same for two, four and five symbols:
    // 15, 500 and 5000. Only for three does a single colour pay more, 250 against 150.
    kBlueSeven,
    kTut,
    kPyramid,
    kCat,
    kVase,
    kAce,
    kKing,
    kQueen,
    kJack,
    kTen,
    kNine,
    // E on the strips. Three give 10 spins, four or five give 20, and five pay 50 as well.
    kSphinx
};

// clang-format off
constexpr sPayEntry kPays[] = {
    Pays(5000, 5, kRedSeven),   Pays(5000, 5, kBlueSeven),  Pays(5000, 5, kJovAnyWild), Pays(1000, 5, kTut),
    Pays(500, 4, kRedSeven),    Pays(500, 4, kBlueSeven),   Pays(500, 4, kJovAnyWild),  Pays(300, 5, kPyramid),
    Pays(250, 5, kCat),         Pays(250, 4, kTut),         Pays(250, 3, kRedSeven),    Pays(250, 3, kBlueSeven),
    Pays(200, 5, kVase),        Pays(150, 5, kAce),         Pays(150, 3, kJovAnyWild),  Pays(140, 5, kKing),
    Pays(125, 5, kQueen),       Pays(100, 5, kJack),        Pays(100, 5, kTen),         Pays(100, 5, kNine),
    Pays(100, 4, kPyramid),     Pays(100, 4, kCat),         Pays(50, 3, kTut),          Pays(40, 4, kVase),
    Pays(30, 4, kAce),          Pays(30, 4, kKing),         Pays(20, 4, kQueen),        Pays(20, 4, kJack),
    Pays(20, 4, kTen),          Pays(20, 4, kNine),         Pays(20, 3, kPyramid),      Pays(20, 3, kCat),
    Pays(15, 2, kRedSeven),     Pays(15, 2, kBlueSeven),    Pays(15, 2, kJovAnyWild),   Pays(10, 3, kVase),
    Pays(10, 3, kAce),          Pays(5, 3, kKing),          Pays(5, 3, kQueen),         Pays(5, 3, kJack),
    Pays(5, 3, kTen),           Pays(5, 3, kNine),          Pays(2, 2, kTut),           Pays(2, 2, kNine),
    Scatter(5, kSphinx, {.pay = 50, .spins = 20}, {.pay = 50, .spins = 20}),
    Scatter(4, kSphinx, {.pay = 0, .spins = 20}, {.pay = 0, .spins = 20}),
    Scatter(3, kSphinx, {.pay = 0, .spins = 10}, {.pay = 0, .spins = 10}),
};
// clang-format on

constexpr sPaytableData kPaytable = Paytable(
    {
        .names = {"RED SEVEN WILD", "RED SEVEN BIG WIN", "BLUE SEVEN WILD", "TUT", "PYRAMID", "CAT", "VASE", "ACE",
                  "KING", "QUEEN", "JACK", "TEN", "NINE", "SPHINX"},
        .wilds = {kRedSeven, kBlueSeven},
        .scatter = kSphinx,
        .helpRows = {kRedSeven, kBlueSeven, kJovAnyWild, kTut, kPyramid, kCat, kVase, kAce, kKing, kQueen, kJack, kTen,
                     kNine},
    },
    kPays);

// clang-format off
constexpr SJovReelData kStrips = Strips(92, {
    "DB679CEB4A89CB36DAC85B79AC8BD6759AE8BC647DB95C17A83D6C798A5C",
    "D85C3BEA98C75DBAC41879D5AB38E79D6C85B947AC8DB59CA1DB87CA96",
    "6CE79DABC58369DB17AD9B6C84EDAB76DC5B38A91CDB7A984D",
    "98EB75C6A1BDC987356DCA489B7C6AE8DC1BA957CDB4A983C5B6AD",
    "CD49AE8BC37D65B9AD8C1749DAB86C5DABE739C8BAD5496BCD8A1B7",
});
// clang-format on

constexpr SJovReelData kReelTables[] = {
    kStrips,
    Retuned(kStrips, 94, {{0, 33, kTut}, {1, 7, kTen}}),
    Retuned(kStrips, 95, {{0, 0, kTut}, {0, 17, kTut}}),
    Retuned(kStrips, 96, {{0, 17, kTut}, {1, 7, kTut}, {2, 7, kVase}}),
    Retuned(kStrips, 97, {{0, 17, kTut}, {1, 7, kTut}, {2, 10, kTut}}),
    Retuned(kStrips, 98, {{0, 17, kTut}, {0, 24, kTut}, {1, 7, kTut}, {2, 17, kTen}}),
};

// The first row puts C, kTen, one stop below the named one on all five reels, so the second line
// shows five kTen. A change in kReelTables to a stop that such a row relies on would take its win
// away in that set.
constexpr JovPerReel kFirstFiveOfAKind[] = {
    {58, 53, 32, 47, 18}, {37, 54, 41, 48, 48}, {23, 39, 21, 38, 36}, {18, 9, 6, 19, 38}, {43, 53, 41, 26, 17},
};
constexpr JovPerReel kFreeSpinWins[] = {
    {15, 42, 31, 28, 54},
    {18, 41, 1, 41, 30},
};
// The first row shows kTen on the second line of the first four reels and kPyramid on the fifth,
// which pays 20.
constexpr JovPerReel kAlwaysWins[] = {
    {4, 46, 22, 5, 42},  {7, 44, 7, 22, 17}, {55, 22, 26, 19, 41},
    {11, 45, 37, 38, 0}, {43, 9, 1, 32, 54}, {20, 35, 28, 10, 7},
};

// kPaytable names no bonus symbol, and to match it no bonuses are given here. Members left out of
// a braced list take their defaults, and so does freespinCap.
constexpr SMathModelDescription kModel = {
    .code = "RQ",
    .paytable = kPaytable,
    .reelTables = kReelTables,
    .decks = {kFirstFiveOfAKind, kFreeSpinWins, kAlwaysWins},
    .freespinMultiplier = 2,
};

} // namespace

CRQMathModel::CRQMathModel() : CDescribedMathModel(kModel) {}
