/*
 * Draws a game's whole outcome in advance: the award, its split between the stages, and the values
 * that picks and decoys will show. The distance of an arrow is worked out backwards from those
 * values, so the shot illustrates a prize already settled.
 */
#include "machines/bonus/twostage/TwoStagePlans.h"

#include "framework/slots/JovMathModel.h"
#include "state/Globals.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int kDecoyStep = 25;
constexpr int kDecoySteps = 4;
// Indexed by rank from 0, so a stage may have at most six paying shots. The best two share a ring
// unless the best is a bullseye.
constexpr int kRingByRank[] = {22, 22, 32, 42, 52, 62};
constexpr int kMissDistance = 72;

// Largest first. Equal pieces change places on every pass, and that settles which of them strikes nearer.
std::vector<int> RankShots(std::span<const int> pieces) {
    std::vector<int> shots(pieces.size());
    std::iota(shots.begin(), shots.end(), 0);
    for (size_t pass = 0; pass < shots.size(); ++pass) {
        for (size_t place = 0; place + 1 < shots.size(); ++place) {
            // With >= an equal pair swaps on every pass: {75, 50, 50} takes three passes and ends
            // as shots {0, 2, 1}. A plain > would leave {0, 1, 2}.
            if (pieces[shots[place + 1]] >= pieces[shots[place]])
                std::swap(shots[place], shots[place + 1]);
        }
    }
    return shots;
}

} // namespace

SPickPlan PlanFirstStage(const STwoStageRules& rules, int picks, int prize, bool leadsOn) {
    if (!leadsOn)
        return PlanPicks({.ending = eEnding::kCoinWhenAllPicked, .decoys = rules.decoys}, rules.items, picks, prize);

    // The drawn number of picks is set aside; the number of items serves as both board size and
    // picks.
    SPickPlan plan = PlanPicks({.ending = eEnding::kNever, .decoys = rules.decoys}, rules.items, rules.items, prize);
    MakeLastTheLargest(std::span(plan.values).first(plan.picks), rules.tieStep);
    return plan;
}

SPickPlan PlanSecondStage(int prize, int items) {
    const auto drawGap = [] { return kDecoyStep * (1 + DrawBelow(kDecoySteps)); };
    SPickPlan plan = {.picks = 1, .values = {prize, prize - drawGap(), prize + drawGap()}};
    // A gap is 25 to 100 for draws of 0 to 3, so this value lies 125 to 200 above the prize and
    // can't equal the third.
    if (items > std::ssize(plan.values))
        plan.values.push_back(prize + kDecoyStep * kDecoySteps + drawGap());
    return plan;
}

STwoStagePlan DrawTwoStagePlan(const STwoStageRules& rules) {
    const int award = DrawBonusAward(eAwardRounds::kOne);
    const int picks = DrawBetween(rules.minPicks, rules.items);
    const bool heldBack = rules.secondPrize == eSecondPrize::kHeldBack;
    const int second =
        heldBack ? HoldBackSecondStage(award) : g_pCurrentMathModel->GetBonusWin(g_nBonusWinCount, 2, -1);
    // Holding back leaves the total alone: 200 held out of 500 gives a first stage of 300 and a
    // total of 500. A model prize of 200 is added instead, for 700.
    const int first = heldBack ? award - second : award;
    return {.total = first + second, .first = PlanFirstStage(rules, picks, first, second > 0), .secondPrize = second};
}

int ArrowDistance(const SPickPlan& plan, int shot, bool leadsOn) {
    if (plan.IsMarker(shot))
        return kMissDistance;
    // The marker's place, when there is one, comes last among the picks and is left out of the
    // ranking.
    const std::vector<int> ranked = RankShots(std::span(plan.values).first(plan.picks - plan.EndsOnMarker()));
    const auto rank = std::ranges::find(ranked, shot) - ranked.begin();
    return leadsOn && rank == 0 ? 0 : kRingByRank[rank];
}
