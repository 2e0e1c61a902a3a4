/*
 * Checks the cat shuffle alone, then plays the card bonus, tapping the last card while each pick
 * still shows to prove that such a tap does not count.
 */
#include "framework/core/JovRandom.h"
#include "game/GameState.h"
#include "machines/haskenrue/SlotHaskenrue.h"
#include "tests/play/PlayTest.h"
#include "tests/play/machines/BonusPlayer.h"

#include <gmock/gmock.h>

class Haskenrue : public CPlayTest {};

// Two swaps among three places have nine outcomes, which cannot be fair to six orders.
TEST_F(Haskenrue, ItsShuffleShowsEachCatOnceAndKeepsItsBias) {
    JovSeedRandom(1);
    int lastStays = 0;
    for (int game = 0; game < 9000; ++game) {
        const std::vector<int> cats = ShuffleCats(3);
        ASSERT_THAT(cats, testing::UnorderedElementsAre(1, 2, 3));
        lastStays += cats.back() == 3;
    }
    // The third place keeps cat 3 in four of the nine outcomes, 4000 of 9000 games; a fair shuffle
    // would give 3000.
    EXPECT_NEAR(lastStays, 4000, 200);
}

TEST_F(Haskenrue, TakesNoPickWhileACatShowsAndLeavesTheOtherCardsShut) {
    Launch();
    ASSERT_TRUE(Game().Open(kScene_HaskenrueGame)) << Game().Error();
    ASSERT_TRUE(Game().UntilState(kState_Idle));
    ASSERT_TRUE(Game().Bonus(3)) << Game().Error();
    auto& bonus = dynamic_cast<CPickBonus&>(*CScreen::Running());
    CBonusPlay play(Game(), bonus, 1);
    const std::span cards = g_sHZ_Bonus.picks->items;
    Game().Frames(120);

    const int picks = bonus.Plan().picks;
    for (int pick = 0; pick < picks; ++pick) {
        play.TapIn(cards[pick].box);
        Game().Frames(80);
        play.TapIn(cards.back().box);
        EXPECT_EQ(bonus.PicksMade(), pick + 1);
        // The newest pick has no value on show yet, so the count lags one behind.
        EXPECT_EQ(std::ssize(play.ShownValues()), pick);
        Game().Frames(20);
    }
    const auto isNumber = [](const std::string& text) { return text.find_first_not_of("0123456789") == text.npos; };
    // The last pick adds no number, and neither do the cards left shut.
    EXPECT_EQ(std::ranges::count_if(stage::Texts(), isNumber), picks - 1);
}
