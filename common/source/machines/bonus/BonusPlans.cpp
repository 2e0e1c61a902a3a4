/*
 * Turns an award into the numbers a bonus game shows. DrawBonusAward asks the math model for the
 * total; PlanPicks and DealRounds then split that total with DealPieces, which hands out every
 * unit, so what the player finds adds up to the award. PlanPicks also appends the marker's 0 and
 * the decoys, which are drawn from the range of the paying pieces. The other functions shape
 * races, prize ladders and second stages. The results depend on the order of the random draws, so
 * moving a draw changes what follows it.
 */
#include "machines/bonus/BonusPlans.h"

#include "framework/core/JovDebug.h"
#include "framework/core/JovRandom.h"
#include "framework/slots/JovMathModel.h"
#include "state/Globals.h"

#include <algorithm>

namespace {

constexpr int kLargestStep = 5;
constexpr int kHighestDecoyBase = 10000;
constexpr int kLeastTwoStageAward = 1000;
constexpr int kRoundAmount = 25;

bool DrawEnding(const SPickRules& rules, bool allPicked) {
    switch (rules.ending) {
    case eEnding::kAlways: return true;
    case eEnding::kUnlessAllPicked: return !allPicked;
    // The coin is drawn only when all items are picked; otherwise the generator is left untouched.
    case eEnding::kCoinWhenAllPicked: return !allPicked || DrawBelow(2, rules.generator) == 1;
    case eEnding::kNever: break;
    }
    return false;
}

} // namespace

int DrawBelow(int range, eGenerator generator) {
    // Keeps the remainder below from dividing by zero.
    range = std::max(range, 1);
    return generator == eGenerator::kCombined ? static_cast<int>(JovRand() % range) : JovRandomInt(range);
}

int DrawBetween(int least, int most, eGenerator generator) {
    return least + DrawBelow(most - least + 1, generator);
}

int DrawBonusAward(eAwardRounds rounds, bool timesLines) {
    const bool asModel = rounds == eAwardRounds::kAsModel;
    const int fixedCount = rounds == eAwardRounds::kOne ? 1 : 2;
    const int count = asModel ? g_pCurrentMathModel->GetBonusRoundCount(g_nBonusWinCount) : fixedCount;

    int total = 0;
    for (int round = 1; round <= count; ++round) {
        const int award = g_pCurrentMathModel->GetBonusWin(g_nBonusWinCount, round, -1);
        if (asModel)
            JovDebugLogInfo("Round %d Bonus has award of %d\n", round, award);
        total += timesLines ? award * g_nNumLines : award;
    }
    JOV_CHECK(total >= 0);
    return std::max(total, 0);
}

int DealingStep(int total, int picks) {
    // A total of 100 over 8 picks gives 12, cut to 5; a total of 5 over 8 picks gives 0, raised to
    // 1.
    return std::clamp(total / std::max(picks, 1), 1, kLargestStep);
}

std::vector<int> DealPieces(int total, int count, int step, eGenerator generator) {
    if (count <= 0)
        return {};
    // Lowers the step until every piece can have one. 47 in 4 pieces at step 5 deals 20, then five
    // chunks of 5 and one of 2 at random. 3 in 5 pieces has step 0, so the loop below deals three
    // single units and some pieces stay 0.
    step = std::min(step, total / count);
    std::vector<int> pieces(count, step);
    for (int rest = total - count * step; rest > 0;) {
        const int chunk = std::clamp(step, 1, rest);
        pieces[DrawBelow(count, generator)] += chunk;
        rest -= chunk;
    }
    return pieces;
}

std::vector<int> MakeDecoys(std::span<const int> pieces, int count, const SDecoyRules& rules, eGenerator generator) {
    // Without pieces, this start value remains the base of the decoys; it is also the highest base
    // they can have.
    int lowest = kHighestDecoyBase;
    int highest = 0;
    for (int piece : pieces) {
        lowest = std::min(lowest, piece);
        highest = std::max(highest, piece);
    }
    const int span = std::max(highest - lowest, rules.leastSpan);

    std::vector<int> decoys(std::max(count, 0));
    // Rounds the draw up to a whole step. With step 5 and a span of 50, draws of 0 to 49 give 0 to
    // 50, so both ends can occur.
    for (int& decoy : decoys)
        decoy = lowest + (DrawBelow(span, generator) + rules.step - 1) / rules.step * rules.step;
    return decoys;
}

SPickPlan PlanPicks(const SPickRules& rules, int items, int picks, int total) {
    if (total <= 0)
        return {.picks = 0, .values = std::vector<int>(items)};

    picks = std::clamp(picks, 1, items);
    // Decided on the picks asked for, before a tiny total lowers them.
    const bool wantsMarker = DrawEnding(rules, picks == items);
    if (picks > total)
        picks = std::max(total - rules.tinyTotalSpare, 1);
    // A single pick has to pay, so it gets no marker.
    const int paying = wantsMarker && picks > 1 ? picks - 1 : picks;

    std::vector<int> values = DealPieces(total, paying, DealingStep(total, picks), rules.generator);
    // Made before the marker's 0 joins the values, since that 0 would otherwise become the lowest
    // piece and the base of the decoys.
    const std::vector<int> decoys = MakeDecoys(values, items - picks, rules.decoys, rules.generator);
    // Adds the marker's 0 when one pick was held back, and changes nothing otherwise. Paying
    // pieces are at least 1 here, because picks no longer exceed the total, so a 0 can only be the
    // marker.
    values.resize(picks);
    values.insert(values.end(), decoys.begin(), decoys.end());
    return {.picks = picks, .values = std::move(values)};
}

std::vector<int> DealRounds(int total, int rounds) {
    rounds = std::max(std::min(rounds, total), 2);
    std::vector<int> pieces = DealPieces(total, rounds - 1, DealingStep(total, rounds));
    pieces.push_back(0);
    return pieces;
}

int HoldBackSecondStage(int award) {
    if (award < kLeastTwoStageAward)
        return 0;
    const int percent = DrawBetween(20, 40);
    // The division drops the remainder before multiplying back: 33 percent of 1000 gives 33000 /
    // 2500 = 13, hence 325.
    return award * percent / (100 * kRoundAmount) * kRoundAmount;
}

void MakeLastTheLargest(std::span<int> pieces, int tieStep) {
    if (pieces.empty())
        return;
    // Searching from the back finds the last of equal maxima, and the search below finds the
    // first. With a tie step of 5, {5, 10, 10, 4} becomes {5, 5, 15, 4} and, after the swap, {5,
    // 5, 4, 15}; the sum stays the same.
    int& largest = *std::max_element(pieces.rbegin(), pieces.rend());
    int& rival = *std::ranges::find(pieces, largest);
    if (&rival != &largest && rival > tieStep) {
        rival -= tieStep;
        largest += tieStep;
    }
    std::swap(largest, pieces.back());
}

std::vector<int> ShuffleRace(int runners, int stepsEach) {
    std::vector<int> steps;
    for (int runner = 0; runner < runners; ++runner)
        steps.insert(steps.end(), stepsEach, runner);
    JovShuffleArray(static_cast<int>(steps.size()), steps.data());
    return steps;
}

std::vector<int> MakePrizeLadder(int award, int runners, int winner) {
    std::vector<int> prizes(runners, award);
    // For an award of 100 the ladder starts from 50 to 150. Starting at 50 with three runners and
    // runner 1 winning, runner 0 gets 75 and runner 2 skips 100 for 125.
    int rung = award + DrawBetween(-2, 2) * kRoundAmount;
    for (int runner = 0; runner < runners; ++runner) {
        if (runner == winner)
            continue;
        do
            rung += kRoundAmount;
        while (rung == award || rung <= 0);
        prizes[runner] = rung;
    }
    return prizes;
}
