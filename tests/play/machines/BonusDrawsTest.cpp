// Which random numbers a bonus game takes to fix its number of picks, and in what order beside its award.
#include "framework/core/JovRandom.h"
#include "framework/slots/JovMathModel.h"
#include "machines/cantivar/SlotCantivar.h"
#include "machines/drumwallow2/SlotDrumwallow2.h"
#include "machines/eldwinter/SlotEldwinter.h"
#include "machines/ferndoval/SlotFerndoval.h"
#include "machines/flandrise/SlotFlandrise.h"
#include "machines/haskenrue/SlotHaskenrue.h"
#include "machines/marrowby/SlotMarrowby.h"
#include "machines/nantreve/SlotNantreve.h"
#include "machines/nauvelline/SlotNauvelline.h"
#include "machines/quarrendel/SlotQuarrendel.h"
#include "machines/rindlewort/SlotRindlewort.h"
#include "machines/sorrelmay/SlotSorrelmay.h"
#include "machines/welmistra/SlotWelmistra.h"
#include "machines/ysmeralt/SlotYsmeralt.h"
#include "shell/SceneFactory.h"
#include "state/Globals.h"
#include "tests/play/PlayTest.h"
#include "tests/play/machines/DrawingModel.h"

namespace {

constexpr int kBonusSymbols = 3;
constexpr int kSeeds = 12;

// How one machine settles its picks: fewestPicks plus a draw below choices, so 5 and 8 give 5 to
// 12 picks. The last two fields tell which generator gives that draw and whether it comes before
// the award's.
struct SDrawRow {
    const SMachineInfo& machine;
    int fewestPicks;
    int choices;
    bool combined; // the picks come from JovRand rather than from JovRandomInt
    bool picksFirst;
};

const SDrawRow kRows[] = {
    {g_sFL_Machine, 4, 3, true, false},  {g_sWM_Machine, 4, 3, true, false},  {g_sNQ_Machine, 5, 8, true, true},
    {g_sQJ_Machine, 2, 4, false, true},  {g_sRJ_Machine, 4, 4, false, false}, {g_sCQ_Machine, 5, 8, false, true},
    {g_sYS_Machine, 5, 7, false, false}, {g_sSY_Machine, 3, 5, false, false}, {g_sFV_Machine, 2, 9, false, true},
    {g_sMW_Machine, 6, 2, false, true},  {g_sNV_Machine, 5, 2, false, false}, {g_sEW_Machine, 3, 6, false, true},
    {g_sHZ_Machine, 5, 5, false, true},  {g_sDR2_Machine, 2, 8, false, true},
};

struct SDraws {
    int picks = 0;
    int award = 0;
    int nextInt = 0;        // what JovRandomInt gives next, when the picks take nothing more from it
    std::uint64_t next = 0; // likewise for JovRand
};

// Far wider than any row's choices, so two generators in different states are unlikely to give the
// same number by chance.
constexpr int kProbe = 1 << 20;

// Foretells a bonus by taking the same draws from the same seed, in the order that the row lays
// down.
SDraws Replay(const SDrawRow& row, unsigned seed) {
    JovSeedRandom(seed);
    const std::uint64_t firstCombined = JovRand();
    // The look at JovRand's first number has moved the generator on, so it is seeded again before
    // the real draws.
    JovSeedRandom(seed);
    SDraws draws;
    const auto drawPicks = [&] {
        const int drawn = row.combined ? static_cast<int>(JovRand() % row.choices) : JovRandomInt(row.choices);
        return row.fewestPicks + drawn;
    };
    // The order decides which number goes to which draw, so a row with the wrong order foretells
    // other picks or another award.
    if (row.picksFirst) {
        draws.picks = drawPicks();
        draws.award = CDrawingModel::Draw();
    } else {
        draws.award = CDrawingModel::Draw();
        draws.picks = drawPicks();
    }
    draws.nextInt = JovRandomInt(kProbe);
    // Holds only for a row whose picks leave JovRand alone, and the test reads it only for those.
    draws.next = firstCombined;
    return draws;
}

class BonusDraws : public CPlayTest {
protected:
    void SetUp() override { Launch(); }
    void TearDown() override {
        // The global points into this fixture after Settle, so it must be put back before the
        // fixture is gone.
        g_pCurrentMathModel = m_model;
        CPlayTest::TearDown();
    }

    // Builds the bonus screen, which settles its award at once, and answers its number of picks.
    int Settle(const SDrawRow& row, unsigned seed) {
        g_pCurrentMathModel = &m_drawing;
        g_nBonusWinCount = kBonusSymbols;
        // Seeded last before the scene is built, so that the bonus takes the first numbers of the
        // sequence.
        JovSeedRandom(seed);
        engine::Scene* scene = SceneClassFactory(row.machine.BonusScene());
        // No row expects fewer than two picks, so -1 fails the comparison in the test.
        if (!scene || scene->children().empty())
            return -1;
        engine::Node* layer = scene->children().front().get();
        // This bonus has its picks counted by its finds; the others are asked for their plan.
        if (const auto* digs = dynamic_cast<const CSlotMarrowbyBonus*>(layer))
            return static_cast<int>(digs->Finds().size());
        const auto* picks = dynamic_cast<const CPickBonus*>(layer);
        return picks ? picks->Plan().picks : -1;
    }

    // Read when the fixture is constructed, before Settle puts the drawing model in its place.
    CJovMathModel* const m_model = g_pCurrentMathModel;
    CDrawingModel m_drawing;
};

} // namespace

// The award is large enough that no game shortens its picks, so the number drawn is the number played.
TEST_F(BonusDraws, EachGameDrawsItsPicksFromItsOwnGeneratorAndInItsOwnOrder) {
    for (const SDrawRow& row : kRows) {
        SCOPED_TRACE(row.machine.code);
        ASSERT_TRUE(Game().Open(row.machine.gameScene)) << Game().Error();
        for (unsigned seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            const SDraws expected = Replay(row, seed);
            ASSERT_EQ(Settle(row, seed), expected.picks);
            EXPECT_EQ(g_nBonusTotal, static_cast<std::uint64_t>(expected.award));
            // Probes the generator that the picks should have left alone. If they took a number
            // from it after all, the next one differs from the one foretold.
            if (row.combined) {
                EXPECT_EQ(JovRandomInt(kProbe), expected.nextInt);
            } else {
                EXPECT_EQ(JovRand(), expected.next);
            }
        }
    }
}
