/*
 * Drives the HTTP client singleton against servers on loopback and checks what comes back for
 * good, failed and broken-off transfers. A test builds a request with Make, whose callback
 * collects the answer, and Perform sends it and runs frames until nothing is pending. Most tests
 * share the routes of the base fixture; the certificate test and the exit test set up servers of
 * their own. Answers arrive only while frames run, so a test that sends without Perform has to run
 * the frames itself.
 */
#include "LoopbackTest.h"
#include "tests/support/FullDisk.h"

#include <openssl/x509.h>
#include <sys/wait.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Answer = engine::RefPtr<CJovHttpResponse>;

class HttpClient : public CLoopbackTest {
protected:
    engine::RefPtr<CJovHttpRequest> Make(eJovHttpRequestType type, const std::string& url) {
        engine::RefPtr<CJovHttpRequest> request = new CJovHttpRequest;
        request->m_type = type;
        request->m_url = url;
        request->m_filePath = folder.Path("download");
        // The file is read inside the callback, so a test can tell what was on disk at that moment
        // and not merely later.
        request->m_onResponse = [this](CJovHttpClient*, CJovHttpResponse* response) {
            answers.emplace_back(response);
            fileWhenAnswered = folder.Read("download");
        };
        return request;
    }

    // The loop ends when nothing is pending, so back() relies on the request having been answered
    // through the callback from Make. Earlier answers stay in the vector.
    Answer Perform(CJovHttpRequest* request) {
        CJovHttpClient::getInstance()->send(request);
        RunUntilAnswered();
        return answers.back();
    }

    Answer Perform(eJovHttpRequestType type, const std::string& url) { return Perform(Make(type, url)); }

    std::vector<Answer> answers;
    std::string fileWhenAnswered;
};

// An HTTP error also counts as not succeeded but carries its code, so both conditions are needed
// to single out a transfer that got no status.
MATCHER(FailedWithoutStatus, "") {
    return !arg->m_succeeded && arg->m_code == kJovHttpNoStatus;
}

TEST_F(HttpClient, SpeaksEachMethod) {
    // The echo is method, User-agent and body, joined by spaces. The body with a zero byte needs
    // explicit lengths, 3 sent and 10 + 3 = 13 echoed, because a plain literal would end at the
    // zero.
    const std::tuple<eJovHttpRequestType, std::string, std::string> cases[] = {
        {kJovHttp_Get, "", "GET test "},       {kJovHttp_Post, {"a\0b", 3}, {"POST test a\0b", 13}},
        {kJovHttp_Post, "", "POST test "},     {kJovHttp_Put, "put", "PUT test put"},
        {kJovHttp_Delete, "", "DELETE test "},
    };
    for (const auto& [type, body, echoed] : cases) {
        const auto request = Make(type, Url("/echo"));
        request->m_body.assign(body.begin(), body.end());
        request->m_headers = {"User-agent: test"};
        const Answer answer = Perform(request);
        EXPECT_TRUE(answer->m_succeeded) << answer->m_errorText;
        EXPECT_EQ(answer->BodyText(), echoed);
        EXPECT_THAT(std::string(answer->m_headers.begin(), answer->m_headers.end()), HasSubstr("text/plain"));
    }
}

TEST_F(HttpClient, AFileIsWholeWhenItsReceiverHearsOfIt) {
    const Answer answer = Perform(kJovHttp_GetFile, Url("/redirect?to=/files/a"));
    EXPECT_TRUE(answer->m_succeeded);
    EXPECT_TRUE(answer->m_body.empty());
    // Compared inside EXPECT_TRUE so that a failure does not print 300,003 bytes.
    EXPECT_TRUE(fileWhenAnswered == kFileBytes);
}

TEST_F(HttpClient, AnswersComeInOrderOneAFrame) {
    CJovHttpClient* client = CJovHttpClient::getInstance();
    // A null request must be ignored and leave nothing pending.
    client->send(nullptr);
    EXPECT_FALSE(client->hasPendingRequests());

    for (const char* text : {"0", "1", "2"})
        client->send(Make(kJovHttp_Get, Url("/say/?text=") + text));
    // All three transfers are finished before the first frame, so the one answer per frame below
    // comes from the delivery and not from slow transfers.
    client->waitForTransfers();
    for (size_t frame = 0; frame < 3; ++frame) {
        RunFrame();
        ASSERT_EQ(answers.size(), frame + 1);
        EXPECT_EQ(answers.back()->BodyText(), std::to_string(frame));
    }
    EXPECT_FALSE(client->hasPendingRequests());
    // Only the vector still holds the answer, and only the answer holds its request: the client
    // has let go of both.
    EXPECT_EQ(answers[0]->referenceCount(), 1);
    EXPECT_EQ(answers[0]->m_request->referenceCount(), 1);
}

TEST_F(HttpClient, AnErrorStatusKeepsItsBody) {
    const Answer answer = Perform(kJovHttp_Get, Url("/say/?status=404&text=gone"));
    EXPECT_FALSE(answer->m_succeeded);
    EXPECT_EQ(answer->m_code, 404);
    EXPECT_EQ(answer->BodyText(), "gone");
}

TEST_F(HttpClient, BrokenTransfersAndOtherProtocolsFail) {
    folder.Write("secret", "secret");
    // The dropped transfer promises 1000 bytes and delivers 4. The last case starts as plain HTTP
    // and leaves it by a redirect, so the protocol limit has to hold for redirects too.
    const std::pair<std::string, const char*> cases[] = {
        {Url("/dropped"), "remaining"},
        {"http://127.0.0.1:1/", "connect"},
        {"file://" + folder.Path("secret"), "not supported"},
        {Url("/redirect?to=ftp://127.0.0.1:1/"), "not supported"},
    };
    for (const auto& [url, reason] : cases) {
        const Answer answer = Perform(kJovHttp_GetFile, url);
        EXPECT_THAT(answer, FailedWithoutStatus()) << url;
        EXPECT_THAT(answer->m_errorText, HasSubstr(reason));
    }
}

TEST_F(HttpClient, ASelfSignedCertificateIsRefused) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                             EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    // The name belongs to the certificate. Using it as the issuer as well is what makes the
    // certificate self-signed.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago until an hour from now, so the dates give no ground for refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    ASSERT_TRUE(server.is_valid());
    const CListener listener(server);
    const Answer answer = Perform(kJovHttp_Get, listener.Url("/", "https"));
    EXPECT_THAT(answer, FailedWithoutStatus());
    EXPECT_THAT(answer->m_errorText, HasSubstr("certificate"));
}

TEST_F(HttpClient, ARequestThatCannotBePerformedIsAnsweredAsAFailure) {
    EXPECT_THAT(Perform(kJovHttp_Unknown, Url("/echo")), FailedWithoutStatus());

    const auto homeless = Make(kJovHttp_GetFile, Url("/echo"));
    // The folder "nowhere" was not created, so the download has no place to open its file.
    homeless->m_filePath = folder.Path("nowhere/file");
    EXPECT_THAT(Perform(homeless), FailedWithoutStatus());

    // The same URL answers in the first test, so the flag alone accounts for this failure.
    JovLib::g_bCurlValid = false;
    EXPECT_THAT(Perform(kJovHttp_Get, Url("/echo")), FailedWithoutStatus());
}

TEST_F(HttpClient, OnAFullDiskADownloadFails) {
    {
        // The disk is full only within this block; the answers are judged after it. The first
        // download has 300,003 bytes to write, the second just 16, few enough to sit in a buffer
        // until the file is closed.
        const CFullDisk disk(2);
        Perform(kJovHttp_GetFile, Url("/files/fails_in_writing"));
        Perform(kJovHttp_GetFile, Url("/say/?text=fails_in_closing"));
    }
    EXPECT_THAT(answers, ElementsAre(FailedWithoutStatus(), FailedWithoutStatus()));
}

TEST_F(HttpClient, DestroyingTheClientBreaksOffItsTransfer) {
    std::atomic<bool> underWay = false;
    const auto endless = Make(kJovHttp_GetFile, Url("/endless"));
    // The main thread runs no frames while it waits below, so this is called from another thread
    // and the flag must be atomic.
    endless->m_onProgress = [&](CJovHttpRequest*, double, double received) { underWay = received > 0; };
    CJovHttpClient::getInstance()->send(endless);
    while (!underWay)
        std::this_thread::yield();
    // Now one transfer is running and one request is queued behind it. Destroying the client must
    // drop both unanswered, which is why the count at the end is 1: the answer of the new client
    // alone.
    CJovHttpClient::getInstance()->send(Make(kJovHttp_Get, Url("/echo")));
    CJovHttpClient::destroyInstance();

    EXPECT_TRUE(Perform(kJovHttp_Get, Url("/echo"))->m_succeeded);
    EXPECT_EQ(answers.size(), 1u);
}

// The process forks before it has any threads. The child downloads and ends; the parent serves.
TEST(HttpClientAtExit, TheWorkerStopsBeforeTheProcessIsTakenApart) {
    const CDocumentsFolder folder;
    httplib::Server server;
    server.Get("/", CLoopbackTest::ServeEndlessly);
    // Bound before the fork, so that both processes know the port.
    const int port = server.bind_to_any_port("127.0.0.1");

    const pid_t child = fork();
    if (child == 0) {
        static std::atomic<int> reports = 0;
        // Exit handlers run in reverse order of registration. Registered before the library and
        // the client are set up, this one runs after whatever they register, when the worker must
        // have stopped. A report within the 50 ms means that it still runs, and the abort gives
        // the parent a nonzero status.
        std::atexit([] {
            const int before = reports;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (reports != before)
                std::abort();
        });
        JovLibInit(1024, 768);
        auto* request = engine::make<CJovHttpRequest>();
        request->m_type = kJovHttp_GetFile;
        request->m_url = "http://127.0.0.1:" + std::to_string(port) + "/";
        request->m_filePath = folder.Path("download");
        request->m_onProgress = [](CJovHttpRequest*, double, double received) { reports += received > 0; };
        CJovHttpClient::getInstance()->send(request);
        while (reports == 0)
            std::this_thread::yield();
        // Runs the exit handlers but destroys no local objects, so the child leaves its copies of
        // folder and server alone.
        std::exit(0);
    }

    const CListener listener(server, port);
    // Starts nonzero so that a waitpid that fails is not taken for a clean exit.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
}

} // namespace
