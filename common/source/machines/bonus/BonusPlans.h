// The arithmetic of the bonus games: how an award, fixed beforehand, is dealt out to what the player will find.
// Amounts are in line bets. Nothing here knows a node.
#pragma once

#include <span>
#include <vector>

enum class eGenerator { kLibrary, kCombined }; // JovRandomInt, JovRand

enum class eAwardRounds {
    kAsModel, // as many as the model has for the count of bonus symbols, each of them logged
    kOne,
    kTwo,
};

// When the last pick shows the collect marker in place of a value.
enum class eEnding {
    kAlways,
    kUnlessAllPicked,   // not when there are as many picks as items
    kCoinWhenAllPicked, // with as many picks as items, half of the time
    kNever,
};

struct SDecoyRules {
    int step = 5;       // a decoy is the smallest piece plus a multiple of this
    int leastSpan = 50; // they range as widely as the pieces do, and at least this far
};

struct SPickRules {
    int minPicks = 2; // the ending pick included
    int maxPicks = 2;
    bool picksFirst = true; // the number of picks is drawn before the award
    eAwardRounds rounds = eAwardRounds::kAsModel;
    bool timesLines = false;
    eEnding ending = eEnding::kCoinWhenAllPicked;
    int tinyTotalSpare = 0; // a total below the number of picks gets this many picks fewer than it has units
    SDecoyRules decoys;
    eGenerator generator = eGenerator::kLibrary;
};

// What a board of items will show, by order of picking: the pieces of the award, then 0 for the collect marker if
// there is one, then a decoy for every item left over.
struct SPickPlan {
    int picks = 0;
    std::vector<int> values;

    bool IsMarker(int order) const { return values[order] == 0; }
    bool IsDecoy(int order) const { return order >= picks; }
    bool EndsOnMarker() const { return picks > 0 && IsMarker(picks - 1); }
};

// From 0 to range - 1. A range below 1 counts as 1.
int DrawBelow(int range, eGenerator generator = eGenerator::kLibrary);

// Both ends included.
int DrawBetween(int least, int most, eGenerator generator = eGenerator::kLibrary);

// The award of the current math model for g_nBonusWinCount symbols; never negative.
int DrawBonusAward(eAwardRounds rounds = eAwardRounds::kAsModel, bool timesLines = false);

// The chunk in which a total is dealt to so many picks: an even share, but from 1 to 5.
int DealingStep(int total, int picks);

// Gives each of `count` pieces one step, then the rest step by step to pieces drawn at random. They add up to the
// total.
std::vector<int> DealPieces(int total, int count, int step, eGenerator generator = eGenerator::kLibrary);

std::vector<int> MakeDecoys(std::span<const int> pieces, int count, const SDecoyRules& rules = {},
                            eGenerator generator = eGenerator::kLibrary);

// A total too small for its picks gets fewer, down to one that pays; a total of 0 gets none.
SPickPlan PlanPicks(const SPickRules& rules, int items, int picks, int total);

// For a game of rounds whose last finds the collect marker: a piece for each of the others, then 0. A total too small
// for so many rounds gets fewer, but at least two.
std::vector<int> DealRounds(int total, int rounds);

// What a second stage pays out of a large award: 20 to 40 percent, in whole 25s. Below 1000 there is none, and no draw.
int HoldBackSecondStage(int award);

// Moves the largest piece to the end. The first piece that ties with it gives it `tieStep`, if it has more than that.
void MakeLastTheLargest(std::span<int> pieces, int tieStep);

// The steps of a race in which nobody arrives: each runner so many times, shuffled. The winner's last step follows
// them.
std::vector<int> ShuffleRace(int runners, int stepsEach);

// What each runner would pay: the winner the award, the others rising amounts near it and never equal to it.
std::vector<int> MakePrizeLadder(int award, int runners, int winner);
