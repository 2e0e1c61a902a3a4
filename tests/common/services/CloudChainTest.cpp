// The cloud client's chains of downloads, over real HTTP against the desktop's local cloud.
#include <filesystem>
#include <zip.h>

#include "framework/core/JovLib.h"
#include "framework/core/JovSettings.h"
#include "framework/net/JovHttpClient.h"
#include "host/desktop/cloud/LocalCloud.h"
#include "services/AppceleratorWrapper.h"
#include "tests/support/FullDisk.h"
#include "tests/support/StateTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Gives each test a client at app build 10 and data build 3, and a server of its own whose files
// lie beside the documents folder.
class CloudChain : public CStateTest {
protected:
    CloudChain() {
        JovLibInit(1024, 768);
        m_client->Init("", /*appBuild=*/10, /*dataBuild=*/3);
        // The setup is a method of its own because fatal assertions cannot be used in a
        // constructor, and because tests call it again to repair a cloud they have broken.
        OpenCloud();
    }

    // The HTTP client goes first, while the wrapper and the server, being members, still exist.
    ~CloudChain() override { CJovHttpClient::destroyInstance(); }

    // A cloud with a status file and a machine of three files.
    void OpenCloud() {
        Serve(kStatusFile, "online\nsale,2\n");
        // The list is untidy on purpose: Windows line ends, a type in capitals, a line without
        // commas and a folder with a trailing slash. None of this may stop the installation.
        Serve("kq_and_pkg.txt",
              "a.png,png,assets/kq/images\r\nkq.zip,ZIP,assets/kq\r\nno commas\r\nb.png,png,assets/kq/\r\n");
        Serve("a.png", "first");
        Serve("b.png", "second");
        // Truncating replaces the archive of an earlier call. The buffer is neither copied nor
        // freed by libzip, so it has to live until zip_close writes the file; a string literal
        // does.
        zip_t* archive = zip_open(m_documents.Path("../cloud/kq.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        zip_file_add(archive, "sounds/c.ogg", zip_source_buffer(archive, "third", 5, 0), 0);
        ASSERT_EQ(zip_close(archive), 0);

        // Emplacing destroys a server that is still there before the new one starts. The address
        // is read after the start and set anew each time, as it may differ from the last.
        m_cloud.emplace(m_documents.Path("../cloud"));
        ASSERT_TRUE(m_cloud->Start());
        JovLib::g_sSettings.cloudUrl = JovLib::g_sSettings.timeUrl = m_cloud->GetUrl();
    }

    void Serve(const std::string& name, const std::string& bytes) { m_documents.Write("../cloud/" + name, bytes); }

    // Whatever was asked before a frame has been answered by then, so every run takes the same course.
    static void RunFrame(const std::function<void()>& before = [] {}) {
        CJovHttpClient::getInstance()->waitForTransfers();
        // Runs between the arrival of the answers and the tick that hands them on, so a fault put
        // here strikes before the chain can react to them.
        before();
        engine::Scheduler::shared().tick(0);
    }

    // Runs the chain to its end, and answers whether it ended well.
    bool Finish() {
        // The limit turns a chain that hangs into a failed expectation instead of an endless test.
        // The success flag is read when the chain is over.
        for (int frame = 0; m_client->m_bBusy && frame < 100; ++frame)
            RunFrame();
        EXPECT_FALSE(m_client->m_bBusy);
        return m_client->m_bSuccess;
    }

    bool Fetch(const char* name, eFileType kind, const char* folder = nullptr) {
        m_client->DownloadFile(name, kind, folder);
        return Finish();
    }

    // Drains requests that a failed chain may have left under way, so that they cannot spill into
    // the next run. The last frame is run even when nothing is pending.
    static void RunOutLateAnswers() {
        while (CJovHttpClient::getInstance()->hasPendingRequests())
            RunFrame();
        RunFrame();
    }

    // What lies anywhere but in the cloud.
    std::vector<std::string> Files() const {
        // Other paths that start with ../ stay in the list, so a download that lands outside the
        // documents folder is noticed.
        auto files = m_documents.Files();
        std::erase_if(files, [](const std::string& file) { return file.starts_with("../cloud/"); });
        return files;
    }

    // Tests compare this with the file list by ==, so the order matters. The archive itself is
    // missing because it must be gone once unpacked.
    static inline const std::vector<std::string> kMachine = {"assets/kq/b.png", "assets/kq/images/a.png",
                                                             "assets/kq/sounds/c.ogg"};

    engine::RefPtr<CAppceleratorWrapper> m_client = new CAppceleratorWrapper;
    std::optional<CLocalCloud> m_cloud;
};

TEST_F(CloudChain, TheGameClockBecomesTheWallClockInAnyZoneAndSeason) {
    // No summer time, then zones that are in summer time now unless it is January, or unless it is July.
    for (const char* zone : {"UTC0", "IST-5:30", "AAA5BBB,J20,J365/23", "AAA-10BBB,J200,J180"}) {
        // The server is down while the zone changes and comes back in the new one.
        m_cloud.reset();
        setenv("TZ", zone, 1);
        tzset();
        OpenCloud();
        SetClock(0);
        // The second answer meets a clock that is already right, which would show a correction
        // that is added up instead of replaced.
        for (int answer = 0; answer < 2; ++answer) {
            // The game clock must lie between the wall clock before the request and the wall clock
            // after it.
            const std::uint64_t before = std::time(nullptr);
            ASSERT_TRUE(Fetch(kTimeFile, kFileType_ServerTime));
            EXPECT_GE(GetTimeInSeconds(), before) << zone;
            EXPECT_LE(GetTimeInSeconds(), std::time(nullptr)) << zone;
        }
    }
}

TEST_F(CloudChain, APackageIsInstalledWhole) {
    EXPECT_TRUE(Fetch("kq_and_pkg.txt", kFileType_PackageList));
    EXPECT_EQ(m_client->m_nFilesProcessed, 4);
    EXPECT_EQ(Files(), kMachine);
    EXPECT_EQ(m_documents.Read("assets/kq/sounds/c.ogg"), "third");
}

// Repeats the installation with the fault one frame later each time, until it comes too late to
// matter. The list, two pictures and an archive make four rounds.
TEST_F(CloudChain, AFaultAtAnyStepFailsTheChainAndLeavesNoDownloadBehind) {
    std::optional<CFullDisk> disk;
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"the server goes down", [&] { m_cloud.reset(); }},
        {"its files vanish", [&] { std::filesystem::remove_all(m_documents.Path("../cloud")); }},
        {"the disk fills up", [&] { disk.emplace(2); }},
    };
    for (const auto& [name, fault] : faults) {
        int step = 0;
        for (bool succeeded = false; !succeeded && step < 30; ++step) {
            m_client->DownloadFile("kq_and_pkg.txt", kFileType_PackageList);
            for (int frame = 0; frame < step; ++frame)
                RunFrame();
            RunFrame(fault);
            succeeded = Finish();
            // Late answers are handled while the fault still holds, and before the files are
            // looked at.
            RunOutLateAnswers();
            disk.reset();

            SCOPED_TRACE(testing::Message() << name << " at step " << step);
            // Files that were finished before the fault may stay, but nothing half done or
            // temporary.
            EXPECT_THAT(Files(), testing::IsSubsetOf(kMachine));
            // Success has to mean the whole machine, and a failure must not be reported when all
            // of it is there.
            EXPECT_EQ(Files() == kMachine, succeeded);
            std::filesystem::remove_all(m_documents.Path("assets"));
            OpenCloud();
        }
        // A fault matters in each of the four rounds of requests, and in the end comes too late.
        EXPECT_THAT(step, testing::AllOf(testing::Gt(4), testing::Lt(30))) << name;
    }
}

// The lists are empty, without a usable line, naming a picture as an archive, and naming a file
// the cloud does not have. The plain download has no folder to go to.
TEST_F(CloudChain, APackageThatCannotBeInstalledFails) {
    for (const char* list : {"", "no commas\nor,one", "a.png,zip,assets/kq", "missing.png,png,assets/kq"}) {
        Serve("kq_and_pkg.txt", list);
        EXPECT_FALSE(Fetch("kq_and_pkg.txt", kFileType_PackageList)) << list;
    }
    EXPECT_FALSE(Fetch("a.png", kFileType_Plain, nullptr));
    EXPECT_THAT(Files(), IsEmpty());
}

// Starts a second chain while the first is fresh, or one or two frames on. Answers to the first
// must neither end the second nor add to its count.
TEST_F(CloudChain, AnAbandonedChainHasNoSayInTheNext) {
    for (const char* abandoned : {kStatusFile, "missing.txt", "kq_and_pkg.txt"}) {
        for (int frames = 0; frames < 3; ++frames) {
            SCOPED_TRACE(testing::Message() << abandoned << " after " << frames);
            // This compares pointers, which works because the list above holds the same pointer.
            m_client->DownloadFile(abandoned, abandoned == kStatusFile ? kFileType_Status : kFileType_PackageList);
            for (int frame = 0; frame < frames; ++frame)
                RunFrame();
            EXPECT_TRUE(Fetch("kq_and_pkg.txt", kFileType_PackageList));
            EXPECT_EQ(m_client->m_nFilesProcessed, 4);
            EXPECT_EQ(Files(), kMachine);
            std::filesystem::remove_all(m_documents.Path("assets"));
        }
    }
}

TEST_F(CloudChain, NewsBringsItsPicture) {
    char path[256] = "", link[256] = "";
    int id = 0;
    Serve(kStatusFile, "online\nnews,7,a.png,news\n");
    EXPECT_TRUE(Fetch(kStatusFile, kFileType_Status));
    EXPECT_TRUE(m_client->m_bOnline && m_client->HasNews(path, &id));
    // The path handed out is the full one, not the folder from the status file.
    EXPECT_EQ(path, m_documents.Path("news/a.png"));
    EXPECT_EQ(id, 7);

    Serve(kStatusFile, "link_news,8,b.png,.,https://example.com/a\nnews,9,a.png\n");
    EXPECT_TRUE(Fetch(kStatusFile, kFileType_Status));
    // Each status replaces the last one: without an online line the client is no longer online,
    // and a news line without a folder is no news.
    EXPECT_FALSE(m_client->m_bOnline || m_client->HasNews(path, &id));
    EXPECT_TRUE(m_client->HasNewsLink(path, link, &id));
    EXPECT_STREQ(link, "https://example.com/a");
    EXPECT_THAT(Files(), ElementsAre("b.png", "news/a.png"));

    Serve(kStatusFile, "news,10,missing.png,news\n");
    EXPECT_FALSE(Fetch(kStatusFile, kFileType_Status));
}

TEST_F(CloudChain, NewsThatDoesNotFitIsDroppedRatherThanCut) {
    char path[256] = "", link[256] = "";
    int id = 0;
    // The link is 275 characters long and the buffer holds 256 with its end. The news is dropped,
    // but the chain still ends well.
    Serve(kStatusFile, "link_news,8,b.png,news,https://example.com/" + std::string(255, 'a'));
    EXPECT_TRUE(Fetch(kStatusFile, kFileType_Status));
    EXPECT_FALSE(m_client->HasNewsLink(path, link, &id));

    // The field fits, but not behind the download folder.
    Serve(kStatusFile, "news,7,a.png," + std::string(250, 'a'));
    EXPECT_FALSE(Fetch(kStatusFile, kFileType_Status));
    EXPECT_FALSE(m_client->HasNews(path, &id));
    EXPECT_THAT(Files(), IsEmpty());
}

TEST_F(CloudChain, AnUpdateFetchesOnlyNewerDataAndOnlyForAnAppThatMayRun) {
    const std::string data = "data,3,a.png,png,old\ndata,5,kq.zip,zip,new\ndata,4,b.png,png,new\n";
    // The app is build 10, so a forced build 11 bars it. No data is fetched, yet this is no
    // failure.
    Serve(kUpdateFile, "software,forced,11\n" + data);
    EXPECT_TRUE(Fetch(kUpdateFile, kFileType_Update));
    EXPECT_EQ(m_client->m_nDataBuild, 3);

    Serve(kUpdateFile, "software,forced,10\n" + data);
    EXPECT_TRUE(Fetch(kUpdateFile, kFileType_Update));
    // Builds 5 and 4 are both measured against the 3 at the start, so 4 is still fetched after 5.
    // The highest becomes the new data build.
    EXPECT_EQ(m_client->m_nDataBuild, 5);
    EXPECT_THAT(Files(), ElementsAre("new/b.png", "new/sounds/c.ogg"));
}

TEST_F(CloudChain, NamesFromOutsideReachNeitherThePlayersFilesNorOtherFoldersNorTheQuery) {
    m_documents.Write("ud.dat", "player");
    // The cloud has a file of the same name with other bytes, so an overwritten save would show in
    // the last check.
    Serve("ud.dat", "forged");
    const std::string outside = m_documents.Path("../outside");
    for (const std::string& line : {"a.png,png," + outside, "kq.zip,zip," + outside, std::string("a.png,png,a/../.."),
                                    std::string("ud.dat,png,assets"), std::string("../documents/ud.dat,png,assets"),
                                    std::string(300, 'n') + ",png,assets"}) {
        Serve("kq_and_pkg.txt", line);
        EXPECT_FALSE(Fetch("kq_and_pkg.txt", kFileType_PackageList)) << line;
    }
    // As a.png is on the cloud, an id that broke out of its field could find it and succeed.
    for (const char* trackingId : {"../documents/ud.dat", R"(a.png","x":")", R"(a.png"}&x=)"})
        EXPECT_FALSE(Fetch(trackingId, kFileType_Support)) << trackingId;

    EXPECT_THAT(Files(), ElementsAre("ud.dat"));
    EXPECT_EQ(m_documents.Read("ud.dat"), "player");
}

} // namespace
