/*
 * Plays small generated sheets and checks which frame is shown after each update, how frames are
 * ordered and clamped, and how loaded lists are shared. Most tests step the sheet by hand, so that
 * each sample matches a known time; one runs it on the stage to measure its real rate. Frames are
 * numbered from 1.
 */
#include "tests/support/WidgetTest.h"

#include "framework/widgets/JovFrameList.h"
#include "framework/widgets/JovSpriteSheet.h"

namespace {

struct SpriteSheet : CWidgetTest {
    SpriteSheet() { m_assets.Sheet("four.plist", {"a_1", "a_2", "a_3", "a_4"}); }
};

TEST_F(SpriteSheet, PlaysEveryModeToItsEnd) {
    // Each string holds the frames sampled before ten successive updates. A loop with a count of 2
    // gives 1234 twice and then stays on 4, while a count of 0 keeps looping.
    const struct {
        eJovSpriteAnimPlay mode;
        int repeats;
        std::string frames;
        // Whether the sheet is still playing after the tenth update.
        bool goesOn;
    } cases[] = {
        {kJovAnim_Once, 0, "1234444444", false},
        {kJovAnim_Loop, 2, "1234123444", false},
        {kJovAnim_Loop, 0, "1234123412", true},
        {kJovAnim_PingPong, 1, "1234321234", true},
        {kJovAnim_BackwardOnce, 0, "4321111111", false},
        {kJovAnim_BackwardLoop, 1, "4321432143", true},
        {kJovAnim_LoopFromCurrent, kJovAnimForever, "3412341234", true},
        {kJovAnim_BackwardOnceFromCurrent, 0, "3211111111", false},
        {static_cast<eJovSpriteAnimPlay>(11), 0, "3333333333", false},
    };
    CJovSpriteSheet* sheet = CJovSpriteSheet::create("four.plist");
    for (const auto& c : cases) {
        // Gives the modes that start from the current frame a known start, and shows that a
        // refused mode leaves the frame alone.
        sheet->setFrame(3);
        // A rate of 0 falls back to the sheet's default, which the updates of 1/30 second below
        // match at one frame each.
        EXPECT_EQ(sheet->play(c.mode, 0, c.repeats), c.mode != 11);
        std::string shown;
        for (; shown.size() < c.frames.size(); sheet->update(1.0f / 30))
            shown += std::to_string(sheet->GetCurrentFrame());
        EXPECT_EQ(shown, c.frames) << "mode " << c.mode;
        EXPECT_EQ(sheet->IsPlaying(), c.goesOn) << "mode " << c.mode;
    }
}

TEST_F(SpriteSheet, KeepsItsRateAndNeverSkipsAFrame) {
    CJovSpriteSheet* sheet = AddNode(m_stage, CJovSpriteSheet::create("four.plist"), {});
    sheet->play(kJovAnim_Once, 10);
    // Three steps at 10 a second take 0.3 seconds, which is 18 stage frames at 60 a second;
    // rounding may add one more.
    EXPECT_THAT(RunUntil([&] { return sheet->IsOnLastFrame(); }), testing::AnyOf(18, 19));
    sheet->play(kJovAnim_Once, 10);
    // A whole second is worth ten steps at this rate, but one update advances by one frame at
    // most.
    sheet->update(1);
    EXPECT_EQ(sheet->GetCurrentFrame(), 2);
}

TEST_F(SpriteSheet, OrdersFramesByteWiseWithOrWithoutTheCache) {
    m_assets.Sheet("mixed.plist", {"b_2", "b_10", "b_1"});
    for (const bool cached : {false, true}) {
        JovLib::g_bSupportFrameLists = cached;
        CJovSpriteSheet* sheet = CJovSpriteSheet::create("mixed.plist");
        std::vector<float> columns;
        // Byte order gives b_1, b_10, b_2, which lie in columns 2, 1 and 0. Frame 0 is clamped to
        // the first and 99 to the last.
        for (const int frame : {0, 2, 99}) {
            sheet->setFrame(frame);
            columns.push_back(sheet->textureRect().x);
        }
        EXPECT_THAT(columns, testing::ElementsAre(2, 1, 0));
    }
}

TEST_F(SpriteSheet, TheFrameListCacheFillsUp) {
    CJovFrameList* lists = CJovFrameList::GetManager();
    const SJovFrameList* first = lists->GetFrameList("four.plist");
    std::string alias = "four.plist";
    // Each added "./" names the same file by a new key, so each call takes another place in the
    // cache. The count starts at 1 because the plain name already holds one.
    for (size_t i = 1; i < CJovFrameList::kMaxLists; ++i)
        ASSERT_NE(lists->GetFrameList(alias.insert(0, "./").c_str()), nullptr);
    EXPECT_EQ(lists->GetFrameList(alias.insert(0, "./").c_str()), nullptr);
    // A full cache still answers for the names it holds, with the same pointer as before.
    EXPECT_EQ(lists->GetFrameList("four.plist"), first);
}

TEST_F(SpriteSheet, APictureIsOneFrameAndAMissingFileIsNull) {
    const CJovSpriteSheet* still = CJovSpriteSheet::create("box.png");
    EXPECT_TRUE(still->IsOnLastFrame());
    EXPECT_EQ(still->contentSize(), (engine::Size{100, 40}));
    EXPECT_EQ(CJovSpriteSheet::create("absent.png"), nullptr);
    EXPECT_EQ(CJovSpriteSheet::create("absent.plist"), nullptr);
}

} // namespace
