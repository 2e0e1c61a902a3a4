// The formats in which a slot model's reel strips, pays, bonus awards and scripted outcomes are compiled in.
// Symbols are numbered from 1; 0 is no symbol.
#pragma once

#include <array>
#include <cstddef>
#include <span>

inline constexpr int kJovMaxReels = 7;
inline constexpr int kJovMaxRows = 6;
inline constexpr int kJovMaxStripLength = 128;
inline constexpr int kJovMaxSymbols = 32;
inline constexpr int kJovMaxPayEntries = 96;
inline constexpr int kJovNumFeatureSymbols = 4;

// What a pay pattern may ask of a reel instead of one symbol.
inline constexpr int kJovAnySymbol = 100;
inline constexpr int kJovAnyWild = 200;
inline constexpr int kJovAnyBar = 300;

// One number for each reel: the stops of a spin, the symbols under a pay line, a pay pattern.
using JovPerReel = std::array<int, kJovMaxReels>;
using JovReelStrips = std::array<std::array<int, kJovMaxStripLength>, kJovMaxReels>;

// The strips that realise one return to the player.
struct SJovReelData {
    int rtp = 0; // In whole percent.
    int reels = 0;
    JovPerReel length{};
    JovReelStrips strip{};

    // The symbol that `row` shows (0 is the top) when `reel` rests on `stop`.
    constexpr int SymbolAt(int reel, int stop, int row = 0) const { return strip[reel][(stop + row) % length[reel]]; }
};

enum eJovPayType : int {
    kJovPay_Ignored = -1,
    kJovPay_Line = 0,
    kJovPay_LineWithWild = 1, // Needs at least one wild, and not only wilds.
    kJovPay_BonusRun = 2,
    kJovPay_Scatter = 3,
};

struct sPayEntry {
    eJovPayType type = kJovPay_Line;
    int pay = 0;           // Times the line bet; for a scatter, times the total bet.
    int alternatePay = 0;  // Paid instead during free spins.
    int value = 0;         // Negative marks a bonus; on the scatter symbol, minus the free spins won.
    int freeSpinValue = 0; // A scatter's value during free spins; with 0 it wins nothing then.
    int count = 0;         // Symbols that a bonus run or a scatter needs.
    int symbol = 0;        // The symbol that a bonus run or a scatter counts.
    JovPerReel pattern{};  // What a line pay needs on each reel.
    int baseHits = 0;
    int freeSpinHits = 0;
};

struct sPaytableData {
    int symbolCount = 0; // Includes the feature symbols.
    int bonusSymbol = 0;
    int scatterSymbol = 0;
    std::array<int, kJovNumFeatureSymbols> featureSymbols{}; // Bonus experience, bonus piece, frenzy spins, big win.
    std::array<int, 3> anyBarSymbols{};
    std::array<int, 3> wildSymbols{};
    int wildExceptionCount = 0;
    std::array<int, kJovMaxSymbols> wildExceptions{}; // What a wild may not stand for, up to the first 0.
    int displayCount = 0;
    std::array<int, kJovMaxSymbols> displaySymbols{};      // The rows of the help pages; may hold kJovAnyWild.
    std::array<const char*, kJovMaxSymbols> symbolNames{}; // Entry i names symbol i + 1; null when unnamed.
    int entryCount = 0;
    std::array<sPayEntry, kJovMaxPayEntries> entries{}; // In evaluation order: the first that matches pays.

    constexpr std::span<sPayEntry> Entries() { return {entries.data(), static_cast<std::size_t>(entryCount)}; }
    constexpr std::span<const sPayEntry> Entries() const {
        return {entries.data(), static_cast<std::size_t>(entryCount)};
    }
};

// One level of a bonus: a weighted table of awards (in line bets) or of multipliers.
struct CJovMathModelInfo {
    int chance = 0; // The weight of reaching this level.
    int count = 0;
    const int* weights = nullptr;
    const int* values = nullptr;
};

// One scripted outcome.
struct CJovDeckEntry {
    bool used = false;
    JovPerReel stops{};
};

enum eJovSpecialDeckType : int {
    kJovDeck_None = 0,
    kJovDeck_FirstFiveOfAKind = 1,
    kJovDeck_FreeSpinWin = 2, // For the third losing free spin.
    kJovDeck_AlwaysWin = 3,
};
