// The order in which each pick bonus takes its random numbers: the count of picks before or after the award.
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
#include "machines/tressomel/SlotTressomel.h"
#include "machines/yarrowgate/SlotYarrowgate.h"
#include "shell/SceneFactory.h"
#include "shell/Transitions.h"
#include "state/Globals.h"
#include "tests/play/PlayTest.h"

namespace {

constexpr unsigned kSeeds = 12;

struct SDrawOrder {
    const SMachineInfo& machine;
    bool picksFirst;
    bool twoRounds = false;  // whatever the model says
    bool timesLines = false; // a wild reel's award counts every line
};

// What the game should settle on, drawn here in the order that the game is to draw in.
struct SExpected {
    int picks = 0;
    int total = 0;
};

SExpected DrawAsTheGameShould(const SDrawOrder& order, int symbols) {
    const SPickRules& rules = order.machine.bonus->picks->rules;
    const auto drawPicks = [&] { return rules.minPicks + JovRandomInt(rules.maxPicks - rules.minPicks + 1); };
    SExpected expected;
    if (order.picksFirst)
        expected.picks = drawPicks();
    const int rounds = order.twoRounds ? 2 : g_pCurrentMathModel->GetBonusRoundCount(symbols);
    for (int round = 1; round <= rounds; ++round)
        expected.total += g_pCurrentMathModel->GetBonusWin(symbols, round, -1) * (order.timesLines ? g_nNumLines : 1);
    if (!order.picksFirst)
        expected.picks = drawPicks();
    return expected;
}

class PickDraws : public CPlayTest {
protected:
    void SetUp() override { Launch(); }

    static CPickBonus& Bonus() { return dynamic_cast<CPickBonus&>(*CScreen::Running()); }
};

TEST_F(PickDraws, EachGameDrawsItsPickCountBeforeOrAfterItsAward) {
    const SDrawOrder kOrders[] = {
        {g_sTZ_Machine, true},
        {g_sGW_Machine, false},
        {g_sMY_Machine, true, true},
        {g_sPZ_Machine, true},
        {g_sYGT_Machine, false, false, true},
        {g_sHY_Machine, true},
        {g_sOW_Machine, true, true},
        {g_sSB_Machine, true},
        {g_sPTC_Machine, false, false, true},
        {g_sMZ_Machine, false},
        {g_sTQ_Machine, true},
        {g_sBQ_Machine, true, true},
        {g_sMX_Machine, true},
        {g_sPN_Machine, false},
        {g_sSF_Machine, true, true},
        {g_sBLQ_Machine, false, false, true},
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
            JovSeedRandom(seed);
            const SExpected expected = DrawAsTheGameShould(order, g_nBonusWinCount);
            Game().Frames(2); // until the new screen runs
            EXPECT_EQ(total, expected.total) << "seed " << seed;
            EXPECT_EQ(Bonus().Plan().picks, expected.picks) << "seed " << seed;
        }
    }
}

} // namespace
