// Keno, played by touch.
#include "framework/audio/JovSoundManager.h"
#include "framework/core/JovFile.h"
#include "framework/core/JovRandom.h"
#include "framework/core/JovString.h"
#include "keno/KenoDorrimaw.h"
#include "state/AssetPaths.h"
#include "tests/play/game/TableGameTest.h"

namespace {

class KenoPlay : public CTableGameTest<CKenoBase> {
protected:
    // The board is split after row 3, so the lower half starts from another height. Number 40 lies
    // at (573, 250) and number 80 at (573, 592). Touching a picked number takes the pick back.
    void TouchNumber(int number) {
        const int row = (number - 1) / 10;
        Game().Tap({42.0f + 59 * ((number - 1) % 10), (row < 4 ? 97.0f : 235.0f) + 51 * row});
    }

    void QuickPick() {
        Press("quickpick");
        Game().Frames(2);
    }

    // Returns once the balls are out but before a win is counted in, so Pay() can already be read
    // while the balance still lacks the win.
    void Play() {
        Press("btn_play");
        Await(kState_Pay);
    }

    // Picks the last five balls of the next draw, which pays 100 times 4.
    void PickWinners() {
        // Drawing uses up the generator, so the second seeding rewinds it and the game draws these
        // same balls. Nothing may take a random number between here and the draw.
        JovSeedRandom(5);
        const KenoDraw draw = DrawKenoBalls();
        JovSeedRandom(5);
        for (int number : std::span(draw).last(5))
            TouchNumber(number);
    }

    static std::uint64_t Pay() { return ScoreKenoDraw(Table().GetPicks(), Table().GetDraw()).Pay() * g_nCreditsBet; }
    static std::size_t PickCount() { return Table().GetPicks().count(); }
};

} // namespace

TEST_F(KenoPlay, TheBalanceAddsUpWithoutAMathModel) {
    Enter(kScene_DorrimawGame);
    g_pCurrentMathModel = nullptr;
    std::uint64_t balance = kBalance;
    for (int play = 0; play < 90 && !HasFailure(); ++play) {
        Press("clear");
        // Steps of 7 over at most ten picks span 63, less than 80, so no number comes twice; a
        // second touch would undo the first. Play 0 picks 1 and 8.
        for (int pick = 0; pick < 2 + play % 9; ++pick)
            TouchNumber(1 + (play + 7 * pick) % 80);
        Press(play % 2 ? "speed" : "denom");
        Play();
        // Read after the play, so the bet counted is the one in force then. A losing play's
        // unsigned difference wraps round, and the addition wraps it back.
        balance += Pay() - g_nCreditsBet;
        AwaitRest();
        EXPECT_EQ(g_nCreditsAvailable, balance) << "play " << play;
        EXPECT_EQ(g_nPlaySaveCounter, 0) << "keno does not count towards a save";
    }
}

TEST_F(KenoPlay, AGameTakesTwoToTenPicks) {
    Enter(kScene_DorrimawGame);
    EXPECT_TRUE(stage::Shows("Touch 2 to 10 Spots"));
    TouchNumber(80);
    Press("btn_play");
    AwaitRest();
    EXPECT_TRUE(stage::Shows("Need to make a minimum of 2 picks"));
    EXPECT_EQ(g_nCreditsAvailable, kBalance);

    // Number 80 is already picked, so 1 to 9 fill the ten and the touch on 10 is refused. Bits 0
    // to 8 and bit 79 stand for these picks.
    for (int number = 1; number <= 10; ++number)
        TouchNumber(number);
    EXPECT_EQ(Table().GetPicks(), KenoSpots(0x1ff).set(79));
    // Takes seven picks back, leaving 8, 9 and 80; the quick pick then keeps the count of three
    // but changes the numbers.
    for (int number = 1; number <= 7; ++number)
        TouchNumber(number);
    const KenoSpots three = Table().GetPicks();
    QuickPick();
    EXPECT_EQ(PickCount(), 3u);
    EXPECT_NE(Table().GetPicks(), three);

    Press("clear");
    EXPECT_FALSE(stage::Shows("$"));
    QuickPick();
    EXPECT_EQ(PickCount(), 10u);

    const KenoSpots ten = Table().GetPicks();
    Press("btn_play");
    for (int number = 1; number <= 80; ++number)
        TouchNumber(number);
    EXPECT_EQ(Table().GetPicks(), ten);
}

TEST_F(KenoPlay, TheSpeedButtonSetsHowFarApartTheBallsFly) {
    Enter(kScene_DorrimawGame);
    QuickPick();
    Play(); // from now on every draw begins by emptying the rack

    // Each call moves the speed one step on, so the calls must follow the button's order: Fast,
    // Slow, Normal.
    const auto framesOfADraw = [this](const char* message) {
        AwaitRest();
        Press("speed");
        EXPECT_TRUE(stage::Shows(message));
        Press("btn_play");
        int frames = 0;
        EXPECT_TRUE(Game().Until([&] { return ++frames, stage::State() == kState_Pay; }));
        return frames;
    };
    const int fast = framesOfADraw("Ball Speed: Fast");
    // Subtracting the fast draw cancels the frames that the draws share. What remains is 228
    // frames for slow and 57 for normal.
    EXPECT_NEAR(framesOfADraw("Ball Speed: Slow") - fast, 60 * (5.7 - 1.9), 1.5);
    EXPECT_NEAR(framesOfADraw("Ball Speed: Normal") - fast, 60 * (2.85 - 1.9), 1.5);
}

TEST_F(KenoPlay, WithoutItsPicturesThereIsNoScreen) {
    m_expectsMissingFiles = true;
    Enter(kScene_DorrimawGame);
    JovStrCopy(g_szGameImageResDir, "nowhere");
    EXPECT_EQ(CKenoDorrimawGame::scene(), nullptr);
}

TEST_F(KenoPlay, TheFarEdgesOfTheBoardBelongToItsLastSpots) {
    Enter(kScene_DorrimawGame);
    // Both touches are 30 right of and 26 below the centres of 40 and 80, just over half the
    // spacing of 59 by 51.
    Game().Tap({603, 276});
    Game().Tap({603, 618});
    EXPECT_EQ(Table().GetPicks(), KenoSpots().set(39).set(79));
}

TEST_F(KenoPlay, StopPaysTheRestOfADoubledWinAtOnce) {
    Enter(kScene_DorrimawGame);
    UseWand(kBooster_DoubleWinnings);
    PickWinners();
    Play();
    Await(kState_CountWin);
    Press("stop");
    EXPECT_EQ(stage::State(), kState_CountWin) << "a press so soon is not taken";
    Game().Frames(15);
    Press("stop");
    EXPECT_EQ(g_nCreditsAvailable, kBalance + 799 * g_nCreditsBet);
    Await(kState_Idle);

    // The same seed and picks bring the same win, and the wand still doubles it: 800 bets less the
    // one staked. This time the count runs to its end by itself.
    JovSeedRandom(5);
    Play();
    Await(kState_CycleWins);
    EXPECT_EQ(g_nCreditsAvailable, kBalance + 2 * 799 * g_nCreditsBet);
}

TEST_F(KenoPlay, AWinCutShortLeavesItsTuneToTheNextWin) {
    Enter(kScene_DorrimawGame);
    JovSeedRandom(7);
    const KenoDraw draw = DrawKenoBalls();
    for (int number : std::span(draw).first(3))
        TouchNumber(number);
    int miss = 1;
    // The lowest number that is not drawn becomes the fourth pick, so exactly three of four hit.
    while (std::ranges::count(draw, miss))
        ++miss;
    TouchNumber(miss);
    const auto tunePlays = [] {
        const std::string tune = CJovFile::GetFileWithResPath(AppSound("ui_award_loop_1b.ogg"));
        const CJovSound* sound = CJovSoundManager::SharedSoundManager()->Find(tune.c_str());
        return sound && sound->IsPlaying();
    };

    // The second round shows that a tune stopped early can start again. Each game nets five bets,
    // six won less one staked.
    for (int game = 0; game < 2; ++game) {
        JovSeedRandom(7);
        Play();
        Await(kState_CountWin);
        EXPECT_TRUE(tunePlays()) << "game " << game << ": three hits of four pay six times the bet";
        Game().Frames(15);
        Press("stop");
        EXPECT_FALSE(tunePlays());
        Await(kState_Idle);
    }
    EXPECT_EQ(g_nCreditsAvailable, kBalance + 2 * 5 * g_nCreditsBet);
}

TEST_F(KenoPlay, LeavingAfterTheLastBallKeepsTheWin) {
    Enter(kScene_DorrimawGame);
    PickWinners();
    Press("btn_play");
    // The win is not yet counted in at this point, so leaving has to credit it: 400 bets less the
    // stake.
    Await(kState_PayEnter);
    Game().Back();
    EXPECT_EQ(g_nCreditsAvailable, kBalance + 399 * g_nCreditsBet);
}

TEST_F(KenoPlay, TheFreePlaysWandShowsThePaysOfItsOwnBet) {
    Enter(kScene_DorrimawGame);
    QuickPick();
    UseWand(kBooster_FreeSpins);
    EXPECT_TRUE(stage::Shows("$250000"));
    Play();
    EXPECT_EQ(g_nCreditsAvailable, kBalance);
}

TEST_F(KenoPlay, FreePlaysFromAnotherMachineGetPicksFirst) {
    Enter(kScene_DorrimawGame);
    TouchNumber(1);
    // Free plays start the draw without the play button; the single pick, too few for a game,
    // gives way to ten.
    g_nRespinsToAward = g_nRespinsWon = 1;
    Await(kState_Pay);
    EXPECT_EQ(PickCount(), 10u);
    EXPECT_EQ(g_nCreditsAvailable, kBalance);
}

TEST_F(KenoPlay, PicksAndBallsAreStillThereAfterTheHelpPages) {
    Enter(kScene_DorrimawGame);
    QuickPick();
    Play();
    AwaitRest();
    const KenoSpots picks = Table().GetPicks();
    const KenoDraw draw = Table().GetDraw();

    Press("menu");
    Press("pay");
    ASSERT_TRUE(Game().UntilScreen(kScene_DorrimawHelp));
    Press("back");
    ASSERT_TRUE(Game().UntilScreen(kScene_DorrimawGame));
    EXPECT_EQ(Table().GetPicks(), picks);
    for (int number : draw)
        EXPECT_GE(std::ranges::count(stage::Texts(), std::to_string(number)), 2) << "on its spot and on its ball";
    EXPECT_TRUE(Game().Open(kScene_DorrimawBonus));
}

TEST_F(KenoPlay, WithoutAWandATouchWhereItsRowsWouldBeDoesNothing) {
    Enter(kScene_DorrimawGame);
    g_nNumWandsOwned = 0;
    Press("booster");
    Await(kState_ChooseWand);
    // The touch lies over number 49, centred at (514, 439), so the empty picks also show that it
    // did not pass through to the board.
    Game().Tap({512, 442});
    EXPECT_EQ(stage::State(), kState_ChooseWand);
    EXPECT_EQ(PickCount(), 0u);
}
