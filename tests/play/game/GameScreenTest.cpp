// What every game screen shares, played by touch on the new player's slot machine.
#include "tests/play/game/GameTest.h"

#include "framework/core/JovRandom.h"
#include "framework/core/JovString.h"
#include "framework/core/JovTime.h"
#include "framework/slots/JovWinEvaluation.h"
#include "game/GameState.h"
#include "game/dash/HelpPopup.h"
#include "game/rules/Gamble.h"
#include "game/rules/LevelPrize.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "shell/SceneFactory.h"
#include "shell/Screen.h"
#include "shell/TextColours.h"
#include "state/Globals.h"

namespace {

// Plays one slot machine by touch and checks what its buttons, windows, wands, double-up and level
// prizes do to the global game state. Chance is tamed by seeding: a helper finds a seed with the
// wanted outcome, or draws the cards or prize itself, and then seeds again so that the game draws
// the same. A seed holds just until something else draws, so it must be set right before the press
// that uses it. Enter puts the player at a chosen level and balance, and may be called again
// within a test.
constexpr SDrivePoint kSpinButton = {952, 715};
constexpr SDrivePoint kBetButton = {400, 736};
constexpr SDrivePoint kLinesButton = {206, 736};
constexpr int kLongPressFrames = 70;
constexpr int kQuietLevel = 200; // far enough from the next for no test to reach it

// Seeds the next spin so that it wins on its lines alone, or wins nothing.
void SeedSpin(bool wins) {
    const SJovReelData& reels = *g_pCurrentMathModel->GetReelData();
    // The search starts at 1 on each call, so with the same model and number of lines it finds the
    // same spin again. Tests that compare two wins rely on this.
    for (unsigned seed = 1;; ++seed) {
        JovSeedRandom(seed);
        SJovSpin spin = {.lines = g_nNumLines};
        // One draw per reel, in reel order, has to mirror the draws of the game, or the seed would
        // lead it to other stops.
        for (int reel = 0; reel < reels.reels; ++reel)
            spin.stops[reel] = JovRandomInt(reels.length[reel]);

        const SJovSpinResult result = JovEvaluateWin(*g_pCurrentMathModel, spin);
        // Spins with a bonus run or a scatter are passed over even when a loss is wanted, because
        // they would lead the game into states that the tests do not wait for.
        if (result.won == wins && !result.bonusRun && JovLib::g_sScatterWinInfo.count == 0) {
            // The draws above have moved the generator on, so it is put back to the start of the
            // accepted seed.
            JovSeedRandom(seed);
            return;
        }
    }
}

class GameScreen : public CGameTest {
protected:
    // The two gifts are switched off because they could turn a seeded loss into something else.
    void SetUp() override {
        ASSERT_TRUE(Launch().Open(kScene_MaldoraviGame)) << Game().Error();
        g_bEnableFeatures = false;
        g_bGiveFirst5OfAKind = false;
    }

    void Enter(int level, std::uint64_t credits = 10'000'000) {
        // Level and balance are set before the screen is opened, so that it starts out with them.
        // Experience is kept in hundredths, hence the factor.
        g_nExperience = GetExperienceForLevel(level) * kHundredths;
        g_nCreditsAvailable = credits;
        ASSERT_TRUE(Game().Open(kScene_MaldoraviGame) && Game().UntilState(kState_Idle)) << Game().Error();
    }

    void SpinToWin() {
        SeedSpin(true);
        Press("spin");
    }

    void SpinToLose() {
        SeedSpin(false);
        Press("spin");
    }

    // Answers the cards that the table then holds.
    CGamble::Cards OpenDoubleUp() {
        SpinToWin();
        Await(kState_CycleWins);
        // The first seed serves the draw made here, the second gives the game the same cards. A
        // test can then guess right or wrong on purpose.
        JovSeedRandom(7);
        const CGamble::Cards cards = CGamble::DrawCards();
        JovSeedRandom(7);
        Press("double_up");
        Await(kState_DoubleUpWait);
        return cards;
    }

    void SpinToLevel(int level) {
        // One hundredth below the threshold, the experience from a single bet is enough to reach
        // the level. The spin loses so that no win mixes with the level's prize.
        g_nExperience = GetExperienceForLevel(level) * kHundredths - 1;
        SpinToLose();
        Await(kState_LevelUpPopup);
    }
};

// Whether the running screen shows, among its own children, a picture whose file name holds `name`.
bool ShowsPicture(std::string_view name) {
    const CScreen* screen = CScreen::Running();
    // With no running screen the answer is false. Hidden sprites and those without a texture are
    // passed over before the file name is read.
    return screen && std::ranges::any_of(screen->children(), [&](const engine::Node* child) {
               const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
               return sprite && sprite->isVisible() && sprite->texture() &&
                      sprite->texture()->file().find(name) != std::string::npos;
           });
}

// Searches the node itself and then its children, depth first, for a label whose whole text
// matches. It does not look at visibility, and answers null when nothing matches.
const engine::Label* FindLabel(const engine::Node& node, std::string_view text) {
    if (const auto* label = dynamic_cast<const engine::Label*>(&node); label && label->text() == text)
        return label;
    for (const engine::Node* child : node.children()) {
        if (const engine::Label* found = FindLabel(*child, text))
            return found;
    }
    return nullptr;
}

bool IsRed(eSuit suit) {
    return suit == kSuit_Hearts || suit == kSuit_Diamonds;
}

TEST_F(GameScreen, BetButtonsWrapAtTheLevelsLimitsAndAHoldGoesToThem) {
    Enter(12);
    Game().Hold(kBetButton, kLongPressFrames);
    Game().Hold(kLinesButton, kLongPressFrames);
    // After both holds the bet is the dearest line bet of the level times its highest number of
    // lines.
    EXPECT_EQ(g_nCreditsBet, g_nDenomsList[GetMaxBetIndexForLevel(12)] * GetMaxPayLinesForLevel(12));
    EXPECT_TRUE(stage::Shows(FormatCredits(g_nCreditsBet, false)));

    // Both settings stand at their limits, so one more tap on each wraps it round to its low end,
    // which brings the bet down to 500.
    Game().Tap(kBetButton);
    Game().Tap(kLinesButton);
    EXPECT_EQ(g_nCreditsBet, 500u);

    g_nCreditsAvailable = 900;
    Press("max");
    EXPECT_EQ(g_nNumLines, 9);
}

TEST_F(GameScreen, AHeldSpinButtonPlaysOnUntilStopped) {
    Enter(kQuietLevel);
    SeedSpin(false);
    Game().Hold(kSpinButton, kLongPressFrames);
    // The seed covers the first spin alone; later ones fall as they may. The wait therefore looks
    // for the counter and the state together instead of counting frames.
    ASSERT_TRUE(Game().Until([] { return g_nAutoSpinCount == 98 && stage::State() == kState_Play; }));
    Press("stop");
    EXPECT_EQ(g_nAutoSpinCount, 0);
    EXPECT_TRUE(stage::Shows("AUTO SPINS TURNED OFF"));
}

TEST_F(GameScreen, TheSubMenuMutesAndATapBesideItOnlyClosesIt) {
    Enter(1);
    Press("menu");
    Press("sound_on");
    EXPECT_TRUE(g_bMute);
    EXPECT_TRUE(stage::Offers("sound_off"));

    // The spin button lies under this tap, yet the state must stay idle: the touch is used up by
    // closing the menu.
    Game().Tap(kSpinButton);
    EXPECT_FALSE(stage::Offers("lobby"));
    EXPECT_EQ(stage::State(), kState_Idle);
}

TEST_F(GameScreen, WithoutWandsTheWindowOnlyAdvises) {
    Enter(1);
    Press("booster");
    Await(kState_ChooseWand);
    // Choosing a row without owning a wand must leave the offer to buy and never bring up the
    // button that uses one.
    Game().Tap(WandRow(1));
    EXPECT_TRUE(stage::Offers("buy_wands"));
    EXPECT_FALSE(stage::Offers("use_booster"));
    Press("window_back");
    Await(kState_Idle);
    EXPECT_EQ(g_eActiveBoosterType, kBooster_None);
}

TEST_F(GameScreen, TheThirdWandIsLockedBelowLevelTen) {
    g_nNumWandsOwned = 1;
    Enter(9);
    // The tap on the locked row changes nothing, so the wand that gets used is the one chosen
    // beforehand, that of row 0.
    UseWand(2);
    EXPECT_EQ(g_eActiveBoosterType, kBooster_DoubleWinnings);
}

TEST_F(GameScreen, TheWinningsWandDoublesAWinAndReportsIt) {
    g_nNumWandsOwned = 2;
    Enter(kQuietLevel);
    SpinToWin();
    Await(kState_CycleWins);
    // The seed search finds the same spin again later, so this win is an exact measure for the
    // doubled one.
    const std::uint64_t plainWin = g_nLastCreditsWon;

    UseWand(0);
    EXPECT_EQ(g_nNumWandsOwned, 1);
    EXPECT_TRUE(stage::Shows("ALL PAYS 2X"));
    EXPECT_TRUE(stage::Shows("10 PLAYS REMAINING"));
    EXPECT_FALSE(stage::Offers("booster"));

    // Cutting the count to one makes the next spin the wand's last, which brings up the summary
    // without playing the other nine.
    g_nActiveWandSpinsLeft = 1;
    SpinToWin();
    Await(kState_WandSummary);
    EXPECT_TRUE(stage::Shows(FormatCredits(2 * plainWin)));
    Press("window_back");
    Game().Frames(60);
    EXPECT_EQ(g_nWinMultiplier, 1);
    EXPECT_FALSE(stage::Shows("ALL PAYS"));
    EXPECT_TRUE(stage::Offers("booster"));
}

TEST_F(GameScreen, TheExperienceWandDoublesWhatABetEarns) {
    g_nNumWandsOwned = 1;
    Enter(kQuietLevel);
    UseWand(1);
    const std::uint64_t before = g_nExperience;
    SpinToLose();
    Await(kState_AddExperience);
    // A bet normally earns as much experience as it costs: a bet of 500 earns 500, and 1000 under
    // this wand.
    EXPECT_EQ(g_nExperience - before, 2 * g_nCreditsBet);
    EXPECT_EQ(g_nActiveWandSpinsLeft, 14);
}

TEST_F(GameScreen, TheFreeSpinsWandPlaysTenTimesOnAnEmptyPurse) {
    g_nNumWandsOwned = 1;
    Enter(kQuietLevel, 0);
    const std::uint64_t experience = g_nExperience;
    UseWand(2);
    EXPECT_EQ(g_nCreditsPerLine, 500u);
    EXPECT_FALSE(stage::Offers("max"));

    for (int play = 0; play < 10; ++play) {
        // The button comes back some time after the last play, so each round waits for it before
        // seeding and pressing.
        ASSERT_TRUE(Game().Until([] { return stage::Offers("spin"); })) << play;
        SpinToLose();
        Await(kState_AddExperience);
    }
    Await(kState_WandSummary);
    // The purse began at zero and the plays cost nothing, so the balance must be exactly what the
    // wand has won.
    EXPECT_EQ(g_nCreditsAvailable, g_nSummaryWandWinTotal);
    // The plays pass through the experience state, but as they cost no bet they must add nothing
    // there.
    EXPECT_EQ(g_nExperience, experience);
}

TEST_F(GameScreen, FourRightColoursPaySixteenTimesAndEndTheDoubleUp) {
    Enter(kQuietLevel);
    const CGamble::Cards cards = OpenDoubleUp();
    const std::uint64_t stake = g_nLastCreditsWon;
    const std::uint64_t balance = g_nCreditsAvailable;

    for (eSuit card : cards) {
        Await(kState_DoubleUpWait);
        Press(IsRed(card) ? "red" : "black");
    }
    Await(kState_DoubleUpDelay);
    EXPECT_TRUE(stage::Shows("MAX PICKS"));
    Await(kState_Idle);
    // The stake is already in the balance. Four right guesses turn a stake of 100 into 200, 400,
    // 800 and 1600, so the balance grows by the difference, 1500, or 15 stakes.
    EXPECT_EQ(g_nCreditsAvailable, balance + 15 * stake);
    EXPECT_FALSE(stage::Offers("double_up"));
}

TEST_F(GameScreen, CollectingKeepsTheWinAndAWrongGuessLosesIt) {
    Enter(kQuietLevel);
    OpenDoubleUp();
    std::uint64_t balance = g_nCreditsAvailable;
    Press("collect");
    Await(kState_Idle);
    EXPECT_EQ(g_nCreditsAvailable, balance);

    // The second round costs another bet, and its win is lost again to the wrong guess. What
    // remains of it is the price of the bet.
    balance -= g_nCreditsBet;
    Press(IsRed(OpenDoubleUp()[0]) ? "black" : "red");
    Await(kState_Idle);
    EXPECT_EQ(g_nCreditsAvailable, balance);
}

TEST_F(GameScreen, TheDoubleUpButtonDoesNothingBehindAWindow) {
    Enter(kQuietLevel);
    SpinToWin();
    Await(kState_CycleWins);
    Press("booster");
    // A tap by position goes to the place of the button whether or not the window covers it; the
    // state shows that the window stayed in charge.
    Game().Tap({776, 685});
    EXPECT_EQ(stage::State(), kState_ChooseWand);
}

TEST_F(GameScreen, ANewLevelGivesAWandAPrizeAndAMachine) {
    Enter(1);
    // The next level that unlocks a machine is chosen, so that one spin brings the wand, the prize
    // round and the unlocking together.
    const int level = GetNextLevelToUnlockGame(1);
    const int unlocks = g_nNumMachinesToUnlock;
    SpinToLevel(level);
    EXPECT_EQ(g_nNumWandsOwned, 1);
    const std::uint64_t balance = g_nCreditsAvailable;

    // The prize is worked out here with the seed that is set again below, so the round draws the
    // same tile.
    JovSeedRandom(3);
    const SLevelPrize prize = GetLevelPrize(level, DrawPrizeTile(level));
    JovSeedRandom(3);
    Press("btn_bonus");
    Await(kState_BonusRoundWaitStart);
    Press("start");
    Game().Frames(25);
    Game().Tap({512, 374});
    Await(kState_BonusRoundShowBurst);
    // Prizes are counted in whole coins and balances in hundredths, so the factor is needed
    // wherever the two meet.
    EXPECT_TRUE(stage::Shows(FormatCredits(prize.coins * kHundredths)));

    Await(kState_UnlockedGameWait);
    EXPECT_EQ(g_nCreditsAvailable, balance + prize.coins * kHundredths);
    EXPECT_EQ(g_nNumMachinesToUnlock, unlocks + 1);
    Press("window_back");
    Await(kState_Idle);
}

TEST_F(GameScreen, AnEmptyPurseIsOfferedTheStoreAndThenAVideoUpToTheDaysCap) {
    Enter(1, 100);
    // Each pair holds what videos have already paid today and what the next may still pay. From
    // 18000 only 2000 is left, which puts the cap at 20000; at 25000 the rest is zero and must not
    // go negative.
    const std::pair<int, std::uint64_t> cases[] = {{0, 5000}, {18000, 2000}, {25000, 0}};
    for (const auto& [paidToday, reward] : cases) {
        // Refilled to the same small sum each time, since the reward of the round before would
        // otherwise pay for the spin and no window would come.
        g_nCreditsAvailable = 100;
        g_nIncentivizedAdRewardTotal = paidToday;
        Press("spin");
        Await(kState_BuyCoinsPopup);
        Press("btn_x");
        Await(kState_WatchVideoPopup);
        Press("okay");
        Await(kState_WatchVideoWait);
        // In the first case 100 hundredths, shown as $1.00, grow by 5000 whole coins to 500100.
        EXPECT_EQ(g_nCreditsAvailable, 100 + reward * kHundredths) << paidToday;
        EXPECT_TRUE(stage::Shows("$1.00 + $" + std::to_string(reward) + ".00"));
        Press("okay");
        Await(kState_Idle);
    }
}

TEST_F(GameScreen, AVideoThatFailsOrIsClosedEarlyPaysNothing) {
    Enter(1, 100);
    // Each case pairs the flag that reports the outcome with the message expected for it. The flag
    // is raised while the game is in its video state, since that is where the outcome is awaited.
    for (const auto& [result, text] : {std::pair(&g_bIncentivizedAdError, "TRY AGAIN LATER"),
                                       std::pair(&g_bIncentivizedAdCancelled, "YOU MUST WATCH THE AD")}) {
        Press("spin");
        Await(kState_BuyCoinsPopup);
        Press("btn_x");
        Await(kState_WatchVideoPopup);
        Press("okay");
        Await(kState_WatchVideo);
        *result = true;
        Await(kState_WatchVideoWait);
        EXPECT_TRUE(stage::Shows(text));
        Press("okay");
        Await(kState_Idle);
        EXPECT_EQ(g_nCreditsAvailable, 100u);
    }
}

TEST_F(GameScreen, TheSaleClockRunsOnlyWithinItsHoursAndWithoutAnotherSale) {
    Enter(1);
    // The sale lasts 14400 seconds: at an age of 600 there are 13800 left, shown as 03:50:00. The
    // last second still counts, one later the sale is over. Entries that leave out the clock get a
    // null pointer, which means that no clock may show.
    const struct {
        std::uint64_t age;
        eSaleType sale;
        const char* clock;
    } cases[] = {
        {600, kSale_None, "03:50:00"}, {14400, kSale_None, "00:00:00"}, {14401, kSale_None}, {600, kSale_Double}};
    for (const auto& [age, sale, clock] : cases) {
        g_eSaleType = sale;
        g_dwTimedSaleTimer = GetTimeInSeconds() - age;
        // A step of zero seconds makes the screen refresh without letting the clock run on, so the
        // exact text can be compared.
        Game().Step(0);
        EXPECT_EQ(g_bTimedSale, clock != nullptr) << age;
        // When no clock is expected the search is for ":00", which the clock of a sale aged 600
        // would also contain.
        EXPECT_EQ(stage::Shows(clock ? clock : ":00"), clock != nullptr) << age;
    }
}

TEST_F(GameScreen, TheSaleClockTurnsYellowOrangeAndRedInItsLastHour) {
    Enter(1);
    // The values sit on both sides of each limit: 1800 seconds are still yellow and 1799 orange,
    // 900 still orange and 899 red.
    const struct {
        int left;
        const char* clock;
        engine::Color colour;
    } cases[] = {
        {1800, "00:30:00", kTextYellow}, {1799, "00:29:59", kTextOrange}, {900, "00:15:00", kTextOrange},
        {899, "00:14:59", kTextRed},     {0, "00:00:00", kTextRed},
    };
    for (const auto& [left, clock, colour] : cases) {
        // Works back from the time left to the start of the sale. With a duration of 14400 and
        // 1800 left, it began 12600 seconds ago.
        g_dwTimedSaleTimer = GetTimeInSeconds() + left - g_dwTimedSaleDuration;
        Game().Step(0);
        const engine::Label* label = FindLabel(*CScreen::Running(), clock);
        ASSERT_TRUE(label) << clock;
        EXPECT_EQ(label->color(), colour) << clock;
    }
}

TEST_F(GameScreen, TheLevelUpBubbleShowsOnceAndTheBarsOnATapUntilSevenSecondsPass) {
    constexpr SDrivePoint kExperienceBar = {900, 30};
    constexpr int kSevenSeconds = 7 * 60;
    g_bDisplayHelpPopups[kHelpPopup_LevelUp] = true;
    Enter(2);
    EXPECT_TRUE(ShowsPicture("ui_help_box_levelup"));
    EXPECT_FALSE(g_bDisplayHelpPopups[kHelpPopup_LevelUp]);
    // The first visit has cleared the flag, so a second one at the same level must open without
    // the bubble.
    Enter(2);
    EXPECT_FALSE(ShowsPicture("ui_help_box_levelup"));

    // A tap on the bar hides a bubble that shows, and otherwise shows the bar's own.
    Game().Tap(kExperienceBar);
    EXPECT_TRUE(ShowsPicture("ui_help_box_xp"));
    Game().Tap(kExperienceBar);
    // The shorter name is common to both bubbles, so this checks that neither of them shows.
    EXPECT_FALSE(ShowsPicture("ui_help_box"));
    Game().Tap(kExperienceBar);
    // Seven seconds are 420 frames. The bubble must still be there after 410 and be gone after
    // 430, which leaves ten frames of slack on either side.
    Game().Frames(kSevenSeconds - 10);
    EXPECT_TRUE(ShowsPicture("ui_help_box_xp"));
    Game().Frames(20);
    EXPECT_FALSE(ShowsPicture("ui_help_box"));
}

TEST_F(GameScreen, APayTableThatCannotBeBuiltLeadsBackToIdle) {
    Enter(1);
    // A builder that answers null stands for a scene that fails to load. The game has to show its
    // error and then return to a playable state.
    RegisterScene(kScene_MaldoraviHelp, [] { return nullptr; });
    Press("menu");
    Press("btn_pay");
    Await(kState_ErrorMessage);
    Await(kState_Idle);
    EXPECT_TRUE(stage::Offers("spin"));
}

TEST_F(GameScreen, WindowsWhoseArtIsMissingAreSkippedAndStillPay) {
    m_expectsMissingFiles = true;
    Enter(1);
    // The folder is changed only after the machine has opened, so its own pictures are loaded and
    // just the windows opened later find nothing.
    JovStrCopy(g_szAppImageResDir, "nowhere");

    Press("booster");
    Await(kState_Idle);

    SpinToWin();
    Await(kState_CycleWins);
    const std::uint64_t balance = g_nCreditsAvailable;
    Press("double_up");
    Await(kState_Idle);
    EXPECT_EQ(g_nCreditsAvailable, balance);

    g_nExperience = GetExperienceForLevel(GetNextLevelToUnlockGame(1)) * kHundredths - 1;
    SpinToLose();
    // Waiting for this state first proves that the unlocking was reached; the idle state alone
    // could be mistaken for one without it.
    Await(kState_UnlockedGameEnter);
    Await(kState_Idle);
    // The spin lost its bet, so a higher balance than before can only come from the level prize,
    // paid although its window was skipped.
    EXPECT_GT(g_nCreditsAvailable, balance);
}

TEST_F(GameScreen, ALongAbsenceBringsAStatusCheck) {
    Enter(1);
    // Four hours are 14400 seconds. Both the old time and the flag for coming back are set by
    // hand, in place of a real absence.
    g_dwCheckForUpdateTime = GetTimeInSeconds() - 14400;
    g_bAppEnteredForeground = true;
    Await(kState_CheckStatus);
    Await(kState_Idle);
    EXPECT_FALSE(g_bAppEnteredForeground);
    EXPECT_TRUE(stage::Offers("spin"));
}

TEST_F(GameScreen, LeavingKeepsAWinThatIsShownOrHalfCounted) {
    Enter(kQuietLevel);
    SpinToWin();
    Await(kState_CycleWins);
    // Each Enter below restores the same purse and the search finds the same spin, so the balance
    // after one full count is right for both rounds.
    const std::uint64_t expected = g_nCreditsAvailable;

    for (eGameState state : {kState_Pay, kState_CountWin}) {
        Enter(kQuietLevel);
        SpinToWin();
        Await(state);
        Game().Frames(12);
        // Makes sure that twelve frames have not carried the game past the state that is to be
        // left.
        ASSERT_EQ(stage::State(), state);
        Game().Back();
        Game().Frames(10);
        EXPECT_EQ(g_nCreditsAvailable, expected) << state;
    }
}

TEST_F(GameScreen, GoingToTheBackgroundSavesAnUncountedWinAndComingBackPaysItOnce) {
    Enter(kQuietLevel);
    SpinToWin();
    Await(kState_Pay);
    // The bet is already taken and the win not yet counted, so the two together are the final
    // balance.
    const std::uint64_t expected = g_nCreditsAvailable + g_nGameWin;

    // Both rounds belong to the same spin, which moves on from showing the win to counting it.
    // Going to the background credits the whole win, and the count that resumes afterwards must
    // not add it again.
    for (eGameState state : {kState_Pay, kState_CountWin}) {
        Await(state);
        Game().Frames(12);
        Game().Background();
        EXPECT_EQ(g_nCreditsAvailable, expected) << state;
        Game().Foreground();
    }
    Await(kState_CycleWins);
    EXPECT_EQ(g_nCreditsAvailable, expected);
}

TEST_F(GameScreen, LeavingADoubleUpSettlesEvenTheGuessWhoseCardIsTurning) {
    for (bool right : {true, false}) {
        Enter(kQuietLevel);
        const bool red = IsRed(OpenDoubleUp()[0]);
        // The stake is already in the balance, so a right guess adds it once more and a wrong one
        // takes it away. With 1300 and a stake of 300 that gives 1600 or 1000.
        const std::uint64_t expected =
            right ? g_nCreditsAvailable + g_nLastCreditsWon : g_nCreditsAvailable - g_nLastCreditsWon;
        Press(red == right ? "red" : "black");
        Await(kState_DoubleUpShowCard);
        Game().Background();
        EXPECT_EQ(g_nCreditsAvailable, expected) << right;
        Game().Foreground();
        // The guess was settled on going to the background. Leaving now must not settle it a
        // second time, hence the same check again.
        Game().Back();
        Game().Frames(10);
        EXPECT_EQ(g_nCreditsAvailable, expected) << right;
    }
}

TEST_F(GameScreen, LeavingTheLevelUpRoundPaysItsPrizeOnce) {
    for (eGameState state : {kState_LevelUpPopup, kState_BonusRoundWaitStart, kState_BonusRoundCountWin}) {
        Enter(1);
        SpinToLevel(2);
        JovSeedRandom(3);
        // The seed is set again below, so the round draws this tile even when it is left before it
        // has started.
        const std::uint64_t expected = g_nCreditsAvailable + GetLevelPrize(2, DrawPrizeTile(2)).coins * kHundredths;
        JovSeedRandom(3);
        // The comparisons rely on the order of the states in the enum: a later state needs the
        // presses of the earlier ones as well.
        if (state >= kState_BonusRoundWaitStart)
            Press("btn_bonus");
        if (state >= kState_BonusRoundCountWin) {
            Await(kState_BonusRoundWaitStart);
            Press("start");
            Game().Tap({512, 374});
        }
        Await(state);
        Game().Frames(40);
        Game().Back();
        Game().Frames(10);
        EXPECT_EQ(g_nCreditsAvailable, expected) << state;
    }
}

} // namespace
