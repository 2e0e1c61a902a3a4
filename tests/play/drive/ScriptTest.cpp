// The driver's language, which outside scripts rely on.
#include "tests/play/PlayTest.h"

#include "framework/core/JovTime.h"
#include "host/desktop/game/DataFolder.h"
#include "tools/drive/driver/Script.h"

#include <rapidjson/document.h>

namespace {

// Sends text commands to the driver and checks the JSON that comes back, for commands that must
// work and for those that must be refused. The constructor launches the game, so each test starts
// with a running one; Do insists on success, Ask hands over a parsed answer, and ExpectRefused
// compares the game before and after. The commands of a test all act on that one game, so their
// order matters.
class Script : public CPlayTest {
protected:
    Script() { Launch(); }

    rapidjson::Document Ask(const std::string& command) {
        rapidjson::Document answer;
        answer.Parse(RunCommand(Game(), command).c_str());
        return answer;
    }

    void Do(std::initializer_list<const char*> commands) {
        for (const char* command : commands)
            ASSERT_TRUE(Ask(command)["ok"].GetBool()) << command << ": " << Game().Error();
    }

    // The text of an answer from its "frame" field on serves as a picture of the game. It is taken
    // once, before the list, so a change made by one command also shows in the checks of those
    // after it.
    void ExpectRefused(std::initializer_list<const char*> commands) {
        const auto fromFrameOn = [](const std::string& answer) { return answer.substr(answer.find("\"frame\"")); };
        const std::string before = fromFrameOn(RunCommand(Game(), "frames 0"));
        for (const char* command : commands) {
            const std::string answer = RunCommand(Game(), command);
            // The last part of the pattern asks for a character other than a quote, so an empty
            // error text fails too.
            EXPECT_THAT(answer, testing::ContainsRegex(R"(^\{"ok":false,"error":"[^"])")) << command;
            EXPECT_EQ(fromFrameOn(answer), before) << command;
        }
    }
};

TEST_F(Script, AnAnswerDescribesThePlayerAndTheScreen) {
    Do({"set credits 123400", "set wands 7", "set lines 3", "open 0", "until state 8 10"});
    const rapidjson::Document answer = Ask("frames 0");

    std::vector<std::string> fields;
    for (const auto& member : answer.GetObject())
        fields.emplace_back(member.name.GetString());
    // A superset check lets the answer gain fields, while dropping or renaming one that is listed
    // here fails.
    EXPECT_THAT(fields, testing::IsSupersetOf({"ok", "error", "frame", "screen", "state", "credits", "experience",
                                               "level", "wands", "lines", "lineBet", "won", "freeSpins", "bonusTotal",
                                               "grid", "texts", "buttons", "missing"}));
    EXPECT_EQ(answer["credits"].GetUint64(), 123400u);
    EXPECT_EQ(answer["wands"].GetInt(), 7);
    EXPECT_EQ(answer["lines"].GetInt(), 3);
    ASSERT_EQ(answer["grid"].Size(), 5u);
    EXPECT_EQ(answer["grid"][4].Size(), 3u);

    Do({"bonus 3"});
    const rapidjson::Document bonus = Ask("frames 0");
    EXPECT_EQ(bonus["screen"].GetInt(), 1);
    EXPECT_TRUE(bonus["grid"].Empty());
}

TEST_F(Script, ABadCommandChangesNothing) {
    Do({"open 0", "frames 5"});
    ExpectRefused({"",
                   "dance",
                   "frames",
                   "frames -1",
                   "frames 1 2",
                   "frames 99999999999",
                   "tap 1",
                   "tap nan 1",
                   "until texts 1 5",
                   "until state x 5",
                   "press nothing",
                   "set level 3",
                   "set lines 0",
                   "set credits -5",
                   "set denomIndex 99",
                   "open 197",
                   "open -1",
                   "bonus 2",
                   "bonus 6",
                   "shot /no/such/folder.png"});

    // In the background even commands with good arguments are refused.
    Do({"background"});
    ExpectRefused({"bonus 3", "open 3", "press spin"});

    // The reels are still turning after this press, which is why a bonus that would otherwise be
    // granted is refused.
    Do({"foreground", "press spin"});
    ExpectRefused({"bonus 3"});

    // A pick-the-wild machine pays no bonus for a line of five.
    Do({"open 153", "frames 5"});
    ExpectRefused({"bonus 5"});
}

TEST_F(Script, TheTimeServiceKeepsThePaceOfTheFrames) {
    constexpr std::uint64_t kHour = 3600;
    Do({"open 192", "frames 60"});
    const std::uint64_t before = GetTimeInSeconds();
    // At 60 frames a second, 216000 frames are 3600 seconds and the last 120 are two more.
    // Background frames must therefore count as time; the tolerance of one absorbs the rounding to
    // whole seconds.
    Do({"background", "frames 216000", "foreground", "open 192", "frames 120"});
    EXPECT_NEAR(double(GetTimeInSeconds() - before), kHour + 2, 1);
}

TEST_F(Script, ASecondCopyOnTheSameFolderIsRefused) {
    std::string error;
    EXPECT_EQ(CDataFolder::Claim(m_dataFolder, error), nullptr);
    EXPECT_THAT(error, testing::HasSubstr("another copy"));
}

} // namespace
