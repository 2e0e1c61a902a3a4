/*
 * Checks which debug messages reach a file and how they are joined into lines. The mask, the time
 * stamp switch and the indent are globals that the log consults, and the tests compare the
 * resulting files in the documents folder. Shutting the log down after each test keeps its state
 * from reaching the next one.
 */
#include "framework/core/JovDebug.h"

#include "tests/support/DocumentsFolder.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::MatchesRegex;

namespace {

class Log : public testing::Test {
protected:
    ~Log() override { JovDebugShutdown(); }

    // Reads the first file found, so it suits tests where the log is the only one.
    std::string Written() const { return folder.Read(folder.Files().at(0)); }

    CDocumentsFolder folder;
};

TEST_F(Log, ByDefaultOnlyNamedFilesAreWritten) {
    JovDebugLog("plain");
    JovDebugLogError("error");
    JovDebugLogToFile("named.txt", "%d\n", 1);
    JovDebugAutoLog("auto");
    EXPECT_THAT(folder.Files(), ElementsAre("autotest.txt", "named.txt"));
    EXPECT_EQ(folder.Read("named.txt"), "1\n");
}

TEST_F(Log, TheMaskChoosesLevelsAndChannels) {
    JovLib::g_nLogLevel = kJovLog_Info | kJovLog_Error | 256 | 8192;
    JovDebugLog("plain\n");
    JovDebugLogInfo("info %d\n", 1);
    JovDebugLogWarning("warning\n");
    JovDebugLogError("error\n");
    // Of the eleven channels tried, this mask lets only 3 through; negative ones are simply
    // ignored.
    for (int channel = -2; channel <= 8; ++channel)
        JovDebugLogChannel(channel, "channel\n");
    EXPECT_THAT(folder.Files(), ElementsAre(MatchesRegex("jov_log_[0-9]{4}_[0-9]{2}_[0-9]{2}\\.txt")));
    EXPECT_EQ(Written(), "[INFO] info 1\n[ERROR] error\n[CH:3] channel\n");
}

TEST_F(Log, OnlyTheStartOfALineIsStampedAndIndented) {
    JovLib::g_nLogLevel = kJovLog_Plain;
    JovLib::g_bAddTimeStamp = true;
    CJovIndent::g_IndentLevel = 2;
    JovDebugLog("one ");
    JovDebugLog("line\n");
    // A line is cut at 1023 characters: 20 for the stamp, 2 tabs and 1001 of the 2000 spaces.
    JovDebugLog("%2000s", "");
    EXPECT_THAT(Written(), MatchesRegex("[-0-9]{10} [ :0-9]{8} \t\tone line\n[-0-9]{10} [ :0-9]{8} \t\t {1001}"));
}

TEST_F(Log, ATraceWritesNothingButSharesTheLine) {
    JovLib::g_nLogLevel = kJovLog_Plain;
    CJovIndent::g_IndentLevel = 1;
    JovDebugTrace("switched off");
    JovDebugLog("one\n");
    JovLib::g_bTraceOutputOn = true;
    // Written nowhere, yet it leaves the line open, so the next message gets no indent.
    JovDebugTraceError("no line feed");
    JovDebugLog("two\n");
    EXPECT_EQ(Written(), "\tone\ntwo\n");
}

} // namespace
