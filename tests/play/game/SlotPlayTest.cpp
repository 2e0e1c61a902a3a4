// The reel-slot game, played by touches on Maldoravi and Tressomel.
#include "tests/play/PlayTest.h"

#include "framework/core/JovRandom.h"
#include "framework/core/JovString.h"
#include "framework/slots/JovWinEvaluation.h"
#include "game/GameState.h"
#include "game/rules/Wands.h"
#include "game/slot/IdleFeatures.h"
#include "game/slot/WinRules.h"
#include "machines/SlotMachine.h"
#include "machines/maldoravi/SlotMaldoravi.h"
#include "math/MathModels.h"
#include "shell/SceneFactory.h"
#include "shell/Transitions.h"
#include "state/Globals.h"
#include "tests/support/SampleAssets.h"

#include <algorithm>
#include <array>

namespace {

using JovLib::g_sLineWinInfo;
using JovLib::g_sScatterWinInfo;

// Plays the reel machines through bets, wins, free spins, bonuses and jackpots, and compares the
// game's balance with sums worked out apart from it. SeedNextSpin looks for a seed whose stops a
// condition accepts, leaves the generator at that seed and answers the pay; the game then draws
// the same stops. The evaluation writes its results into globals, which the small conditions read,
// so they describe the latest spin evaluated by either the test or the game. Enter has to come
// first, as the search needs a model in play.
constexpr SDrivePoint kReels{512, 300};
constexpr std::uint64_t kBalance = 100000000000;

std::uint64_t EvaluatedPay() {
    return SumWins(g_sLineWinInfo, g_sScatterWinInfo);
}

bool WinsBonus() {
    return FindBonusLine(g_sLineWinInfo);
}

// A negative scatter value is a number of free spins and not a pay: -10 stands for ten spins.
bool WinsFreeSpins() {
    return g_sScatterWinInfo.value < 0;
}

bool WinsOnlyLines() {
    return EvaluatedPay() > 0 && !WinsBonus() && !WinsFreeSpins();
}

bool WinsNothing() {
    return EvaluatedPay() == 0 && !WinsBonus() && !WinsFreeSpins();
}

// The game also passes through its idle state between free spins. Those start by themselves, so
// the game counts as waiting for the player only when none are left to play.
bool IsIdle() {
    return g_nRespinsToAward == 0 && (stage::State() == kState_Idle || stage::State() == kState_CycleWins);
}

class SlotPlay : public CPlayTest {
protected:
    // At a level so high that no level-up prize joins the winnings.
    void Enter(eGameScene machine = kScene_MaldoraviGame) {
        m_machine = machine;
        ASSERT_TRUE(Launch().Open(machine)) << Game().Error();
        g_nCreditsAvailable = kBalance;
        g_nExperience = GetExperienceForLevel(kMaxLevel) * kHundredths;
        g_nNumLines = 50;
        // Opened a second time so that the screen starts with the balance, level and lines just
        // set.
        ASSERT_TRUE(Game().Open(machine));
        ASSERT_TRUE(Game().UntilState(kState_Idle));
    }

    // Seeds the game so that its next spin is one that `wanted` accepts, and answers what that spin pays.
    std::uint64_t SeedNextSpin(const std::function<bool()>& wanted) {
        const SJovReelData& strips = *g_pCurrentMathModel->GetReelData();
        // The lines, the line bet and the free-spin mark are those of the coming spin, so that it
        // is judged here as the game will judge it.
        SJovSpin spin{.lines = g_nNumLines, .lineBet = g_nCreditsPerLine, .inFreeSpin = g_nRespinsToAward > 0};
        do {
            // Ends the search with an exception when no spin fits, where the loop would otherwise
            // go on for good.
            if (m_seed > 1000000)
                throw std::runtime_error("the strips have no such spin");
            // The seed goes on rising from call to call, so spins asked for in turn are different
            // ones, even under the same condition.
            JovSeedRandom(++m_seed);
            for (int reel = 0; reel < strips.reels; ++reel)
                spin.stops[reel] = JovRandomInt(strips.length[reel]);
            // The return value is not needed: the conditions read the globals that this call
            // fills.
            JovEvaluateWin(*g_pCurrentMathModel, spin);
        } while (!wanted());
        JovSeedRandom(m_seed);
        return EvaluatedPay();
    }

    std::uint64_t Spin(const std::function<bool()>& wanted) {
        const std::uint64_t pay = SeedNextSpin(wanted);
        EXPECT_TRUE(Game().Press("ui_btn_spin"));
        return pay;
    }

    // Taps all over the bonus screen until the game is back, and answers the award in line bets.
    std::uint64_t PlayBonus() {
        // The bonus scene of a machine has the number after that of its game scene, and this
        // arithmetic depends on it.
        EXPECT_TRUE(Game().UntilScreen(m_machine + 1, 36000));
        // The total is read on arrival, before any tap, so the award is fixed by then whatever is
        // picked.
        const std::uint64_t award = g_nBonusTotal;
        // The steps of 97 and 61 share no factor with 1024 and 768, so the taps scatter over the
        // whole screen: (0, 0), (97, 61), (194, 122) and so on. The limit keeps a stuck bonus from
        // looping forever.
        for (int tap = 0; tap < 20000 && stage::Screen() == m_machine + 1; ++tap)
            Game().Tap({float(tap * 97 % 1024), float(tap * 61 % 768)});
        EXPECT_TRUE(Game().UntilScreen(m_machine));
        return award;
    }

    void CloseSummary() {
        const std::vector<SButton> buttons = stage::Buttons();
        ASSERT_EQ(buttons.size(), 1u);
        Game().Tap(buttons.front().centre);
    }

    // Loses until the consolation is the one with that state. A jackpot piece is then the last one missing.
    void SpinForFeature(eGameState feature) {
        for (int spin = 0; spin < 500 && stage::State() != feature; ++spin) {
            // Both counts are set again before each spin, because the spin before may have changed
            // them.
            g_nBigWinCount = {kJackpotPieces - 1};
            g_nNoWinCount = 8;
            Spin(WinsNothing);
            // Stops at whichever comes first, since a spin may also end with another consolation
            // or with none; the outer loop then tries again.
            Game().Until([&] { return IsIdle() || stage::State() == feature; });
        }
        ASSERT_EQ(stage::State(), feature);
    }

    eGameScene m_machine = kScene_None;
    unsigned m_seed = 0;
};

// Keeps its own books from what is evaluated, never from what the game counts.
class SlotLedger : public SlotPlay, public testing::WithParamInterface<eGameScene> {};

TEST_P(SlotLedger, TheBalanceIsTheStartLessTheBetsPlusTheWins) {
    Enter(GetParam());
    std::uint64_t expected = kBalance, pool = 0;
    int spins = 0, bonuses = 0, freeRuns = 0, jackpots = 0;
    // Each pass looks at the state once, books what it means and then does one thing: press, tap
    // or step. The frame limit turns a game that hangs into a failure naming the state.
    for (int frame = 0, before = kState_Idle; spins < 3000; ++frame) {
        ASSERT_LT(frame, 2000000) << "stuck in state " << before;
        const int state = stage::State();
        // True only on the first pass in a state, so that a win or a jackpot is booked once
        // although its state lasts for many frames.
        const bool entered = state != std::exchange(before, state);
        if (IsIdle()) {
            // Checked before the next bet is booked, when everything from the spin before must
            // have been paid out.
            ASSERT_EQ(g_nCreditsAvailable, expected) << "after spin " << spins;
            // Every hundredth spin changes the bet first, so the books are tested at several line
            // bets. The bet is read after the press.
            if (++spins % 100 == 0)
                Game().Press("ui_btn_bet");
            expected -= g_nCreditsBet;
            pool += g_nCreditsBet;
            ASSERT_TRUE(Game().Press("ui_btn_spin"));
        } else if (state == kState_Pay && entered) {
            // Pays are evaluated without the multiplier of the free spins, which is applied here.
            expected += EvaluatedPay() * g_nRespinMultiplier;
        } else if (stage::Screen() != m_machine) {
            // Read before the bonus is played, because the game may change the multiplier once it
            // is back.
            const std::uint64_t lineBets = g_nCreditsPerLine * g_nRespinMultiplier;
            expected += PlayBonus() * lineBets;
            ++bonuses;
        } else if (state == kState_FeatureBigWin && entered && IsJackpotWon()) {
            // The jackpot is one hundredth of all bets since the last one, and winning it empties
            // the pool. Bets of 123456 in all pay 1234.
            expected += std::exchange(pool, 0) / 100;
            ++jackpots;
        } else if (state == kState_FreeSpinSummary) {
            CloseSummary();
            ++freeRuns;
        } else if (spins % 10 != 0 && (state == kState_Play || state == kState_Pay || state == kState_CountWin) &&
                   stage::Offers("ui_btn_stop")) {
            Game().Tap(kReels);
        } else {
            Game().Step(1.0f / 30);
        }
    }
    // Without these a run that met no bonus, free spins or jackpot would pass and prove little.
    EXPECT_GT(bonuses, 0);
    EXPECT_GT(freeRuns, 0);
    EXPECT_GT(jackpots, 0);
}

INSTANTIATE_TEST_SUITE_P(Machines, SlotLedger, testing::Values(kScene_MaldoraviGame, kScene_TressomelGame));

TEST_F(SlotPlay, FreeSpinsCostNothingPayTripleAndEarnNoExperience) {
    Enter();
    const std::uint64_t trigger = Spin([] { return WinsFreeSpins() && !WinsBonus(); });
    ASSERT_TRUE(Game().UntilState(kState_FreePlayIdle, 36000));
    const int spins = g_nRespinsToAward;
    const std::uint64_t experience = g_nExperience;
    EXPECT_EQ(spins, -g_sScatterWinInfo.value);

    std::uint64_t won = 0;
    for (int spin = 0; spin < spins; ++spin) {
        ASSERT_TRUE(Game().UntilState(kState_Idle, 36000));
        // Seeded while the game is idle between free spins, which then start without a press. A
        // spin that wins on lines alone adds no further spins, so the count taken above holds.
        won += 3 * SeedNextSpin(WinsOnlyLines);
        ASSERT_TRUE(Game().UntilState(kState_Play));
    }
    ASSERT_TRUE(Game().UntilState(kState_FreeSpinSummary, 36000));
    EXPECT_TRUE(stage::Shows(FormatCredits(won, false)));
    // One bet is paid for the whole run. The spin that started it pays its plain value; the
    // tripling covers just the free spins.
    EXPECT_EQ(g_nCreditsAvailable, kBalance - g_nCreditsBet + trigger + won);
    EXPECT_EQ(g_nExperience, experience);
}

TEST_F(SlotPlay, AWandsTabComesBackAfterTheFreeSpinIntro) {
    Enter();
    SetActiveWand(kBooster_DoubleWinnings);
    ASSERT_TRUE(Game().Open(m_machine) && Game().UntilState(kState_Idle));
    Spin([] { return WinsFreeSpins() && !WinsBonus(); });
    ASSERT_TRUE(Game().UntilState(kState_FreePlayIdle, 36000));
    EXPECT_FALSE(stage::Shows("ALL PAYS 2X"));
    ASSERT_TRUE(Game().UntilState(kState_Play));
    // The wand's factor of 2 and the free spins' factor of 3 are shown multiplied, as 6.
    EXPECT_TRUE(stage::Shows("ALL PAYS 6X"));
}

// The intro asks the model in play; here it is swapped in once the spins are won.
TEST_F(SlotPlay, TheFreeSpinIntroNamesTheMultipliersOfTheModel) {
    Enter();
    CJovMathModel* const own = g_pCurrentMathModel;
    const struct {
        CJovMathModel* model;
        const char* line; // null for none
    } cases[] = {{g_pMathModel_WV, "ALL PAYS 2X TO 10X"}, {g_pMathModel_FZ, nullptr}, {own, "ALL PAYS 3X"}};
    for (const auto& [model, line] : cases) {
        SCOPED_TRACE(model->GetGameCode());
        ASSERT_TRUE(Game().Open(m_machine) && Game().UntilState(kState_Idle));
        Spin([] { return WinsFreeSpins() && !WinsBonus(); });
        // By now the spin has been evaluated with the machine's own model. The other one stands in
        // just until the intro has asked it, and is taken out again before anything else is
        // played.
        ASSERT_TRUE(Game().UntilState(kState_AddExperience, 36000));
        g_pCurrentMathModel = model;
        ASSERT_TRUE(Game().UntilState(kState_FreePlayIdle));
        g_pCurrentMathModel = own;
        EXPECT_EQ(stage::Shows("ALL PAYS"), line != nullptr);
        // Counts the texts that match in full, so a line shown twice fails as well as a wrong one.
        EXPECT_EQ(std::ranges::count(stage::Texts(), std::string(line ? line : "ALL PAYS")), line ? 1 : 0);
        // Drops the spins just won, so that the next round starts with a paid spin.
        g_nRespinsToAward = g_nRespinsWon = 0;
    }
}

TEST_F(SlotPlay, TheThirdLosingFreeSpinIsTurnedIntoAWin) {
    Enter();
    g_bEnableFeatures = false;
    Spin([] { return WinsFreeSpins() && !WinsBonus(); });
    ASSERT_TRUE(Game().UntilState(kState_FreePlayIdle, 36000));
    for (int spin = 1; spin <= 4; ++spin) {
        ASSERT_TRUE(Game().UntilState(kState_Idle, 36000));
        SeedNextSpin(WinsNothing);
        ASSERT_TRUE(Game().UntilState(kState_CountWinEnter, 36000));
        // Every spin is seeded to lose, so a win on the third comes from the game stepping in. The
        // fourth must lose again, as the count starts over.
        EXPECT_EQ(g_nGameWin > 0, spin == 3) << spin;
    }
}

TEST_F(SlotPlay, ANewPlayerIsGivenFiveOfAKindOnce) {
    ASSERT_TRUE(Launch().Open(kScene_MaldoraviGame));
    g_bEnableFeatures = false;
    g_sScoreCardStats.cards.front().spins = 3;
    // The first spin is too early for the gift, the second brings it, and the third shows that it
    // is not given again. Experience goes back to zero each time, to keep the player a new one.
    for (bool gift : {false, true, false}) {
        g_nExperience = 0;
        ASSERT_TRUE(Game().Until(IsIdle, 36000));
        Spin(WinsNothing);
        EXPECT_EQ(Game().Until([] { return stage::Shows("5 OF A KIND"); }, 300), gift);
    }
}

TEST_F(SlotPlay, AScatterWithABonusLinePlaysTheBonusAndThenTheFreeSpins) {
    Enter();
    // Strips on which the two meet often.
    CJovMathModel& model = *g_pCurrentMathModel;
    // A copy, so that the model's own strips stay as they are, and static, so that it outlives the
    // test body.
    static SJovReelData strips = *model.GetReelData();
    for (int reel = 0; reel < strips.reels; ++reel) {
        // Every reel gets the bonus symbol at stop 0 and the scatter beside it at stop 1, which
        // makes a spin with both easy to find.
        strips.strip[reel][0] = model.GetPaytableData()->bonusSymbol;
        strips.strip[reel][1] = model.GetPaytableData()->scatterSymbol;
    }
    const SJovReelData* table = &strips;
    model.SetReelTables(1, &table, strips.rtp);
    ASSERT_TRUE(Game().Open(m_machine) && Game().UntilState(kState_Idle));

    const std::uint64_t pay = Spin([] { return WinsFreeSpins() && WinsBonus(); });
    ASSERT_TRUE(Game().UntilState(kState_Scatter, 36000));
    // The bonus leaves this screen and comes back to it, and must find the reels as they stood.
    const auto grid = stage::Grid();
    const std::uint64_t award = PlayBonus() * g_nCreditsPerLine;
    EXPECT_EQ(stage::Grid(), grid);

    ASSERT_TRUE(Game().UntilState(kState_FreePlayIdle));
    EXPECT_EQ(g_nRespinsToAward, -g_sScatterWinInfo.value);
    EXPECT_EQ(g_nCreditsAvailable, kBalance - g_nCreditsBet + pay + award);
}

TEST_F(SlotPlay, ABonusInTheLastFreeSpinCountsInTheSummary) {
    Enter();
    // Puts the player straight into the last free spin. No bet was paid for it, which is why the
    // balance below is the start plus the winnings.
    g_nRespinsToAward = g_nRespinsWon = 1;
    const std::uint64_t pay = SeedNextSpin([] { return WinsBonus() && !WinsFreeSpins(); });
    // The line pay and the bonus are both tripled. A pay of 100 with an award of 80 at a line bet
    // of 5 makes 3 * (100 + 400) = 1500.
    const std::uint64_t won = 3 * (pay + PlayBonus() * g_nCreditsPerLine);
    ASSERT_TRUE(Game().UntilState(kState_FreeSpinSummary));
    EXPECT_EQ(g_nSummaryFreespinTotal, won);
    EXPECT_EQ(g_nCreditsAvailable, kBalance + won);
}

TEST_F(SlotPlay, ARetriggerFillsTheRunOnlyUpToItsCapAndShowsNoSecondIntro) {
    Enter();
    const int cap = g_pCurrentMathModel->GetFreespinCap();
    // The spin about to be played leaves cap - 5 spins, and its scatter would add more than 5.
    g_nRespinsToAward = g_nRespinsWon = cap - 4;
    SeedNextSpin(WinsFreeSpins);
    // The check means something only if the scatter brings more spins than there is room for.
    ASSERT_GT(-g_sScatterWinInfo.value, 5);

    ASSERT_TRUE(Game().UntilState(kState_PayEnter, 36000));
    // With a cap of 100, say, the count starts at 96 and the spin leaves 95. A scatter of ten
    // would make 105 but is cut to 100, and just the five that fitted count as won.
    EXPECT_EQ(g_nRespinsToAward, cap);
    EXPECT_EQ(g_nRespinsWon, 5);
    // Both states are accepted so that the wait ends either way; the line after it tells whether
    // an intro came.
    ASSERT_TRUE(
        Game().Until([] { return stage::State() == kState_Idle || stage::State() == kState_FreePlayIdle; }, 36000));
    EXPECT_EQ(stage::State(), kState_Idle);
}

TEST_F(SlotPlay, ABonusWhoseScreenCannotBeBuiltIsPaidAtOnce) {
    Enter();
    RegisterScene(kScene_MaldoraviBonus, [] { return nullptr; });
    const std::uint64_t pay = Spin([] { return WinsBonus() && !WinsFreeSpins(); });
    ASSERT_TRUE(Game().UntilState(kState_CycleWins, 36000));
    // The award cannot be read from a screen that was never built, so this is a lower bound: the
    // pay and at least 75 line bets.
    EXPECT_GE(g_nCreditsAvailable, kBalance - g_nCreditsBet + pay + 75 * g_nCreditsPerLine);

    Spin(WinsNothing);
    // The next spin must start within five frames, which shows that nothing is left waiting for
    // the bonus.
    EXPECT_TRUE(Game().UntilState(kState_Play, 5));
}

TEST_F(SlotPlay, LeavingKeepsAnEvaluatedWinButForfeitsASpinningBet) {
    Enter();
    for (eGameState state : {kState_Play, kState_EvaluateEnter, kState_PayEnter, kState_Pay, kState_CountWin}) {
        ASSERT_TRUE(Game().Open(kScene_MaldoraviGame) && Game().UntilState(kState_Idle));
        const std::uint64_t before = g_nCreditsAvailable;
        const std::uint64_t pay = Spin(WinsOnlyLines);
        ASSERT_TRUE(Game().UntilState(state, 36000));
        // Waits until part of the win has been counted, so that leaving interrupts a count that
        // has really begun.
        if (state == kState_CountWin) {
            ASSERT_TRUE(Game().Until([] { return g_nLastCreditsWon > 0; }));
        }
        Game().Back();
        // With a bet of 500 and a pay of 800, leaving while the reels turn costs 500, and leaving
        // in one of the later states gains 300.
        EXPECT_EQ(g_nCreditsAvailable, before - g_nCreditsBet + (state == kState_Play ? 0 : pay)) << state;
    }
}

TEST_F(SlotPlay, TheLastPiecePaysTheJackpotAndGivesTheReelsBack) {
    Enter();
    SpinForFeature(kState_FeatureBigWin);
    const auto swapped = stage::Grid();
    // The pot is kept in hundredths of a credit: 1234567 pays 12345, and the remaining 67 are
    // dropped.
    g_nBigWins = {1234567};
    const std::uint64_t before = g_nCreditsAvailable;

    ASSERT_TRUE(Game().UntilState(kState_CountWin));
    // The jackpot's line gives way at once to the windfall's cheer.
    constexpr std::array<std::string_view, 7> kCheers = {"AWESOME WIN", "GREAT JOB", "BIG WINNER", "LUCKY YOU",
                                                         "SUPER!",      "NICE SPIN", "WINNER!"};
    EXPECT_TRUE(std::ranges::any_of(kCheers, [](std::string_view cheer) { return stage::Shows(cheer); }));
    EXPECT_FALSE(stage::Shows("PROGRESSIVE JACKPOT WON 123.45"));
    ASSERT_TRUE(Game().Until(IsIdle));
    EXPECT_EQ(g_nCreditsAvailable, before + 12345);
    EXPECT_EQ(GetJackpotPieceCount(), 0);

    // The feature puts its piece on the reels in place of a symbol. It must be there while the
    // feature runs and gone once the game is idle again.
    const int piece = g_pCurrentMathModel->GetFeatureSymbol(kIdleFeature_BigWin);
    EXPECT_THAT(swapped.front(), testing::Contains(piece));
    EXPECT_THAT(stage::Grid().front(), testing::Not(testing::Contains(piece)));
}

TEST_F(SlotPlay, LeavingBeforeTheJackpotIsCountedKeepsIt) {
    Enter();
    SpinForFeature(kState_FeatureBigWin);
    g_nBigWins = {1234567};
    const std::uint64_t before = g_nCreditsAvailable;
    Game().Back();
    EXPECT_EQ(g_nCreditsAvailable, before + 12345);
    // Paid on leaving, the pot has to be empty, or the same jackpot could be won a second time.
    EXPECT_EQ(GetJackpot(), 0u);
}

TEST_F(SlotPlay, ALevelReachedByBonusExperienceGivesItsWandEvenToAPlayerWhoLeaves) {
    Enter();
    for (bool leaves : {false, true}) {
        ASSERT_TRUE(Game().Open(m_machine) && Game().UntilState(kState_Idle));
        SpinForFeature(kState_FeatureExperienceEnter);
        g_nExperience = GetExperienceForLevel(2) * kHundredths - 1;
        // Enter has put the player at the highest level, so this mark must be cleared for a new
        // level to count.
        g_bReachedMaxLevel = false;
        g_nNumWandsOwned = 0;

        // One round goes as far as the level-up window, the other leaves while the symbols are
        // still being swapped, before any window has come.
        ASSERT_TRUE(Game().UntilState(leaves ? kState_SymbolSwapOut : kState_LevelUpPopup));
        Game().Back();
        EXPECT_EQ(g_nNumWandsOwned, 1) << leaves;
        // Back to the highest level, so that the losing spins of the next round cannot bring a
        // level of their own.
        g_nExperience = GetExperienceForLevel(kMaxLevel) * kHundredths;
        Game().Frames(10);
    }
}

TEST_F(SlotPlay, MissingSymbolArtFailsTheMachineButAMissingSoundDoesNot) {
    m_expectsMissingFiles = true;
    Enter();
    // The test edits a copy, not the machine that the game shares. The machine made below refers
    // to this vector, so later changes to an entry reach it without another assignment.
    std::vector<sSymbolInfo> symbols(g_sMX_Machine.symbols.begin(), g_sMX_Machine.symbols.end());
    SMachineInfo machine = g_sMX_Machine;
    machine.symbols = symbols;

    symbols[3].sound = "mx_sym_lost.ogg";
    EXPECT_NE(CreateSlotGameScene(machine), nullptr);
    symbols[3].art = "mx_sym_lost.png";
    EXPECT_EQ(CreateSlotGameScene(machine), nullptr);
}

TEST_F(SlotPlay, TheWildReelWaitsForAChoiceThatDecidesBetweenFreeSpinsAndBonus) {
    m_expectsMissingFiles = true; // the sample machine has no sounds
    Enter();
    // Static, like the machine below, because the scene that uses them may live longer than the
    // test body.
    static const std::vector<sSymbolInfo> symbols(12, {"SAMPLE", "ws_symbol.png"});
    static const SMachineInfo machine = {.code = "WS",
                                         .gameScene = kScene_MaldoraviGame,
                                         .model = &g_pMathModel_PTC,
                                         .maxLines = 25,
                                         .symbols = symbols,
                                         .wildReel = {.top = "day", .bottom = "night"}};
    const CSampleAssets assets;
    // The pictures are written under the names that the machine itself forms, so nothing but the
    // sounds is missing.
    for (const char* picture : {"symbol", "reels_background", "reels_foreground", "wild_reel_still"})
        assets.Picture(machine.File(picture) + ".png");
    for (const std::string& sheet : machine.WildReelSheetFiles())
        assets.Sheet(sheet, {sheet + "1", sheet + "2", sheet + "3"});
    JovStrCopy(g_szGameImageResDir, assets.Path(""));
    JovStrCopy(g_szGameSheetResDir, assets.Path(""));
    ASSERT_TRUE(ReplaceScene(CreateSlotGameScene(machine)));
    Game().Frames(5);

    // The lower half comes first because it brings no free spins; after the upper one a whole run
    // would have to be played before the next paid spin.
    for (bool top : {false, true}) {
        ASSERT_TRUE(Game().Until(IsIdle, 36000));
        Spin([] { return WinsFreeSpins() && !WinsBonus(); });
        ASSERT_TRUE(Game().UntilState(kState_WildPick));
        // A touch in the middle is no choice, and neither is waiting: after 60 frames the game
        // must still be asking.
        Game().Tap(kReels);
        Game().Frames(60);
        ASSERT_EQ(stage::State(), kState_WildPick);

        Game().Tap({330, top ? 150.0f : 520.0f});
        EXPECT_EQ(stage::State(), kState_WildPickIntro);
        ASSERT_TRUE(Game().UntilState(kState_CountWinEnter, 36000));
        EXPECT_EQ(g_nRespinsToAward > 0, top);
        // Symbol 7 may be replaced by the wild after the upper choice but not after the lower, so
        // the choice changes the pay table too.
        EXPECT_EQ(g_pCurrentMathModel->GetPaytable()->IsWildValid(7), top);
    }
}

TEST_F(SlotPlay, TheHelpShowsThePaysWrapsRoundAndReturnsToTheSameReels) {
    Enter();
    Spin(WinsOnlyLines);
    ASSERT_TRUE(Game().UntilState(kState_CycleWins, 36000));
    const auto grid = stage::Grid();
    ASSERT_TRUE(Game().Press("ui_btn_menu") && Game().Press("ui_btn_pay") && Game().UntilScreen(kScene_MaldoraviHelp));

    // There are four pages and the pays are on the first. Going backwards from it wraps to the
    // last, and the fourth step returns to the start, so pages 0 and 4 of the loop are the same
    // one.
    for (int page = 0; page <= 4; ++page) {
        EXPECT_EQ(stage::Shows("x5\nx4\nx3"), page % 4 == 0) << page;
        Game().Press("ui_btn_prev");
    }
    ASSERT_TRUE(Game().Press("ui_btn_back") && Game().UntilScreen(kScene_MaldoraviGame));
    EXPECT_EQ(stage::Grid(), grid);
}

} // namespace
