// What a new level gives: perhaps a wand, always a prize from a ring of tiles, and now and then a machine.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kNumPrizeTiles = 16;
inline constexpr int kWandTile = -1; // as a tile's value

struct SLevelPrize {
    int tile = 0;
    int tileValue = 0; // whole coins, or kWandTile
    float multiplier = 1;
    std::uint64_t coins = 0;

    bool IsWand() const { return tileValue == kWandTile; }
};

bool DoesLevelGiveWand(int level, int machineLines);
bool DoesLevelUnlockGame(int level);

const std::array<int, kNumPrizeTiles>& GetPrizeTileValues(int level);

// The richer tiles come into play as the level grows.
int CountEligibleTiles(int level);
int DrawPrizeTile(int level);
SLevelPrize GetLevelPrize(int level, int tile);

// The light that runs round the ring, and slows down to end on the prize.
class CPrizeChase {
public:
    int LitTile() const;
    float StepSeconds() const { return m_stepSeconds; }
    int StepsLeft() const { return m_stepsLeft; }

    void Step();

    // From here the light runs on to the tile, and one more lap.
    void AimAt(int tile);
    void SlowStep();

private:
    static constexpr float kFastStepSeconds = 1.0f / 30;

    int m_place = 0;
    int m_stepsLeft = 0;
    float m_stepSeconds = kFastStepSeconds;
};
