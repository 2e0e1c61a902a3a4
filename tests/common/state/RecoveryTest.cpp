// The player survives damaged files, a full disk and a killed process.
#include <set>
#include <sys/ptrace.h>
#include <sys/wait.h>

#include "state/PurchaseLog.h"
#include "state/save/Settings.h"
#include "tests/support/FullDisk.h"
#include "tests/support/SaveBytes.h"
#include "tests/support/StateTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Balances tell the saves apart: a test saves 777, does some harm, and sees which balance comes
// back.
class Recovery : public CStateTest {
protected:
    static void SaveWithCredits(std::uint64_t credits) {
        g_nCreditsAvailable = credits;
        ASSERT_TRUE(SavePlayer());
    }

    static std::uint64_t LoadCredits() {
        // Cleared first, so a balance left in memory cannot pass for a loaded one.
        g_nCreditsAvailable = 0;
        LoadPlayer();
        return g_nCreditsAvailable;
    }
};

TEST_F(Recovery, ADamagedFileIsSetAsideAndTheBackupTakesItsPlace) {
    SaveWithCredits(777);
    // The purchase is a good record and is read before tag 99 is refused. The log must be empty
    // again afterwards, so what a failed load has already taken in has to be undone before the
    // backup is read.
    const std::string damaged = CSaveBytes().Version(46).Tag(80).Text("acoin7").Int(9).Word(1).Tag(99).File();
    m_documents.Write("ud.dat", damaged);

    EXPECT_EQ(LoadCredits(), 777);
    EXPECT_THAT(g_sPurchaseLogInfo[0].suffix, IsEmpty());
    EXPECT_EQ(m_documents.Read("vq_error.dat"), damaged);
    // Compared as a plain truth, which keeps two binary files out of the failure message.
    EXPECT_TRUE(m_documents.Read("ud.dat") == m_documents.Read("backup_ud.dat"));
}

TEST_F(Recovery, WithNoGoodFileThePlayerStartsAnew) {
    // Each value is the opposite of a new player's: 50 wands, one machine locked and the other
    // unlocked. If any of them survived the failed load, a check below would see it.
    const std::string damaged = CSaveBytes()
                                    .Version(46)
                                    .Tag(13)
                                    .Int(50)
                                    .Tag(25)
                                    .Text("mx")
                                    .Tag(26)
                                    .Byte(1)
                                    .Tag(25)
                                    .Text("kq")
                                    .Tag(26)
                                    .Byte(0)
                                    .Tag(99)
                                    .File();
    m_documents.Write("ud.dat", damaged);
    m_documents.Write("backup_ud.dat", damaged);

    EXPECT_EQ(LoadCredits(), 400000);
    EXPECT_EQ(TakeEvents().back(), "ErrorSplash_LoadSettingsFailed");
    EXPECT_EQ(g_nNumWandsOwned, 0);
    EXPECT_FALSE(FindGame("mx")->locked);
    EXPECT_TRUE(FindGame("kq")->locked);
    // The damaged backup has been replaced as well, so the next start finds a good file.
    EXPECT_TRUE(CSettings().LoadBinary("backup_ud.dat"));
}

TEST_F(Recovery, AFullDiskLeavesTheLastSaveAsItWas) {
    SaveWithCredits(777);
    // The two amounts of room make the save fail at different points, each with its own event.
    for (const auto& [room, event] : {std::pair(4, "CRC_Size_Mismatch"), {2000, "Buffer_Size_Mismatch"}}) {
        g_nCreditsAvailable = 888;
        {
            // The disk is full only within these braces, since the checks after them load the
            // player again.
            const CFullDisk disk(room);
            EXPECT_FALSE(SavePlayer());
            EXPECT_FALSE(CSettings().SaveBackup("ud.dat"));
        }
        EXPECT_THAT(TakeEvents(), ElementsAre(std::string("Error_SaveBinary_") + event));
        // Nothing else is left in the folder, such as a half-written file.
        EXPECT_THAT(m_documents.Files(), ElementsAre("backup_ud.dat", "ud.dat"));
        EXPECT_TRUE(m_documents.Read("ud.dat") == m_documents.Read("backup_ud.dat"));
        EXPECT_EQ(LoadCredits(), 777);
    }
    EXPECT_FALSE(CSettings().SaveBinary("nowhere/ud.dat"));
    EXPECT_THAT(TakeEvents(), ElementsAre("Error_SaveBinary_UnableToWriteFile_nowhere/ud.dat"));
}

TEST_F(Recovery, TheBackupLoadsEvenWhenTheDiskIsTooFullToRestoreIt) {
    SaveWithCredits(777);
    m_documents.Write("ud.dat", "damaged beyond reading");
    // Stays full to the end of the test. The room of 2000 was too small for a save above, so the
    // damaged file cannot be replaced, yet the player must still load.
    const CFullDisk disk(2000);
    EXPECT_EQ(LoadCredits(), 777);
}

enum class eRun { Killed, Finished, NotTraceable };

// Saves in a child process, which is killed at the given stop: there is one before and one after each system call.
eRun SaveAndDieAt(int stop) {
    const pid_t child = fork();
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0) {
            // Stops the child before the save begins, so the parent can take it from there step by
            // step.
            raise(SIGSTOP);
            SavePlayer();
        }
        // Leaves at once, without the destructors and exit handlers that belong to the parent's
        // test run.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // When tracing is refused the child skips the save and exits, so this first wait sees an exit
    // instead of a stop.
    if (!WIFSTOPPED(status))
        return eRun::NotTraceable;
    for (int passed = 0; passed < stop; ++passed) {
        // Lets the child run on to the next entry to or return from a system call.
        ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        waitpid(child, &status, 0);
        if (!WIFSTOPPED(status))
            return eRun::Finished;
    }
    // The child is held at a stop, so nothing of the save after that point reaches the files.
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return eRun::Killed;
}

TEST_F(Recovery, AKillAtAnyStepOfASaveLeavesTheOldOrTheNewPlayerInBothFiles) {
    SaveWithCredits(777);
    const std::string old = m_documents.Read("ud.dat");

    using Balances = std::pair<std::uint64_t, std::uint64_t>; // in the file and in its backup
    std::set<Balances> seen;
    eRun run = eRun::Killed;
    // Each round kills one stop later, until a save runs to its end. That last, complete round is
    // checked too.
    for (int stop = 0; run == eRun::Killed; ++stop) {
        // Both files are put back, because the round before may have replaced one or both.
        m_documents.Write("ud.dat", old);
        m_documents.Write("backup_ud.dat", old);
        g_nCreditsAvailable = 888;
        run = SaveAndDieAt(stop);
        if (run == eRun::NotTraceable)
            GTEST_SKIP() << "this system does not let a process trace its child";

        ASSERT_TRUE(CSettings().LoadBinary("ud.dat")) << "stop " << stop;
        // Both loads fill the same global, so the first balance is taken before the second load.
        const std::uint64_t inFile = g_nCreditsAvailable;
        ASSERT_TRUE(CSettings().LoadBinary("backup_ud.dat")) << "stop " << stop;
        seen.emplace(inFile, g_nCreditsAvailable);
    }
    // The file is replaced before its backup, so an old file beside a new backup must never occur.
    // All three allowed states must have been seen.
    EXPECT_THAT(seen, ElementsAre(Balances(777, 777), Balances(888, 777), Balances(888, 888)));
}

} // namespace
