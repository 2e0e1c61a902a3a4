// How the pick games of the later machines deal their award, draw by draw: the number of picks, the pieces, whether
// the last pick collects, and the decoys. The replay below is written from each game's rules, not from its
// description, so that a wrong step, generator or ending in a description shows.
#include "framework/core/JovRandom.h"
#include "framework/slots/JovMathModel.h"
#include "game/GameState.h"
#include "machines/cantivar/SlotCantivar.h"
#include "machines/drumwallow2/SlotDrumwallow2.h"
#include "machines/eldwinter/SlotEldwinter.h"
#include "machines/ferndoval/SlotFerndoval.h"
#include "machines/flandrise/SlotFlandrise.h"
#include "machines/haskenrue/SlotHaskenrue.h"
#include "machines/nantreve/SlotNantreve.h"
#include "machines/nauvelline/SlotNauvelline.h"
#include "machines/quarrendel/SlotQuarrendel.h"
#include "machines/rindlewort/SlotRindlewort.h"
#include "machines/sorrelmay/SlotSorrelmay.h"
#include "machines/welmistra/SlotWelmistra.h"
#include "machines/ysmeralt/SlotYsmeralt.h"
#include "shell/SceneFactory.h"
#include "shell/Transitions.h"
#include "state/Globals.h"
#include "tests/play/PlayTest.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr unsigned kSeeds = 40; // enough for each game that tosses a coin to see its whole board picked

struct SSplitRow {
    const SMachineInfo& machine;
    int items;
    int fewestPicks;
    int choices;
    bool combined;   // every draw from JovRand rather than from JovRandomInt
    bool picksFirst; // before the award
    bool twoRounds;  // two fixed rounds rather than as many as the model has
    bool coinWhenAllPicked;
    int decoyStep;
};

const SSplitRow kRows[] = {
    {g_sFL_Machine, 6, 4, 3, true, false, false, false, 25},
    {g_sWM_Machine, 6, 4, 3, true, false, false, false, 25},
    {g_sNQ_Machine, 12, 5, 8, true, true, true, true, 5},
    {g_sQJ_Machine, 5, 2, 4, false, true, false, true, 5},
    {g_sRJ_Machine, 7, 4, 4, false, false, false, false, 25},
    {g_sCQ_Machine, 12, 5, 8, false, true, true, true, 5},
    {g_sYS_Machine, 11, 5, 7, false, false, false, false, 25},
    {g_sSY_Machine, 7, 3, 5, false, false, false, false, 25},
    {g_sFV_Machine, 10, 2, 9, false, true, false, true, 5},
    {g_sNV_Machine, 6, 5, 2, false, false, false, false, 25},
    {g_sEW_Machine, 8, 3, 6, false, true, false, true, 5},
    {g_sHZ_Machine, 0, 5, 5, false, true, true, false, 5}, // no decoys: as many places as picks
    {g_sDR2_Machine, 9, 2, 8, false, true, false, true, 5},
};

int Draw(const SSplitRow& row, int range) {
    return row.combined ? static_cast<int>(JovRand() % static_cast<std::uint64_t>(range)) : JovRandomInt(range);
}

SPickPlan DealAsTheRulesSay(const SSplitRow& row, int symbols) {
    const auto drawPicks = [&] { return row.fewestPicks + Draw(row, row.choices); };
    int picks = row.picksFirst ? drawPicks() : 0;
    const int rounds = row.twoRounds ? 2 : g_pCurrentMathModel->GetBonusRoundCount(symbols);
    int total = 0;
    for (int round = 1; round <= rounds; ++round)
        total += g_pCurrentMathModel->GetBonusWin(symbols, round, -1);
    if (!row.picksFirst)
        picks = drawPicks();
    const int items = row.items > 0 ? row.items : picks;

    const int collects = row.coinWhenAllPicked && picks == items ? Draw(row, 2) : 1;
    const int step = std::min(total / picks, 5); // the models' awards are far above the picks
    const int paying = picks - collects;
    std::vector<int> values(paying, step);
    for (int rest = total - paying * step; rest > 0;) {
        const int chunk = std::min(step, rest);
        rest -= chunk;
        values[Draw(row, paying)] += chunk;
    }
    const int lowest = std::min(*std::ranges::min_element(values), 10000);
    const int span = std::max(std::max(*std::ranges::max_element(values), 0) - lowest, 50);
    values.resize(picks);
    for (int decoy = picks; decoy < items; ++decoy)
        values.push_back(lowest + (Draw(row, span) + row.decoyStep - 1) / row.decoyStep * row.decoyStep);
    return {.picks = picks, .values = values};
}

class PickSplits : public CPlayTest {
protected:
    void SetUp() override { Launch(); }

    static CPickBonus& Bonus() { return dynamic_cast<CPickBonus&>(*CScreen::Running()); }
};

TEST_F(PickSplits, EachLaterPickGameDealsItsAwardWithItsOwnDrawsStepsAndEnding) {
    for (const SSplitRow& row : kRows) {
        SCOPED_TRACE(row.machine.code);
        ASSERT_TRUE(Game().Open(row.machine.gameScene) && Game().UntilState(kState_Idle) && Game().Bonus(3));
        int allPicked = 0;
        for (unsigned seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            g_nBonusWinCount = 3 + static_cast<int>(seed % 3);
            JovSeedRandom(seed);
            ASSERT_TRUE(ReplaceScene(SceneClassFactory(row.machine.BonusScene()))); // settles at once
            const std::uint64_t total = g_nBonusTotal;
            JovSeedRandom(seed);
            const SPickPlan expected = DealAsTheRulesSay(row, g_nBonusWinCount);
            Game().Frames(2); // until the new screen runs
            EXPECT_EQ(total, std::accumulate(expected.values.begin(), expected.values.begin() + expected.picks, 0u));
            EXPECT_EQ(Bonus().Plan().picks, expected.picks);
            EXPECT_EQ(Bonus().Plan().values, expected.values);
            allPicked += expected.picks == row.items;
        }
        if (row.coinWhenAllPicked) {
            EXPECT_GT(allPicked, 0) << "no seed tossed the coin";
        }
    }
}

} // namespace
