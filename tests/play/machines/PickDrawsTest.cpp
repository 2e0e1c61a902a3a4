// How each pick bonus settles, draw by draw: the count of picks before or after the award, the pieces, the ending and
// the decoys.
#include "framework/core/JovRandom.h"
#include "framework/slots/JovMathModel.h"
#include "game/GameState.h"
#include "machines/bellquarry/SlotBellquarry.h"
#include "machines/berenquist/SlotBerenquist.h"
#include "machines/gandrowe/SlotGandrowe.h"
#include "machines/halcyrin/SlotHalcyrin.h"
#include "machines/maldoravi/SlotMaldoravi.h"
#include "machines/mistryn/SlotMistryn.h"
#include "machines/moldravin/SlotMoldravin.h"
#include "machines/orvistane2/SlotOrvistane2.h"
#include "machines/pashmiri/SlotPashmiri.h"
#include "machines/pentrocle/SlotPentrocle.h"
#include "machines/pomerant/SlotPomerant.h"
#include "machines/sabrovene/SlotSabrovene.h"
#include "machines/saffrowel/SlotSaffrowel.h"
#include "machines/thornquay/SlotThornquay.h"
#include "machines/tovinder/SlotTovinder.h"
#include "machines/tressomel/SlotTressomel.h"
#include "machines/yarrowgate/SlotYarrowgate.h"
#include "shell/SceneFactory.h"
#include "shell/Transitions.h"
#include "state/Globals.h"
#include "tests/play/PlayTest.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr unsigned kSeeds = 12;

// The marker is a last pick that pays nothing. The names differ in what happens when the picks use
// up the items: still a marker, a draw between marker and prize, or a prize without a draw.
enum class eEnds { kOnTheMarker, kOnACoinWhenAllArePicked, kOnTheMarkerUnlessAllArePicked };

// How one game departs from the common way of dealing. The entries of kOrders name the fields, and
// C++ wants those names in the order declared here, so a field that moves must move there too.
struct SDrawOrder {
    const SMachineInfo& machine;
    bool picksFirst;
    bool twoRounds = false;  // whatever the model says
    bool timesLines = false; // a wild reel's award counts every line
    eEnds ends = eEnds::kOnACoinWhenAllArePicked;
    // Decoys lie above the lowest prize by multiples of this.
    int decoyStep = 5;
    int leastSpan = 50;
    bool picksFromSymbols = false; // at least one more than the bonus symbols
};

// The plan that the game should settle on, drawn here in the order that the game is to draw in.
SPickPlan DrawAsTheGameShould(const SDrawOrder& order, int symbols) {
    const SPickRules& rules = order.machine.bonus->picks->rules;
    const int items = static_cast<int>(order.machine.bonus->picks->items.size());
    const int fewest = order.picksFromSymbols ? symbols + 1 : rules.minPicks;
    // Both ends are possible: 4 to 10 picks take a draw below 7.
    const auto drawPicks = [&] { return fewest + JovRandomInt(rules.maxPicks - fewest + 1); };

    // The picks are drawn on one side of the model's awards or the other. Where the model draws as
    // well, the wrong side would give both different numbers from the same seed.
    int picks = order.picksFirst ? drawPicks() : 0;
    const int rounds = order.twoRounds ? 2 : g_pCurrentMathModel->GetBonusRoundCount(symbols);
    int total = 0;
    for (int round = 1; round <= rounds; ++round)
        total += g_pCurrentMathModel->GetBonusWin(symbols, round, -1) * (order.timesLines ? g_nNumLines : 1);
    if (!order.picksFirst)
        picks = drawPicks();

    // The coin is drawn just when the picks cover the items; a draw in other cases would shift the
    // pieces and decoys after it.
    int marker = 1;
    if (picks == items && order.ends == eEnds::kOnACoinWhenAllArePicked)
        marker = JovRandomInt(2);
    else if (picks == items && order.ends == eEnds::kOnTheMarkerUnlessAllArePicked)
        marker = 0;
    // A positive total below the picks is not allowed: the step would be 0 and the loop below
    // would not end.
    const int step = std::min(total / picks, 5); // the awards are far larger than the picks
    const int paying = picks - marker;
    std::vector<int> values(paying, step);
    // A total of 52 over 4 picks with a marker starts three prizes at 5, and the other 37 go out
    // in seven chunks of 5 and one of 2, which makes eight draws.
    for (int rest = total - paying * step; rest > 0;) {
        const int chunk = std::min(step, rest);
        values[JovRandomInt(paying)] += chunk;
        rest -= chunk;
    }
    // Taken before the marker's 0 joins the list, or the lowest would be 0.
    const int lowest = std::min(*std::ranges::min_element(values), 10000); // a decoy lies no higher up
    const int span = std::max(*std::ranges::max_element(values) - lowest, order.leastSpan);
    // Adds a 0 for the marker, or nothing when there is none.
    values.resize(picks);
    // Rounds the draw up: with a step of 5 a 7 becomes 10, while a 0 stays 0 and repeats the
    // lowest prize.
    for (int decoy = picks; decoy < items; ++decoy)
        values.push_back(lowest + (JovRandomInt(span) + order.decoyStep - 1) / order.decoyStep * order.decoyStep);
    return {.picks = picks, .values = values};
}

class PickDraws : public CPlayTest {
protected:
    void SetUp() override { Launch(); }

    static CPickBonus& Bonus() { return dynamic_cast<CPickBonus&>(*CScreen::Running()); }
};

TEST_F(PickDraws, EachGameDealsItsAwardInItsOwnOrderOfDraws) {
    using enum eEnds;
    const SDrawOrder kOrders[] = {
        {.machine = g_sTZ_Machine, .picksFirst = true},
        {.machine = g_sGW_Machine, .picksFirst = false, .ends = kOnTheMarkerUnlessAllArePicked, .decoyStep = 25},
        {.machine = g_sMY_Machine, .picksFirst = true, .twoRounds = true},
        {.machine = g_sPZ_Machine, .picksFirst = true},
        {.machine = g_sYGT_Machine, .picksFirst = false, .timesLines = true, .ends = kOnTheMarker, .leastSpan = 10},
        {.machine = g_sHY_Machine, .picksFirst = true},
        {.machine = g_sOW_Machine, .picksFirst = true, .twoRounds = true},
        {.machine = g_sTJ_Machine, .picksFirst = true, .picksFromSymbols = true},
        {.machine = g_sSB_Machine, .picksFirst = true},
        {.machine = g_sPTC_Machine, .picksFirst = false, .timesLines = true, .ends = kOnTheMarker, .leastSpan = 10},
        {.machine = g_sMZ_Machine, .picksFirst = false, .ends = kOnTheMarkerUnlessAllArePicked, .decoyStep = 25},
        {.machine = g_sTQ_Machine, .picksFirst = true},
        {.machine = g_sBQ_Machine, .picksFirst = true, .twoRounds = true},
        {.machine = g_sMX_Machine, .picksFirst = true},
        {.machine = g_sPN_Machine, .picksFirst = false, .ends = kOnTheMarker, .decoyStep = 25},
        {.machine = g_sSF_Machine, .picksFirst = true, .twoRounds = true},
        {.machine = g_sBLQ_Machine, .picksFirst = false, .timesLines = true, .ends = kOnTheMarker, .leastSpan = 10},
    };
    for (const SDrawOrder& order : kOrders) {
        SCOPED_TRACE(order.machine.code);
        ASSERT_TRUE(Game().Open(order.machine.gameScene) && Game().UntilState(kState_Idle) && Game().Bonus(3));
        for (unsigned seed = 1; seed <= kSeeds; ++seed) {
            g_nBonusWinCount = 3 + static_cast<int>(seed % 3);
            if (order.machine.HasWildReel())
                g_nBonusWinCount = 3;
            JovSeedRandom(seed);
            ASSERT_TRUE(ReplaceScene(SceneClassFactory(order.machine.BonusScene()))); // settles at once
            const int total = static_cast<int>(g_nBonusTotal);
            // The same seed again, so that the expected plan starts from the state that the game's
            // own plan started from.
            JovSeedRandom(seed);
            const SPickPlan expected = DrawAsTheGameShould(order, g_nBonusWinCount);
            // Comes after the expected plan is drawn, so draws made by running frames cannot
            // disturb it.
            Game().Frames(2); // until the new screen runs
            // Adds up just the picks, since the decoys after them are not part of the award.
            EXPECT_EQ(total, std::accumulate(expected.values.begin(), expected.values.begin() + expected.picks, 0))
                << "seed " << seed;
            EXPECT_EQ(Bonus().Plan().picks, expected.picks) << "seed " << seed;
            EXPECT_EQ(Bonus().Plan().values, expected.values) << "seed " << seed;
        }
    }
}

} // namespace
