// The two poker machines, played by touch.
#include "framework/core/JovRandom.h"
#include "poker/PokerQuarrendelPoker.h"
#include "poker/PokerTamberlyn.h"
#include "tests/play/game/TableGameTest.h"
#include "tests/play/machines/BonusPlayer.h"
#include "tests/play/poker/PokerDeals.h"

#include <set>

namespace {

// PayRow counts rows from one, and zero or less means that the hand wins nothing. The pay is per
// credit bet, so a row that pays 3 gives 15 at a bet of 5. It reads the current bet, so call it
// before the bet changes.
std::uint64_t Pay(const SPokerInfo& machine, const PokerHand& hand) {
    const int row = machine.PayRow(EvaluateHand(hand, machine.gameType).kind);
    return row > 0 ? machine.payouts[row - 1].pay * g_nCreditsBet : 0;
}

// A hand goes through Deal, then Hold if wanted, then Draw, then PlayBonus if it won one, and
// AwaitRest before the next Deal. The helpers press real buttons and wait for the game's state, so
// out of order they would wait for a state that doesn't come.
class PokerPlay : public CTableGameTest<CPokerBase> {
protected:
    void Deal() {
        Press("deal");
        ASSERT_TRUE(Game().Until([] { return Table().GetPokerState() == kPokerState_Holding; }));
    }

    // The seed fits a fresh deck's first shuffle, so the deal must follow at once, on a screen
    // that has dealt no hand yet.
    void DealThreeSevens(const SPokerInfo& machine) {
        SeedThreeSevens(machine);
        Deal();
    }

    void TouchCard(int position) { Game().Tap({118.0f + 198 * position, 482}); }

    // A touch toggles a card, so just the cards that differ are touched. Bit 0 is the first card,
    // and Hold(0) releases whatever is held, even by the game itself.
    void Hold(PokerHolds wanted) {
        for (int position = 0; position < kHandSize; ++position)
            if (Table().GetHolds()[position] != wanted[position])
                TouchCard(position);
    }

    // Answers the final hand.
    PokerHand Draw() {
        Press("draw");
        Await(kState_Pay);
        return Table().GetHand();
    }

    // Answers its award in hundredths.
    std::uint64_t PlayBonus(unsigned seed) {
        // The award is counted per g_nCreditsPerLine, hence the multiplication at the end. The
        // seed steers the picks, and the wait for the game screen lets the caller go on with the
        // hand.
        EXPECT_TRUE(Game().UntilScreen(kScene_TamberlynBonus));
        CBonusPlay play(Game(), dynamic_cast<CBonusScreen&>(*CScreen::Running()), seed);
        PlayPicks(play);
        EXPECT_TRUE(Game().UntilScreen(kScene_TamberlynGame));
        return play.Award() * g_nCreditsPerLine;
    }

    void PlayManyHands(const SPokerInfo& machine) {
        Enter(machine.gameScene);
        std::uint64_t balance = kBalance;
        for (unsigned play = 0; play < 150 && !HasFailure(); ++play) {
            // Plays 0, 14 and 28 press the denomination and plays 7, 21 and 35 the bet, so that
            // the sums are checked at changing stakes.
            if (play % 7 == 0)
                Press(play % 2 ? "btn_bet" : "denom");
            Deal();
            // The low five bits of the play number are the cards to hold: play 3 holds the first
            // two, play 6 the second and third. Other plays keep the holds that the deal left.
            if (play % 3 == 0)
                Hold(play);
            const PokerHand dealt = Table().GetHand();
            const PokerHolds held = Table().GetHolds();
            const PokerHand hand = Draw();
            // A held card is found once in the dealt hand and a replaced one not at all, so a
            // drawn card may not repeat even a discarded one.
            for (int position = 0; position < kHandSize; ++position)
                EXPECT_EQ(std::ranges::count(dealt, hand[position]), held[position]);

            // A losing hand makes this unsigned difference wrap below zero, and adding it wraps
            // back: with no pay and a bet of 5 the balance falls by 5.
            balance += Pay(machine, hand) - g_nCreditsBet;
            if (machine.bonus && CountBonusCards(hand, machine.gameType))
                balance += PlayBonus(play);
            AwaitRest();
            EXPECT_EQ(g_nCreditsAvailable, balance) << "play " << play;
            // The counter starts again at every tenth hand: 9 after play 8, 0 after play 9.
            EXPECT_EQ(g_nPlaySaveCounter, int(play + 1) % 10);
        }
    }
};

} // namespace

TEST_F(PokerPlay, TheBalanceAddsUpAtJacksOrBetter) {
    PlayManyHands(g_sQP_Poker);
}

TEST_F(PokerPlay, TheBalanceAddsUpAtJokerPoker) {
    PlayManyHands(g_sTB_Poker);
}

TEST_F(PokerPlay, CardsAreHeldOnlyBetweenTheDealAndTheDraw) {
    Enter(kScene_QuarrendelPokerGame);
    // With hints on, the game could hold cards itself, and the exact holds below would not tell
    // which touch counted.
    g_bEnablePokerHints = false;
    Press("deal");
    TouchCard(0);
    EXPECT_FALSE(stage::Offers("draw"));
    ASSERT_TRUE(Game().Until([] { return stage::Offers("draw"); }));
    // The touch made during the deal must have left no mark.
    EXPECT_TRUE(Table().GetHolds().none());

    TouchCard(1);
    Press("draw");
    TouchCard(2);
    // Only the second card is held, so the touch after the draw came too late to count.
    EXPECT_EQ(Table().GetHolds(), 0b00010);
}

TEST_F(PokerPlay, OneLongFrameStillDrawsFiveDifferentCards) {
    Enter(kScene_QuarrendelPokerGame);
    Deal();
    Hold(0);
    const PokerHand dealt = Table().GetHand();
    Press("draw");
    Game().Step(2);
    std::set<int> cards(dealt.begin(), dealt.end());
    cards.insert(Table().GetHand().begin(), Table().GetHand().end());
    // Five dealt and five drawn cards make ten different ones only if no card came twice, even
    // when one frame covers the whole draw.
    EXPECT_EQ(cards.size(), 10u);
}

TEST_F(PokerPlay, ThreeSevensAreOnlyThreeOfAKindAtJacksOrBetter) {
    Enter(kScene_QuarrendelPokerGame);
    DealThreeSevens(g_sQP_Poker);
    // Holding all five keeps the three sevens through the draw.
    Hold(0b11111);
    Draw();
    Await(kState_CycleWins);
    EXPECT_TRUE(stage::Shows("3 OF A KIND WON " + FormatCredits(3 * g_nCreditsBet, true, false)));
    EXPECT_TRUE(stage::Offers("double_up"));
}

TEST_F(PokerPlay, TheHandAndItsBonusArePaidTogetherAndTheWandDoublesBoth) {
    Enter(kScene_TamberlynGame);
    UseWand(kBooster_DoubleWinnings);
    DealThreeSevens(g_sTB_Poker);
    const PokerHand hand = Draw();
    EXPECT_TRUE(stage::Shows("+ A BONUS"));
    const std::uint64_t bonus = PlayBonus(1);
    AwaitRest();
    EXPECT_EQ(Table().GetHand(), hand);
    // The stake is taken once, while the wand doubles the hand's pay and the bonus alike.
    EXPECT_EQ(g_nCreditsAvailable, kBalance - g_nCreditsBet + 2 * (Pay(g_sTB_Poker, hand) + bonus));
}

TEST_F(PokerPlay, LeavingDuringTheBonusIntroLosesNeitherHandNorBonus) {
    Enter(kScene_TamberlynGame);
    DealThreeSevens(g_sTB_Poker);
    Press("draw");
    ASSERT_TRUE(Game().Until([] { return Table().GetPokerState() == kPokerState_BonusIntroWait; }));
    // The hand is read now, because Back takes its screen away.
    const std::uint64_t withHand = kBalance - g_nCreditsBet + Pay(g_sTB_Poker, Table().GetHand());
    Game().Back();
    // The award of an unplayed bonus is left to chance, so any of these totals per
    // g_nCreditsPerLine will do.
    EXPECT_THAT((g_nCreditsAvailable - withHand) / g_nCreditsPerLine,
                testing::AnyOf(500, 600, 700, 800, 900, 1000, 2000));
}

TEST_F(PokerPlay, TheHandsWinIsSavedDuringTheBonusIntroAndPaidOnce) {
    Enter(kScene_TamberlynGame);
    DealThreeSevens(g_sTB_Poker);
    Press("draw");
    ASSERT_TRUE(Game().Until([] { return Table().GetPokerState() == kPokerState_BonusIntroWait; }));
    const std::uint64_t withHand = kBalance - g_nCreditsBet + Pay(g_sTB_Poker, Table().GetHand());
    Game().Background();
    // The hand's pay is in the balance before the bonus is played, and the last check shows that
    // it isn't added again.
    EXPECT_EQ(g_nCreditsAvailable, withHand);
    Game().Foreground();
    const std::uint64_t bonus = PlayBonus(1);
    AwaitRest();
    EXPECT_EQ(g_nCreditsAvailable, withHand + bonus);
}

TEST_F(PokerPlay, AHandIsDealtOnlyIfTheBalanceCoversIt) {
    Enter(kScene_QuarrendelPokerGame);
    Press("max");
    // One credit short of the bet must be refused; the increment below makes the balance cover it
    // exactly, and the deal leaves zero.
    g_nCreditsAvailable = g_nCreditsBet - 1;
    Press("deal");
    AwaitRest();
    EXPECT_TRUE(stage::Shows("NOT ENOUGH CREDITS TO DEAL, DECREASE THE BET AMOUNT"));

    ++g_nCreditsAvailable;
    Deal();
    EXPECT_EQ(g_nCreditsAvailable, 0u);
    Draw();
    AwaitRest();

    // The hand just played may have won, so the balance is emptied again. The bet is then the
    // lowest there is, and the advice changes from betting less to buying.
    g_nCreditsAvailable = 0;
    Press("max");
    EXPECT_EQ(g_nCreditsBet, 5 * g_nDenomsList[0]);
    Press("deal");
    Await(kState_BuyCoinsPopup);
    EXPECT_TRUE(stage::Shows("NOT ENOUGH CREDITS TO DEAL, BUY SOME IN OUR STORE"));
}

TEST_F(PokerPlay, ThePayTableFollowsTheBet) {
    Enter(kScene_TamberlynGame);
    for (const char* button : {"btn_bet", "denom", "max"}) {
        Press(button);
        EXPECT_TRUE(stage::Shows(FormatCredits(800 * g_nCreditsBet, true, false))) << button;
    }
}

TEST_F(PokerPlay, AFreeRunWithoutAWinLeavesNoSummaryForThePaidWinAfterIt) {
    Enter(kScene_QuarrendelPokerGame);
    // The free hand deals itself, so the test waits for the draw button without pressing deal.
    g_nRespinsToAward = g_nRespinsWon = 1;
    ASSERT_TRUE(Game().Until([] { return stage::Offers("draw"); }));
    Hold(0b11111);
    // The case needs a free hand that wins nothing, so a win here ends the test.
    ASSERT_EQ(Pay(g_sQP_Poker, Draw()), 0u);
    AwaitRest();
    EXPECT_EQ(g_nCreditsAvailable, kBalance);

    // Paid hands are played until one wins, since a summary left over from the free run would show
    // up with that win.
    do {
        Deal();
        Draw();
        AwaitRest();
    } while (g_nLastCreditsWon == 0 && !HasFailure());
    EXPECT_EQ(g_nSummaryFreespinTotal, 0u);
}

TEST_F(PokerPlay, EveryScreenOpens) {
    Launch();
    for (int screen = kScene_TamberlynGame; screen <= kScene_QuarrendelPokerHelp; ++screen)
        EXPECT_TRUE(Game().Open(screen)) << screen << ": " << Game().Error();
    Press("back");
    EXPECT_TRUE(Game().UntilScreen(kScene_QuarrendelPokerGame));
}
