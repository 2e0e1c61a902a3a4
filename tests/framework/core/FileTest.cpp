/*
 * Runs the file functions and the readers of saved data against a documents folder provided by the
 * test support. The tests pin down which paths are accepted, that a failed write leaves the old
 * file whole, and how integers are read when a save was written with a different size of long.
 * That size and the two switches kept in the data file are globals, which loading and the tests
 * change directly.
 */
#include "framework/core/JovFile.h"

#include "framework/core/JovLib.h"
#include "tests/support/DocumentsFolder.h"
#include "tests/support/FullDisk.h"

#include <gmock/gmock.h>

using namespace std::string_literals;
using testing::ElementsAre;

namespace {

class File : public testing::Test {
protected:
    bool Copy(const char* source, const char* target) {
        return CJovFile::CopyFile(folder.Path(source).c_str(), folder.Path(target).c_str());
    }

    CDocumentsFolder folder;
};

TEST_F(File, APathTooLongForItsBufferComesOutEmpty) {
    // The longest name that still fits: the buffer less the terminator and the folder's own path.
    // One more character has to give an empty path, not a shortened one that names a different
    // file.
    const std::string fitting(kJovMaxPath - 1 - folder.Path().size(), 'x');
    char path[kJovMaxPath];
    EXPECT_EQ(CJovFile::GetFileWithDocPath(path, fitting.c_str()), folder.Path(fitting));
    EXPECT_STREQ(CJovFile::GetFileWithDocPath(path, (fitting + "x").c_str()), "");
    // The empty path left by the overflow must be refused by later calls as well.
    EXPECT_FALSE(CJovFile::Exists(path));
    EXPECT_FALSE(CJovFile::ReplaceFile(path, {}));
}

TEST_F(File, CreatePathMakesEveryFolderAndStopsAtAFile) {
    // Doubled and trailing slashes are tolerated.
    EXPECT_TRUE(CJovFile::CreatePath(folder.Path("a//b/").c_str()));
    EXPECT_TRUE(CJovFile::Exists(folder.Path("a/b").c_str()));

    folder.Write("file", "");
    EXPECT_FALSE(CJovFile::CreatePath(folder.Path("file/c").c_str()));
    // The reason has to be still in errno when the call returns.
    EXPECT_EQ(errno, ENOTDIR);
    EXPECT_FALSE(CJovFile::CreatePath(nullptr));
}

TEST_F(File, CopiesWholeFilesEvenOntoThemselves) {
    // The different ending makes a lost or repeated last block show up.
    const std::string bytes = std::string(20000, 'x') + "end";
    folder.Write("a", bytes);
    EXPECT_TRUE(Copy("a", "b"));
    // The same file under another spelling. Truncating the target before reading the source would
    // destroy the contents here.
    EXPECT_TRUE(Copy("a", "./a"));
    EXPECT_FALSE(Copy("a", "nowhere/b"));
    EXPECT_FALSE(Copy("absent", "b"));
    EXPECT_FALSE(Copy(".", "b"));
    EXPECT_EQ(folder.Read("a"), bytes);
    EXPECT_EQ(folder.Read("b"), bytes);
    // Neither the failed copies nor the successful ones may leave a temporary file behind.
    EXPECT_THAT(folder.Files(), ElementsAre("a", "b"));
}

TEST_F(File, OnAFullDiskTheOldFileSurvives) {
    folder.Write("save", "old");
    folder.Write("large", std::string(20000, 'x'));
    bool anySucceeded = false;
    {
        // The scope lifts the limit again before the files are inspected.
        const CFullDisk disk(10);
        // The next writer is tried only after the one before has failed, so a false result means
        // that all three ran and failed.
        anySucceeded = CJovFile::ReplaceFile(folder.Path("save").c_str(), std::vector<uint8_t>(100)) ||
                       Copy("large", "save") || JovSaveGlobalData("save");
    }
    EXPECT_FALSE(anySucceeded);
    EXPECT_EQ(folder.Read("save"), "old");
    EXPECT_THAT(folder.Files(), ElementsAre("large", "save"));
}

TEST_F(File, ComparesFiles) {
    folder.Write("abc", "abc");
    folder.Write("abd", "abd");
    folder.Write("xbc", "xbc");
    folder.Write("ab", "ab");
    const std::tuple<const char*, const char*, int, long> cases[] = {
        {"abc", "abc", 0, 0}, {"none", "abc", -1, 0}, {"abc", "none", -2, 0},
        {"abc", "ab", -3, 0}, {"abc", "abd", -4, 3},  {"abc", "xbc", -4, 0},
    };
    for (const auto& [first, second, result, expectedPosition] : cases) {
        // Starts at -1 to show that the position is written even when a file is missing.
        long position = -1;
        EXPECT_EQ(CJovFile::CompareFiles(folder.Path(first).c_str(), folder.Path(second).c_str(), &position), result);
        EXPECT_EQ(position, expectedPosition);
    }
}

TEST_F(File, DownloadsStayInTheirFolderAndOffThePlayersFiles) {
    // Two dots inside a longer name are no step upwards, and ud.dat is reserved only at the top of
    // the folder, not under assets.
    for (const char* name : {"", "./", "news.png", "assets/tz/ud.dat", "a..b/c"})
        EXPECT_EQ(CJovFile::GetSafeDownloadPath(name), folder.Path(name));
    // Refused are absolute paths, steps to a parent, and the player's files, also in other case,
    // behind a leading ./ or as the first folder of a longer path.
    for (const char* name : {"/etc/passwd", "..", "a/../../b", "ud.dat", ".//UD.DAT", "backup_ud.dat/x", "sg.dat",
                             "rg.dat", "vq_error.dat", "vq_jovdata.dat", ".ud.dat.new"})
        EXPECT_FALSE(CJovFile::GetSafeDownloadPath(name)) << name;
}

TEST(SaveData, LongsOfThe32BitBuildAreWidenedByTheirSign) {
    const uint8_t bytes[] = {0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0};
    long signedValue = 0;
    unsigned long word = 0;
    unsigned long long credits = 0;

    CJovFile::g_nSizeOfLong = 4;
    EXPECT_EQ(CJovFile::ReadLong(bytes, &signedValue), bytes + 4);
    EXPECT_EQ(signedValue, -1);
    EXPECT_EQ(CJovFile::ReadDWord(bytes, &word), bytes + 4);
    EXPECT_EQ(word, 0xFFFFFFFFu);
    // With 12 as first argument the value takes four bytes and is widened by its sign, so four
    // 0xFF bytes give UINT64_MAX. With 13 it takes eight bytes, even though the size of long is
    // still 4.
    EXPECT_EQ(CJovFile::ConvertDWordToCredit(12, bytes, &credits), bytes + 4);
    EXPECT_EQ(credits, UINT64_MAX);
    EXPECT_EQ(CJovFile::ConvertDWordToCredit(13, bytes, &credits), bytes + 8);
    EXPECT_EQ(credits, 0x1FFFFFFFFu);

    CJovFile::g_nSizeOfLong = 8;
    EXPECT_EQ(CJovFile::ReadLong(bytes, &signedValue), bytes + 8);
    EXPECT_EQ(signedValue, 0x1FFFFFFFF);
}

TEST_F(File, TheDataFileKeepsTheTwoSwitches) {
    // Nothing has been saved yet, which counts as a successful load.
    EXPECT_TRUE(JovLoadGlobalData(kJovDataFileName));
    JovLib::g_bDisableAnalytics = true;
    JovSaveGlobalData(kJovDataFileName);
    EXPECT_EQ(folder.Read(kJovDataFileName), "\0\0\0\0\1\0\0\0\1\0\0\0\0\0\0\0\2\0\0\0\1\0\0\0"s);

    // Only the four bytes of the unknown tag 7 are skipped. Reading goes on with tag 1 and value
    // 5, which switches the keychain off, then tag 2 with 0; the incomplete tag at the end is no
    // error.
    folder.Write("unknown tag", "\7\0\0\0\1\0\0\0\5\0\0\0\2\0\0\0\0\0\0\0\1\0"s);
    EXPECT_TRUE(JovLoadGlobalData("unknown tag"));
    EXPECT_TRUE(JovLib::g_bDisableKeychain);
    EXPECT_FALSE(JovLib::g_bDisableAnalytics);

    // This file ends inside the value of tag 2, so loading fails and neither switch is left on,
    // although the load before had set one.
    folder.Write("cut", "\1\0\0\0\0\0\0\0\2\0\0\0\1\0"s);
    EXPECT_FALSE(JovLoadGlobalData("cut"));
    EXPECT_FALSE(JovLib::g_bDisableKeychain);
    EXPECT_FALSE(JovLib::g_bDisableAnalytics);
}

} // namespace
