/*
 * Plays whole pick bonuses in a running director, with touches and frames supplied by the tests.
 * Start builds the scene for a fixed award and waits until it accepts picks, Touch and
 * TouchEveryItem pick, and PlayToTheEnd waits for the next screen. What the game hands back is
 * read from globals such as g_nBonusTotal, g_nCreditsAvailable and g_eNextScene. Without a call to
 * MakeArt the scene has no pictures or fonts to load, and it must still play through.
 */
#include "machines/bonus/PickBonus.h"

#include "framework/core/JovLib.h"
#include "platform/engine/Director.h"
#include "shell/SceneFactory.h"
#include "state/Globals.h"
#include "tests/support/DocumentsFolder.h"
#include "tests/support/Frames.h"
#include "tests/support/SampleAssets.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kGameScene = 3;
constexpr int kWakingFrames = 60; // the wait for choosing is over by then

// The first two boxes overlap.
constexpr SPickItem kItems[] = {ItemInBox({0, 0, 120, 100}), ItemInBox({100, 0, 100, 100}),
                                ItemInBox({300, 0, 100, 100}), ItemInBox({500, 0, 100, 100})};

// Replaces the drawn award with a known one and opens Items to the tests. The override takes
// effect only after construction: a virtual call inside the CPickBonus constructor would not reach
// it, and m_award would not be set yet.
class CFixedBonus final : public CPickBonus {
public:
    CFixedBonus(const SBonusInfo& info, int award) : CPickBonus(info), m_award(award) {}

    using CPickBonus::Items;

private:
    int DrawAward() override { return m_award; }

    int m_award;
};

class PickBonus : public testing::Test {
protected:
    PickBonus() {
        JovLibInit(kDesignWidth, kDesignHeight);
        SetAppFolders();
        g_nCreditsPerLine = 100;
        RegisterScene(kGameScene, MakeScene<CScreen>);
        // The info points at m_picks, so what a test changes there before Start is what the new
        // bonus finds.
        m_info.picks = &m_picks;
    }
    // This body runs before the members are destroyed, so the running scene leaves the director
    // while the info, art and folder still exist.
    ~PickBonus() override { engine::Director::shared().clear(); }

    void MakeArt() const {
        for (const char* font : {kGoldValueFont, "futura_gold_bold_112.fnt", "calibri_bold_white_36.fnt"})
            m_assets.Font(AppFont(font));
        m_assets.Picture(AppImage("ui_item.png"));
        m_assets.Sheet(AppSheet("ui_open.plist"),
                       {"open_1", "open_2", "open_3", "open_4", "open_5", "open_6", "open_7"});
    }

    void Start(int award) {
        ASSERT_TRUE(engine::Director::shared().replaceScene(MakeScene<CFixedBonus>(m_info, award)));
        // The replacement needs a frame before Running answers with the new scene; the cast below
        // relies on that.
        RunFrames(1);
        m_bonus = static_cast<CFixedBonus*>(CScreen::Running());
        RunUntil([&] { return m_bonus->Phase() >= CBonusScreen::kPhase_Play; });
        RunFrames(kWakingFrames);
    }

    // Answers whether the touch made a pick.
    bool Touch(SSpot spot) {
        const int before = m_bonus->PicksMade();
        Tap(ToScreen(spot));
        RunFrames(1);
        return m_bonus->PicksMade() > before;
    }

    // The centre of the second box, x = 150, lies outside the first, which ends at 120, so each
    // touch has one item under it. With three picks at most, the fourth finds none left.
    void TouchEveryItem() {
        for (const SPickItem& item : kItems) {
            Touch(CentreOf(item.box));
            RunFrames(3);
        }
    }

    void PlayToTheEnd() {
        TouchEveryItem();
        // m_bonus holds a reference, so the bonus can still be asked for its picks after its
        // screen has gone. A negative answer from RunUntil fails the test.
        ASSERT_GE(RunUntil([&] { return CScreen::Running() != m_bonus.get(); }), 0);
        RunFrames(20);
    }

    CDocumentsFolder m_documents;
    CSampleAssets m_assets;
    SPickInfo m_picks = {
        .rules = {.minPicks = 3, .maxPicks = 3}, .items = kItems, .body = {"ui_item.png"}, .reveal = {"ui_open.plist"}};
    SBonusInfo m_info = {
        .gameScene = kGameScene, .background = "ui_background.png", .intro = {.art = {"ui_intro.png"}}};
    // Declared last and so released first, before the m_info and m_picks it was made from.
    engine::RefPtr<CFixedBonus> m_bonus;
};

} // namespace

TEST_F(PickBonus, WithoutAnyArtEveryKindOfGameEndsAndHandsBackItsAward) {
    m_picks.glow = {"ui_glow.png"};
    for (eIntro intro : {eIntro::kSlide, eIntro::kSheet})
        for (eReveal reveal : {eReveal::kSheet, eReveal::kFade, eReveal::kTimer, eReveal::kAtOnce})
            for (int award : {0, 1, 2, 150}) {
                m_info.intro.kind = intro;
                m_picks.opening = {.kind = reveal, .seconds = 0.4f};
                Start(award);
                PlayToTheEnd();
                // An award of 1 or 2 cannot fill three paying picks, so the game ends after that
                // many, and an award of 0 ends it without a touch counting.
                EXPECT_EQ(m_bonus->PicksMade(), std::min(award, 3));
                EXPECT_EQ(g_nBonusTotal, award);
                EXPECT_EQ(g_eNextScene, kGameScene);
            }
}

TEST_F(PickBonus, AGameThatNeedsItsBackgroundIsNotBuiltButItsAwardStands) {
    m_info.needsArt = true;
    EXPECT_EQ(MakeScene<CFixedBonus>(m_info, 75), nullptr);
    // The award is already recorded when the scene is refused, so the player does not lose it.
    EXPECT_EQ(g_nBonusTotal, 75u);
}

TEST_F(PickBonus, AMissingBannerCountsOnlyWhenItIsMadeBeforehand) {
    MakeArt();
    m_info.background = m_info.outro.art.file = "ui_item.png";
    m_info.prompt = {"ui_prompt.png"};
    m_info.needsArt = true;
    // The prompt's picture does not exist, but that alone does not stop the scene; with
    // bannersBeforehand set it does.
    EXPECT_NE(MakeScene<CFixedBonus>(m_info, 75), nullptr);
    m_info.bannersBeforehand = true;
    EXPECT_EQ(MakeScene<CFixedBonus>(m_info, 75), nullptr);

    m_info.prompt = {"ui_item.png"};
    Start(75);
    EXPECT_THAT(ShownTexts(), IsEmpty());
    TouchEveryItem();
    RunUntil([&] { return m_bonus->Phase() == CBonusScreen::kPhase_Outro; });
    EXPECT_THAT(ShownTexts(), ElementsAre("$75.00", "75 X $1.00 = $75.00"));
}

TEST_F(PickBonus, WithoutItsGameScreenItPaysTheWholeWinOnceAndGoesToTheLobby) {
    RegisterScene(kGameScene, [] { return nullptr; });
    RegisterScene(kScene_Lobby, MakeScene<CScreen>);
    g_nCreditsAvailable = 1000;
    g_nGameWin = 500;
    g_nRespinMultiplier = 3;
    g_nWinMultiplier = 2;
    g_bFromBonus = true;
    Start(150);
    PlayToTheEnd();
    EXPECT_EQ(g_eNextScene, kScene_Lobby);
    // The bonus comes to 150 * 100 * 3 * 2 = 90000. The multipliers leave the game's own 500
    // alone, and the balance ends at 91500.
    EXPECT_EQ(g_nCreditsAvailable, 1000u + 500 + 150 * 100 * 3 * 2);
    EXPECT_EQ(g_nGameWin, 0u);
    EXPECT_FALSE(g_bFromBonus);
}

TEST_F(PickBonus, TheBalanceHoldsTheWinOnlyWhileTheAppIsInTheBackground) {
    g_nCreditsAvailable = 1000;
    g_nGameWin = 500;
    g_nRespinMultiplier = 3;
    g_nWinMultiplier = 1;
    Start(150);
    m_bonus->PayRest();
    // The second call must add nothing: the balance stays at 1000 + 500 + 45000 = 46500.
    m_bonus->PayRest();
    EXPECT_EQ(g_nCreditsAvailable, 1000u + 500 + 150 * 100 * 3);
    PlayToTheEnd();
    // The game screen exists here, so the win is taken out of the balance again and travels on in
    // g_nBonusTotal.
    EXPECT_EQ(g_nCreditsAvailable, 1000u);
    EXPECT_EQ(g_nBonusTotal, 150u);
}

TEST_F(PickBonus, ATouchPicksTheFirstUnpickedItemUnderItWhilePicksRemain) {
    MakeArt();
    Start(150);
    EXPECT_FALSE(Touch({250, 50}));
    // x = 110 lies in both of the first two boxes. The first touch there takes item 0, and the
    // next one reaches item 1 because item 0 is already picked. Item 3 is the third and last pick,
    // so the untouched item 2 refuses.
    EXPECT_TRUE(Touch({110, 50}));
    EXPECT_FALSE(m_bonus->Items()[1].picked);
    EXPECT_FALSE(Touch({50, 50}));
    EXPECT_TRUE(Touch({110, 50}));
    EXPECT_TRUE(Touch({550, 50}));
    EXPECT_FALSE(Touch({350, 50}));
    EXPECT_THAT(ShownTexts(), IsEmpty()) << "all three reveals are still running";

    const std::vector<int>& values = m_bonus->Plan().values;
    RunFrames(60);
    // Values go by item, not by order of picking: items 0, 1 and 3 were opened, so values[2] is
    // not shown.
    EXPECT_THAT(ShownTexts(),
                ElementsAre(std::to_string(values[0]), std::to_string(values[1]), std::to_string(values[3])));
    RunUntil([&] { return m_bonus->Phase() == CBonusScreen::kPhase_Outro; });
    EXPECT_THAT(ShownTexts(), ElementsAre("$150.00", "150 X $1.00 = $150.00"));
}

TEST_F(PickBonus, EachKindOfRevealHoldsTheValueAndTheNextPickBackForItsOwnTime) {
    MakeArt();
    // At 60 frames a second the fade takes 0.5 + 0.5 seconds, or 60 frames, and the timer 1.5
    // seconds, or 90.
    const std::pair<SRevealInfo, int> kFramesUntilShown[] = {
        {{.kind = eReveal::kSheet}, 24},
        {{.kind = eReveal::kFade, .seconds = 0.5f, .pause = 0.5f}, 60},
        {{.kind = eReveal::kTimer, .seconds = 1.5f}, 90},
        {{.kind = eReveal::kAtOnce}, 1},
    };
    for (const auto& [opening, frames] : kFramesUntilShown) {
        m_picks.opening = opening;
        m_picks.opening.overlaps = false;
        Start(150);
        ASSERT_TRUE(Touch({50, 50}));
        EXPECT_FALSE(Touch({350, 50}));
        // The 1 is the frame that Touch has already run.
        EXPECT_NEAR(1 + RunUntil([] { return !ShownTexts().empty(); }), frames, 2);
        EXPECT_FALSE(m_bonus->Items()[0].reveal.IsVisible());
    }
}

TEST_F(PickBonus, TheEndingPickPlaysItsOwnSheetAndTheRunningTotalStays) {
    MakeArt();
    m_picks.reveal = {};
    m_picks.markerReveal = {"ui_open.plist"};
    m_picks.runningTotal = SBonusLabel{.z = 0};
    Start(150);
    for (SBoardItem& item : m_bonus->Items().first(3)) {
        ASSERT_TRUE(Touch(CentreOf(item.place->box)));
        RunFrames(3);
        // Only the marker has a sheet here, and it falls on the third and last pick, index 2; the
        // two paying picks before it show no reveal.
        EXPECT_EQ(item.reveal.IsVisible(), item.index == 2);
        EXPECT_FALSE(item.body.IsVisible());
    }
    RunUntil([&] { return m_bonus->Phase() == CBonusScreen::kPhase_Outro; });
    EXPECT_THAT(ShownTexts(), ElementsAre("150", "$150.00", "150 X $1.00 = $150.00"));
}
