/*
 * Checks that a bonus scene with nothing to play stays open for 600 untouched frames, and that one
 * tap then leads back to the game screen.
 */
#include "machines/kobbel/SlotKobbel.h"
#include "tests/play/PlayTest.h"

class Kobbel : public CPlayTest {};

TEST_F(Kobbel, ItsPlaceholderBonusWaitsForATouchAndGoesBack) {
    Launch();
    ASSERT_TRUE(Game().Open(g_sKQ_Machine.BonusScene())) << Game().Error();
    Game().Frames(600);
    EXPECT_EQ(stage::Screen(), g_sKQ_Machine.BonusScene());
    Game().Tap({1000, 20});
    EXPECT_TRUE(Game().UntilScreen(kScene_KobbelGame));
}
