// The pick bonuses that have rules of their own.
#include "framework/audio/JovSoundManager.h"
#include "framework/core/JovFile.h"
#include "framework/core/JovString.h"
#include "framework/widgets/JovSpriteSheet.h"
#include "game/GameState.h"
#include "machines/berenquist/SlotBerenquist.h"
#include "machines/cantivar/SlotCantivar.h"
#include "machines/drumwallow2/SlotDrumwallow2.h"
#include "machines/eldwinter/SlotEldwinter.h"
#include "machines/ferndoval/SlotFerndoval.h"
#include "machines/gandrowe/SlotGandrowe.h"
#include "machines/halcyrin/SlotHalcyrin.h"
#include "machines/haskenrue/SlotHaskenrue.h"
#include "machines/moldravin/SlotMoldravin.h"
#include "machines/nantreve/SlotNantreve.h"
#include "machines/nauvelline/SlotNauvelline.h"
#include "machines/pashmiri/SlotPashmiri.h"
#include "machines/pomerant/SlotPomerant.h"
#include "machines/quarrendel/SlotQuarrendel.h"
#include "machines/rindlewort/SlotRindlewort.h"
#include "machines/sorrelmay/SlotSorrelmay.h"
#include "machines/thornquay/SlotThornquay.h"
#include "machines/tovinder/SlotTovinder.h"
#include "machines/tressomel/SlotTressomel.h"
#include "machines/welmistra/SlotWelmistra.h"
#include "shell/SceneFactory.h"
#include "shell/Transitions.h"
#include "state/AssetPaths.h"
#include "state/Globals.h"
#include "tests/play/PlayTest.h"

#include <cstdint>
#include <numeric>
#include <set>

namespace {

// Plays a chosen pick bonus item by item and looks at the pictures left on the screen. A test
// calls Enter for a plan with a known count of picks, then Pick for the items; the frames it
// leaves between taps decide whether reveals overlap. A failed assertion in Enter returns from
// Enter alone, so the tests wrap the call in ASSERT_NO_FATAL_FAILURE.
class PickReveals : public CPlayTest {
protected:
    // Builds the bonus anew until it has so many picks, and waits until they can be made.
    void Enter(const SMachineInfo& machine, int picks) {
        ASSERT_TRUE(Game().Open(machine.gameScene) && Game().UntilState(kState_Idle) && Game().Bonus(3));
        // The count is random, so the scene is rebuilt until it fits; the limit turns a count that
        // the game cannot deal into a failure instead of an endless loop.
        for (int tries = 0; Bonus().Plan().picks != picks; ++tries) {
            ASSERT_LT(tries, 200);
            ASSERT_TRUE(ReplaceScene(SceneClassFactory(machine.BonusScene())));
            Game().Frames(2);
        }
        Game().Frames(240);
    }

    void SetUp() override { Launch(); }

    // Asked for anew at each use, because replacing the scene replaces the bonus, and a reference
    // kept across that would be stale.
    static CPickBonus& Bonus() { return dynamic_cast<CPickBonus&>(*CScreen::Running()); }

    void Pick(int item, int frames) {
        const SSpot spot = CentreOf(Bonus().Info().picks->items[item].box);
        Game().Tap({static_cast<float>(spot.x), static_cast<float>(spot.y)});
        Game().Frames(frames);
    }

    // The visible pictures and sheets whose file's name contains `name`.
    static std::vector<const engine::Sprite*> Shown(std::string_view name) {
        std::vector<const engine::Sprite*> shown;
        for (const engine::Node* node : Bonus().children()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
            // Any part of the name counts, so "face_" also finds "face_3". The result keeps the
            // order of the children.
            if (sprite && sprite->isVisible() && sprite->texture()->file().find(name) != std::string::npos)
                shown.push_back(sprite);
        }
        return shown;
    }
};

TEST_F(PickReveals, MoldravinsCollectMarkerCutsThePower) {
    // With 4 picks the fourth is the marker, whichever button is tapped.
    ASSERT_NO_FATAL_FAILURE(Enter(g_sMZ_Machine, 4));
    for (int button : {5, 0, 2})
        Pick(button, 5);
    EXPECT_EQ(Shown("electricity").size(), 3u);
    EXPECT_EQ(Shown("face_").size(), 1u);
    EXPECT_EQ(Shown("face_3").size(), 1u);

    Pick(1, 5);
    EXPECT_TRUE(Shown("electricity").empty());
    EXPECT_TRUE(Shown("face_").empty());
    Game().Frames(90);
    EXPECT_EQ(Bonus().Phase(), CBonusScreen::kPhase_Outro);
}

TEST_F(PickReveals, MoldravinsSixthChargeBringsLifeAndALongerWait) {
    // Six picks take all the buttons, and this game then deals no marker.
    ASSERT_NO_FATAL_FAILURE(Enter(g_sMZ_Machine, 6));
    for (int button = 0; button < 6; ++button) {
        EXPECT_TRUE(Shown("alive").empty());
        Pick(button, 5);
    }
    // Life must show by 165 frames after the sixth tap and the outro by 195, against 95 after a
    // marker.
    Game().Frames(160);
    EXPECT_EQ(Shown("alive").size(), 1u);
    EXPECT_EQ(Shown("electricity").size(), 6u);
    Game().Frames(30);
    EXPECT_EQ(Bonus().Phase(), CBonusScreen::kPhase_Outro);
    EXPECT_EQ(Shown("face_").size(), 1u);
}

TEST_F(PickReveals, ThornquaysBallsFlyTogetherAndTheMissIsMarkedWhereItLands) {
    ASSERT_NO_FATAL_FAILURE(Enter(g_sTQ_Machine, 2));
    Pick(0, 10);
    // The second ball is kicked 10 frames after the first, while that one is still in the air.
    Pick(6, 10);
    // The pointers are used again 60 frames later, so the balls must stay children of the bonus
    // until then; the first pick's ball comes first.
    const std::vector balls = Shown("kicked");
    ASSERT_EQ(balls.size(), 2u);
    EXPECT_THAT(stage::Texts(), testing::IsEmpty());

    Game().Frames(60);
    const auto offCentre = [](const engine::Node* node) { return std::abs(node->position().x - 512); };
    EXPECT_LE(offCentre(balls[0]), 64);
    // The miss may land on either side, 189.9 to 209.1 from the middle.
    EXPECT_NEAR(offCentre(balls[1]), 199.5, 9.6);
    ASSERT_EQ(Shown("collect").size(), 1u);
    EXPECT_NEAR(Shown("collect")[0]->position().x, balls[1]->position().x, 0.1);
}

TEST_F(PickReveals, PomerantsPostcardHoldsUpTheNextPick) {
    ASSERT_NO_FATAL_FAILURE(Enter(g_sPN_Machine, 4));
    Pick(8, 40);
    // Tapped while the postcard is up, so it must not count.
    Pick(0, 40);
    EXPECT_EQ(Bonus().PicksMade(), 1);
    EXPECT_EQ(Shown("card_paris").size(), 1u);
    EXPECT_THAT(stage::Texts(), testing::IsEmpty());

    // After 80 frames the card still shows, and after 100 it does not; the value waits until it
    // has gone.
    Game().Frames(20);
    EXPECT_TRUE(Shown("paris").empty());
    EXPECT_THAT(stage::Texts(), testing::ElementsAre(std::to_string(Bonus().Plan().values[0])));
}

TEST_F(PickReveals, GandrowesEmptyBarrelDripsAndIsMarkedFromItsGlass) {
    ASSERT_NO_FATAL_FAILURE(Enter(g_sGW_Machine, 4));
    for (int barrel : {0, 1, 2, 7})
        Pick(barrel, 5);
    EXPECT_EQ(Shown("beer_fill").size(), 3u);
    EXPECT_EQ(Shown("beer_drip").size(), 1u);
    ASSERT_EQ(Shown("collect").size(), 1u);
    // The place belongs to barrel 7, the last one picked.
    EXPECT_EQ(Shown("collect")[0]->position(), ToScreen({863, 549}));
}

TEST_F(PickReveals, PashmirisSpellsChangeOnlyThePickedAndOutlastTheBoard) {
    ASSERT_NO_FATAL_FAILURE(Enter(g_sPZ_Machine, 2));
    Pick(1, 30);
    // The horse comes with the second pick, so none may show yet.
    EXPECT_TRUE(Shown("horse").empty());
    Pick(2, 200);
    EXPECT_EQ(Bonus().Phase(), CBonusScreen::kPhase_Outro);
    EXPECT_EQ(Shown("dress").size(), 1u);
    EXPECT_TRUE(Shown("carriage").empty());
    ASSERT_EQ(Shown("horse").size(), 1u);
    EXPECT_EQ(Shown("horse")[0]->position(), ToScreen({292, 484}));
}

TEST_F(PickReveals, BerenquistIsPlayedToItsEndWithoutItsBackground) {
    m_expectsMissingFiles = true;
    ASSERT_NO_FATAL_FAILURE(Enter(g_sBQ_Machine, 5));
    // The folder is changed after Enter, so the reels and the first bonus load as usual and the
    // rebuilt one lacks its pictures.
    JovStrCopy(g_szGameImageResDir, "lost");
    ASSERT_TRUE(ReplaceScene(SceneClassFactory(g_sBQ_Machine.BonusScene())));
    Game().Frames(240);
    ASSERT_TRUE(Shown("background").empty());
    // The rebuilt bonus has a plan of its own, so the count is read again rather than taken as 5.
    for (int dreidel = 0; dreidel < Bonus().Plan().picks; ++dreidel)
        Pick(dreidel, 5);
    EXPECT_TRUE(Game().Until([] { return Bonus().Phase() == CBonusScreen::kPhase_Outro; }));
}

TEST_F(PickReveals, TovindersPicksGrowWithTheBonusSymbolsAndStayWithinTheEggs) {
    ASSERT_NO_FATAL_FAILURE(Enter(g_sTJ_Machine, 4));
    // The fewest picks are one more than the symbols: 3 give 4, and 5 give 6. With at most seven
    // counts to draw from, eighty games are plenty for both ends to turn up.
    for (const auto& [symbols, fewest] : {std::pair{3, 4}, std::pair{5, 6}}) {
        g_nBonusWinCount = symbols;
        std::set<int> counts;
        for (int game = 0; game < 80; ++game) {
            ASSERT_TRUE(ReplaceScene(SceneClassFactory(g_sTJ_Machine.BonusScene())));
            Game().Frames(2);
            counts.insert(Bonus().Plan().picks);
        }
        EXPECT_EQ(*counts.begin(), fewest);
        EXPECT_EQ(*counts.rbegin(), 10);
    }
}

// Where every item pays, most games sound the last pick as the end all the same; some keep that sound for the marker.
TEST_F(PickReveals, ALastPickThatPaysSoundsAsTheEndOnlyWhereTheGameSaysSo) {
    const struct {
        const SMachineInfo& machine;
        const char* sounded;
    } kCases[] = {
        {g_sTZ_Machine, "tz_bonus_collect.ogg"}, {g_sBQ_Machine, "bq_bonus_collect.ogg"},
        {g_sGW_Machine, "gw_bonus_pick.ogg"},    {g_sMZ_Machine, "mz_bonus_pick.ogg"},
        {g_sTQ_Machine, "tq_bonus_pick.ogg"},    {g_sHY_Machine, "hy_bonus_pick.ogg"},
    };
    const auto sound = [](const char* file) {
        return CJovSoundManager::SharedSoundManager()->Find(CJovFile::GetFileWithResPath(GameSound(file)).c_str());
    };
    for (const auto& [machine, sounded] : kCases) {
        SCOPED_TRACE(machine.code);
        const SBonusSounds& sounds = machine.bonus->sounds;
        const int items = static_cast<int>(machine.bonus->picks->items.size());
        ASSERT_TRUE(Game().Open(machine.gameScene) && Game().UntilState(kState_Idle) && Game().Bonus(3));
        // Two things must meet: a pick for every item, and no marker at the end. That is rarer
        // than a count alone, so the limit is higher than in Enter.
        for (int tries = 0; Bonus().Plan().picks != items || Bonus().Plan().EndsOnMarker(); ++tries) {
            ASSERT_LT(tries, 400);
            ASSERT_TRUE(ReplaceScene(SceneClassFactory(machine.BonusScene())));
            Game().Frames(2);
        }
        Game().Frames(240);
        for (int item = 0; item < items - 1; ++item)
            Pick(item, 5);
        // Earlier picks may still be sounding; waiting for silence makes sure that what plays next
        // comes from the last pick.
        for (const char* file : {sounds.pick, sounds.collect}) {
            if (file) {
                ASSERT_TRUE(Game().Until([&] { return !sound(file)->IsPlaying(); })) << file;
            }
        }
        Pick(items - 1, 1);
        EXPECT_TRUE(sound(sounded)->IsPlaying());
        // The view compares the text of the names, not their addresses.
        const char* other = sounded == std::string_view(sounds.pick) ? sounds.collect : sounds.pick;
        if (other) {
            EXPECT_FALSE(sound(other)->IsPlaying()) << other;
        }
    }
}

TEST_F(PickReveals, NantrevesBoxesLieToTheRightOfItsFlowers) {
    ASSERT_NO_FATAL_FAILURE(Enter(g_sNQ_Machine, 12));
    // Both taps are at the same height; 30 to the left of the middle misses the flower, and 70 to
    // the right hits it.
    Game().Tap({512 - 30, 700});
    Game().Frames(5);
    EXPECT_EQ(Bonus().PicksMade(), 0);
    Game().Tap({512 + 70, 700});
    Game().Frames(5);
    EXPECT_EQ(Bonus().PicksMade(), 1);
}

// With a flower for every pick and no COLLECT, the board holds twelve awards and nothing after them.
TEST_F(PickReveals, NantrevesTwelfthPickPaysWhenNoFlowerCollects) {
    ASSERT_NO_FATAL_FAILURE(Enter(g_sNQ_Machine, 12));
    // Enter checks the count alone, and twelve picks may still end on a marker.
    for (int tries = 0; Bonus().Plan().picks != 12 || Bonus().Plan().EndsOnMarker(); ++tries) {
        ASSERT_LT(tries, 400);
        ASSERT_TRUE(ReplaceScene(SceneClassFactory(g_sNQ_Machine.BonusScene())));
        Game().Frames(2);
    }
    Game().Frames(240);
    const std::vector<int> values = Bonus().Plan().values;
    // Twelve values for twelve picks leave no decoys, so their sum is the whole award.
    ASSERT_EQ(values.size(), 12u);
    EXPECT_EQ(std::accumulate(values.begin(), values.end(), std::int64_t{0}), static_cast<std::int64_t>(g_nBonusTotal));

    for (int flower = 0; flower < 12; ++flower)
        Pick(flower, 3);
    Game().Frames(100);
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (int value : values)
        texts.push_back(std::to_string(value));
    EXPECT_THAT(stage::Texts(), testing::UnorderedElementsAreArray(texts));
    EXPECT_TRUE(Shown("collect").empty());
    ASSERT_TRUE(Game().Until([] { return Bonus().Phase() == CBonusScreen::kPhase_Outro; }));
    EXPECT_EQ(Bonus().PicksMade(), 12);
}

TEST_F(PickReveals, CantivarsGushersRiseInFrontOfEarlierOnesAndBehindTheValues) {
    ASSERT_NO_FATAL_FAILURE(Enter(g_sCQ_Machine, 5));
    // Picked out of board order, so that wells stacked by their place on the board would fail.
    for (int well : {7, 3, 11, 0, 5})
        Pick(well, 3);
    std::vector<engine::Vec2> backToFront;
    for (const engine::Sprite* well : Shown("cq_bonus_well")) {
        // Plain pictures can match the name too; the gushers are sprite sheets.
        if (dynamic_cast<const CJovSpriteSheet*>(well))
            backToFront.push_back(well->position());
    }
    EXPECT_THAT(backToFront, testing::ElementsAre(ToScreen({276, 294}), ToScreen({141, 169}), ToScreen({638, 403}),
                                                  ToScreen({275, 72}), ToScreen({621, 168})));
    ASSERT_EQ(Shown("well_empty").size(), 1u);

    const auto& nodes = Bonus().children();
    const auto isLabel = [](const engine::Node* node) { return dynamic_cast<const engine::Label*>(node) != nullptr; };
    const auto isDry = [dry = Shown("well_empty")[0]](const engine::Node* node) { return node == dry; };
    // Later children are drawn in front, so the dry well must come before the first value.
    EXPECT_TRUE(std::ranges::find_if(nodes, isDry) < std::ranges::find_if(nodes, isLabel));
}

TEST_F(PickReveals, NauvellinesLosingChestTakesThePlaceAndTheFacingOfThePickedOne) {
    ASSERT_NO_FATAL_FAILURE(Enter(g_sNV_Machine, 5));
    for (int chest : {5, 4, 3, 2, 1})
        Pick(chest, 3);
    EXPECT_EQ(Shown("chest_win").size(), 5u);
    ASSERT_EQ(Shown("chest_lose").size(), 1u);
    EXPECT_EQ(Shown("chest_lose")[0]->position(), ToScreen({448, 310}));
    // The minus sign mirrors the picture, to match the facing of chest 1, the last one picked; the
    // scale itself is 1.25 times 0.7, or 0.875.
    EXPECT_FLOAT_EQ(Shown("chest_lose")[0]->scaleX(), -1.25f * 0.7f);
}

TEST_F(PickReveals, RindlewortsRabbitPopsOutOnlyAtTheCollectMarker) {
    ASSERT_NO_FATAL_FAILURE(Enter(g_sRJ_Machine, 4));
    Game().Frames(30);
    for (int bag = 0; bag < 4; ++bag) {
        // Looked at before each tap, which proves that the first three bags bring no rabbit.
        EXPECT_TRUE(Shown("popout").empty());
        Pick(bag, 3);
    }
    EXPECT_EQ(Shown("popout").size(), 1u);
}

TEST_F(PickReveals, WelmistrasHousesFallTogetherButSorrelmaysTreasuresFadeOneAtATime) {
    for (const auto& [machine, taken] : {std::pair{&g_sWM_Machine, 2}, std::pair{&g_sSY_Machine, 1}}) {
        ASSERT_NO_FATAL_FAILURE(Enter(*machine, 4));
        Pick(0, 15);
        // Comes 15 frames after the first tap: one game takes it, the other refuses it while its
        // treasure fades.
        Pick(3, 15);
        EXPECT_EQ(Bonus().PicksMade(), taken) << machine->code;
        EXPECT_THAT(stage::Texts(), testing::IsEmpty());
    }
}

TEST_F(PickReveals, Drumwallow2sPromptBreathesOnThroughAPickAtNight) {
    ASSERT_NO_FATAL_FAILURE(Enter(g_sDR2_Machine, 4));
    ASSERT_EQ(Shown("background.png").size(), 1u);
    // The picture still counts as visible and is fully transparent, so Shown finds it.
    EXPECT_EQ(Shown("background.png")[0]->opacity(), 0);
    Pick(0, 3);
    ASSERT_EQ(Shown("choose").size(), 1u);
    std::set<float> scales;
    // The smallest and largest scales seen over 240 frames must be the ends of the swing, 0.8 and
    // 0.9, so the frames have to cover a whole breath.
    for (int frame = 0; frame < 240; ++frame) {
        Game().Frames(1);
        // Calling at(0) throws if the prompt disappears, which fails the test.
        scales.insert(Shown("choose").at(0)->scaleX());
    }
    EXPECT_NEAR(*scales.begin(), 0.8, 0.005);
    EXPECT_NEAR(*scales.rbegin(), 0.9, 0.005);
}

// Each monkey starts its loop on a frame drawn below 15, where 0 stands for the first, so its sheet needs fourteen.
TEST_F(PickReveals, Drumwallow2sMonkeysFlapOutOfStep) {
    ASSERT_NO_FATAL_FAILURE(Enter(g_sDR2_Machine, 4));
    std::set<int> frames;
    for (const engine::Sprite* monkey : Shown("monkey_loop")) {
        const auto* sheet = dynamic_cast<const CJovSpriteSheet*>(monkey);
        ASSERT_NE(sheet, nullptr);
        EXPECT_GE(sheet->GetFrameCount(), 14);
        EXPECT_TRUE(sheet->IsPlaying());
        frames.insert(sheet->GetCurrentFrame());
    }
    EXPECT_EQ(Shown("monkey_loop").size(), 9u);
    // The starts are random and may coincide, so three different frames are enough.
    EXPECT_GT(frames.size(), 2u);
}

TEST_F(PickReveals, EachGameLeavesItsOwnPartOfTheBoardUnderTheOutro) {
    const struct {
        const SMachineInfo& machine;
        int picks;
        const char* art;
        size_t pictures;
        int numbers; // values, decoys and running totals
    } kCases[] = {
        {g_sQJ_Machine, 4, "qj_card", 0, 4}, {g_sFV_Machine, 5, "mirror", 5, 0}, {g_sEW_Machine, 5, "card", 5, 7},
        {g_sHZ_Machine, 5, "title", 4, 4},   {g_sDR2_Machine, 5, "witch", 1, 1}, {g_sNV_Machine, 5, "chest", 0, 0},
    };
    // An empty text passes as a number too, while one with a separator, such as 1,000, does not.
    const auto isNumber = [](const std::string& text) { return text.find_first_not_of("0123456789") == text.npos; };
    for (const auto& [machine, picks, art, pictures, numbers] : kCases) {
        SCOPED_TRACE(machine.code);
        ASSERT_NO_FATAL_FAILURE(Enter(machine, picks));
        // The long wait lets games that take one pick at a time finish a reveal before the next
        // tap.
        for (int item = 0; item < picks; ++item)
            Pick(item, 100);
        ASSERT_TRUE(Game().Until([] { return Bonus().Phase() == CBonusScreen::kPhase_Outro; }));
        EXPECT_EQ(Shown(art).size(), pictures);
        EXPECT_EQ(std::ranges::count_if(stage::Texts(), isNumber), numbers);
    }
}

} // namespace
