/*
 * Runs downloads against a loopback server and checks the files and reports they lead to. The
 * fixture's completion callback collects each success flag and keeps the latest response, while
 * Fetch starts a request, waits for the answer and hands over the flags. A cloud query takes two
 * steps: its JSON reply names a URL, whose file is then fetched into the documents folder under
 * the last part of that URL.
 */
#include "framework/net/JovNetDownload.h"

#include "LoopbackTest.h"
#include "framework/core/JovString.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Download : public CLoopbackTest {
protected:
    Download() {
        CJovNetDownload::SetDownloadCompleteCallBack(this, [](void* self, bool success, CJovHttpResponse* response) {
            static_cast<Download*>(self)->reports.push_back(success);
            static_cast<Download*>(self)->answer = response;
        });
    }

    // Nothing but its requests keeps the downloader alive.
    void Start(const std::string& url, CJovNetDownload::eJovNetDownloadType type, const std::string& name = "asked") {
        const engine::RefPtr<CJovNetDownload> downloader = new CJovNetDownload;
        // The fixture pointer and the 5 are user data that should come back unchanged with the
        // response.
        downloader->DownloadFile(url.c_str(), type, folder.Path(name).c_str(), this, 5);
    }

    std::vector<bool> Fetch(const std::string& url, CJovNetDownload::eJovNetDownloadType type,
                            const std::string& name = "asked") {
        Start(url, type, name);
        RunUntilAnswered();
        // Empties the list as well, so a result of exactly one element also proves that a fetch
        // reported only once.
        return std::exchange(reports, {});
    }

    std::vector<bool> QueryAnsweredWith(const std::string& reply) {
        // The server sends the text parameter back as its reply; encoding keeps quotes, braces and
        // ampersands intact on the way.
        return Fetch(Url("/say/?text=" + JovPercentEncode(reply)), CJovNetDownload::kCloudQuery);
    }

    static std::string ReplyNaming(const std::string& url) {
        return R"({"response": {"files": [{"url": ")" + url + R"("}]}})";
    }

    std::vector<bool> reports;
    engine::RefPtr<CJovHttpResponse> answer;
};

TEST_F(Download, AQueryLeadsToItsFileAndOneReport) {
    static std::atomic<float> progress;
    CJovNetDownload::SetDownloadProgressCallBack(this, [](void*, float percent) { progress = percent; });

    EXPECT_THAT(QueryAnsweredWith(ReplyNaming(Url("/files/deep/pack.zip"))), ElementsAre(true));
    // The file is named after the URL, not after the name "asked" passed with the query.
    EXPECT_THAT(folder.Files(), ElementsAre("pack.zip"));
    EXPECT_TRUE(folder.Read("pack.zip") == kFileBytes);
    EXPECT_EQ(answer->m_request->m_filePath, folder.Path("pack.zip"));
    EXPECT_EQ(answer->m_request->m_userPointer, this);
    EXPECT_EQ(answer->m_request->m_userNumber, 5);
    EXPECT_EQ(progress, 100);
}

TEST_F(Download, OnlyAPlainRequestMayBeAnsweredWithText) {
    EXPECT_THAT(Fetch(Url("/echo"), CJovNetDownload::kPlainRequest), ElementsAre(true));
    EXPECT_EQ(answer->BodyText(), "GET JovLib ");
    // A login page can arrive as a perfectly successful response, so a query has to judge the
    // contents.
    EXPECT_THAT(QueryAnsweredWith("<html>Log in to our hotel</html>"), ElementsAre(false));
}

TEST_F(Download, AReplyThatNamesNoFileFails) {
    // Each reply breaks off the expected structure at a different depth. The last two do contain a
    // URL, but no file name can be taken from it.
    const std::string replies[] = {
        "",
        "[]",
        R"({"response": 1})",
        R"({"response": {"files": {}}})",
        R"({"response": {"files": []}})",
        R"({"response": {"files": [1]}})",
        R"({"response": {"files": [{"url": 1}]}})",
        ReplyNaming("no-slash"),
        ReplyNaming(Url("/files/")),
    };
    for (const std::string& reply : replies)
        EXPECT_THAT(QueryAnsweredWith(reply), ElementsAre(false)) << reply;
    EXPECT_THAT(folder.Files(), IsEmpty());
    // Here the query succeeds and its file is missing, which still has to end in a single failure.
    EXPECT_THAT(QueryAnsweredWith(ReplyNaming(Url("/no/such/file"))), ElementsAre(false));
}

TEST_F(Download, ThePlayersFilesAndOtherFoldersAreOutOfReach) {
    // Existing contents make any write or deletion show up at the end.
    folder.Write("ud.dat", "save");
    for (const char* name : {"ud.dat", "backup_ud.dat", ".."})
        EXPECT_THAT(QueryAnsweredWith(ReplyNaming(Url("/files/") + name)), ElementsAre(false)) << name;
    // Names passed by the caller go through the same check as those taken from a reply.
    for (const char* name : {"ud.dat", "../outside"})
        EXPECT_THAT(Fetch(Url("/files/a"), CJovNetDownload::kFile, name), ElementsAre(false)) << name;

    // The receiver of a failure deletes this path.
    EXPECT_THAT(Fetch(Url("/no/such/query"), CJovNetDownload::kCloudQuery, "ud.dat"), ElementsAre(false));
    EXPECT_EQ(answer->m_request->m_filePath, "");

    EXPECT_THAT(folder.Files(), ElementsAre("ud.dat"));
    EXPECT_EQ(folder.Read("ud.dat"), "save");
}

TEST_F(Download, TheProgressReceiverMayChangeInMidTransfer) {
    // A single transfer runs on while the receivers below come and go.
    Start(Url("/endless"), CJovNetDownload::kFile);
    for (int receivers = 0; receivers < 10; ++receivers) {
        // No percentage is negative, so -1 means that nothing has been reported yet.
        const auto progress = std::make_unique<std::atomic<float>>(-1);
        CJovNetDownload::SetDownloadProgressCallBack(
            progress.get(), [](void* value, float percent) { *static_cast<std::atomic<float>*>(value) = percent; });
        while (*progress < 0)
            RunFrame();
        // Must come before the end of this pass, which frees the value; a later report would
        // otherwise write into released memory.
        CJovNetDownload::SetDownloadProgressCallBack(nullptr, nullptr);
        EXPECT_EQ(*progress, 0) << "the total is unknown";
    }
}

} // namespace
