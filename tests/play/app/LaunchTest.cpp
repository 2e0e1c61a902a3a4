// The desktop game from its launch to a machine.
#include "tests/play/PlayTest.h"

#include "shell/SceneFactory.h"
#include "state/Globals.h"

namespace {

class Launching : public CPlayTest {
protected:
    std::unique_ptr<CDriver> LaunchInFolderOfLength(std::size_t length) {
        SDriveOptions options;
        // The trailing slash counts, hence the - 1. The length must exceed that of m_dataFolder,
        // or the unsigned subtraction wraps.
        options.game.dataFolder = m_dataFolder + std::string(length - m_dataFolder.size() - 1, 'd') + "/";
        return CDriver::Launch(options, m_error);
    }

    std::string m_error;
};

TEST_F(Launching, EveryIdHasItsScreen) {
    Launch();
    // The two ends of the range are markers without a screen; the loop visits them to see that
    // they are not registered.
    for (int id = kScene_Invalid; id <= kScene_None; ++id)
        EXPECT_EQ(IsSceneRegistered(id), id != kScene_Invalid && id != kScene_None) << id;
}

TEST_F(Launching, TheLongestDataFolderHoldsADownloadedMachine) {
    const auto game = LaunchInFolderOfLength(kMaxDownloadPathLength);
    ASSERT_TRUE(game) << m_error;
    EXPECT_TRUE(game->Open(kScene_PentrocleGame)) << game->Error();
}

TEST_F(Launching, ALongerDataFolderIsRefusedUntouched) {
    // One over the limit. The refusal has to come before anything is written, which the empty
    // folder shows.
    EXPECT_FALSE(LaunchInFolderOfLength(kMaxDownloadPathLength + 1));
    EXPECT_THAT(m_error, testing::HasSubstr("longer than"));
    EXPECT_THAT(m_documents.Files(), testing::IsEmpty());
}

} // namespace
