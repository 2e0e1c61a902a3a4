/*
 * Decides what a new level brings and moves the light of the bonus round. The level selects a row
 * of tile values and how many tiles can be drawn; DrawPrizeTile picks one by weight, GetLevelPrize
 * turns it into a wand or coins, and CPrizeChase walks to it. Values and weights are indexed by
 * tile, and kRingOrder turns a place in the ring into a tile.
 */
#include "game/rules/LevelPrize.h"

#include "framework/core/JovRandom.h"
#include "game/rules/Wands.h"
#include "state/PlayerState.h"
#include "state/Progression.h"

#include <algorithm>
#include <numeric>

namespace {

using Tiles = std::array<int, kNumPrizeTiles>;

// Levels 0 to 2 use the first row, 3 to 5 the second, and 27 and above the last.
constexpr int kLevelsPerTier = 3;
constexpr std::array<Tiles, 10> kTileValues = {{
    {50, 75, 100, 125, 175, 200, 225, 250, kWandTile, 300, 325, 350, 375, 500, 750, 1000},
    {75, 100, 125, 175, 200, 225, 250, 300, kWandTile, 325, 350, 375, 400, 500, 750, 1000},
    {100, 125, 175, 200, 225, 250, 300, 325, kWandTile, 350, 375, 400, 450, 500, 750, 1000},
    {125, 175, 200, 225, 250, 300, 325, 350, kWandTile, 375, 400, 450, 500, 550, 750, 1000},
    {175, 200, 225, 250, 300, 325, 350, 375, kWandTile, 400, 450, 500, 550, 600, 750, 1000},
    {200, 225, 250, 300, 325, 350, 375, 400, kWandTile, 450, 500, 550, 600, 650, 750, 1000},
    {225, 250, 300, 325, 350, 375, 400, 450, kWandTile, 500, 550, 600, 650, 700, 750, 1000},
    {250, 300, 325, 350, 375, 400, 450, 500, kWandTile, 550, 600, 650, 700, 750, 800, 1000},
    {300, 325, 350, 375, 400, 450, 500, 550, kWandTile, 600, 650, 700, 750, 800, 1000, 2000},
    {325, 350, 375, 400, 450, 500, 550, 600, kWandTile, 650, 700, 750, 800, 1000, 2000, 5000},
}};

constexpr Tiles kTileWeights = {256, 256, 256, 256, 224, 224, 192, 192, 160, 160, 128, 128, 64, 64, 32, 16};

// Clockwise from the top left corner.
constexpr Tiles kRingOrder = {14, 5, 8, 3, 12, 6, 10, 2, 13, 7, 11, 1, 15, 4, 9, 0};

constexpr int kSlowingSteps = 12;
constexpr float kSlowestStepSeconds = 0.8f;
constexpr int kNumUnlockableGames = 64;

} // namespace

bool DoesLevelGiveWand(int level, int machineLines) {
    return ShouldAwardBooster(level) ||
           (!g_bReachedMaxLevel && (HasMaxPayLinesIncreased(level, machineLines) || HasMaxBetIncreased(level)));
}

bool DoesLevelUnlockGame(int level) {
    const int unlocked = GetNumGamesUnlockedAtLevel(level);
    return unlocked > GetNumGamesUnlockedAtLevel(level - 1) && unlocked <= kNumUnlockableGames;
}

const Tiles& GetPrizeTileValues(int level) {
    return kTileValues[std::min<std::size_t>(level / kLevelsPerTier, kTileValues.size() - 1)];
}

int CountEligibleTiles(int level) {
    // The division drops fractions: level 6 gives 7 + 1 = 8 tiles, level 7 gives 10, and level 11
    // reaches all 16. The wand, tile 8, can thus be drawn from level 7.
    return level < 5 ? 6 : std::min(7 + 3 * (level - 5) / 2, kNumPrizeTiles);
}

int DrawPrizeTile(int level) {
    // Only the weights of eligible tiles are summed, so the walk below ends among them. A draw of
    // 300 passes tile 0, leaving 44, and stops at tile 1.
    int draw = JovRandomInt(std::accumulate(kTileWeights.begin(), kTileWeights.begin() + CountEligibleTiles(level), 0));
    int tile = 0;
    while (draw >= kTileWeights[tile])
        draw -= kTileWeights[tile++];
    return tile;
}

SLevelPrize GetLevelPrize(int level, int tile) {
    SLevelPrize prize = {.tile = tile, .tileValue = GetPrizeTileValues(level)[tile]};
    if (!prize.IsWand()) {
        prize.multiplier = static_cast<float>(level) / 10 + 1;
        // Fractions of a coin are dropped: at level 1, a tile of 75 pays 75 x 1.1 = 82.
        prize.coins = static_cast<std::uint64_t>(static_cast<float>(prize.tileValue) * prize.multiplier);
    }
    return prize;
}

int CPrizeChase::LitTile() const {
    return kRingOrder[m_place];
}

void CPrizeChase::Step() {
    m_place = (m_place + 1) % kNumPrizeTiles;
}

void CPrizeChase::AimAt(int tile) {
    const int target = static_cast<int>(std::ranges::find(kRingOrder, tile) - kRingOrder.begin());
    // The inner 16 keeps the distance from going negative and the outer one adds a full lap: from
    // place 14 to place 2 it is 4 + 16 = 20 steps.
    m_stepsLeft = (target - m_place + kNumPrizeTiles) % kNumPrizeTiles + kNumPrizeTiles;
}

void CPrizeChase::SlowStep() {
    // The last twelve steps grow longer one by one, until a step lasts at least 0.8 seconds.
    if (m_stepsLeft <= kSlowingSteps && m_stepSeconds < kSlowestStepSeconds)
        m_stepSeconds += kFastStepSeconds;
    Step();
    --m_stepsLeft;
}
