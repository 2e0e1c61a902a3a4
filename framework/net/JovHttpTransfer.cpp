/*
 * Carries out one request on the calling thread and writes the outcome into its response. Transfer
 * picks where the body goes, a file or the response's vector, and CURLRaii sets the options, runs
 * libcurl and frees what it used. init must succeed before Perform is called. JovPerformTransfer
 * then closes the file and settles success last, because closing can still turn a 200 into a
 * failure.
 */
#include "framework/net/JovHttpTransfer.h"

#include "framework/core/JovLib.h"
#include "framework/net/JovHttpMessages.h"

#include <curl/curl.h>

namespace {

constexpr char kProtocols[] = "http,https";

using Writer = size_t (*)(char* bytes, size_t size, size_t count, void* sink);

// Called once for each piece that arrives, so it appends. Returning fewer bytes than were given
// would make libcurl fail the transfer.
size_t AppendToVector(char* bytes, size_t size, size_t count, void* sink) {
    auto& vector = *static_cast<std::vector<char>*>(sink);
    vector.insert(vector.end(), bytes, bytes + size * count);
    return size * count;
}

size_t AppendToFile(char* bytes, size_t size, size_t count, void* sink) {
    // With an element size of 1 the result counts bytes, so a short write, as on a full disk, ends
    // the transfer with an error.
    return std::fwrite(bytes, 1, size * count, static_cast<FILE*>(sink));
}

// Owns a transfer handle and its header lines.
class CURLRaii {
public:
    explicit CURLRaii(const std::atomic<bool>& cancelled) : m_cancelled(cancelled) {}
    CURLRaii(const CURLRaii&) = delete;
    ~CURLRaii() {
        // The handle goes first, since it still refers to the header list. Both calls accept null.
        curl_easy_cleanup(m_handle);
        curl_slist_free_all(m_headers);
    }

    bool init(CJovHttpRequest* request, Writer bodyWriter, void* bodySink, Writer headerWriter, void* headerSink) {
        m_request = request;
        // The chain stops at the first option that fails, and m_result keeps its code for
        // ErrorText. Progress calls are off by default in libcurl; they must be on because
        // cancelling relies on them.
        return m_handle && SetLimits() && SetHeaders() && SetAddress() && SetMethod() &&
               Set(CURLOPT_WRITEFUNCTION, bodyWriter) && Set(CURLOPT_WRITEDATA, bodySink) &&
               Set(CURLOPT_HEADERFUNCTION, headerWriter) && Set(CURLOPT_HEADERDATA, headerSink) &&
               Set(CURLOPT_XFERINFOFUNCTION, RelayProgress) && Set(CURLOPT_XFERINFODATA, this) &&
               Set(CURLOPT_NOPROGRESS, 0L);
    }

    // The status, or kJovHttpNoStatus when the transfer did not complete.
    int Perform() {
        long status = kJovHttpNoStatus;
        m_result = curl_easy_perform(m_handle);
        // An error status is still a completed transfer: a 404 is returned as 404, with an empty
        // error text.
        if (m_result == CURLE_OK)
            curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    // Prefers libcurl's detailed message and falls back on the general one for the code.
    const char* ErrorText() const { return *m_error || m_result == CURLE_OK ? m_error : curl_easy_strerror(m_result); }

private:
    template <class T>
    bool Set(CURLoption option, T value) {
        // curl_easy_setopt is variadic and converts nothing, so numbers must arrive as long or
        // curl_off_t, as the option demands.
        m_result = curl_easy_setopt(m_handle, option, value);
        return m_result == CURLE_OK;
    }

    bool SetLimits() {
        const SJovHttpTimeouts& timeouts = m_request->m_timeouts;
        // The total limit includes connecting. NOSIGNAL matters because this runs on a worker
        // thread, where libcurl must not use signals for its timeouts.
        return Set(CURLOPT_ERRORBUFFER, m_error) && Set(CURLOPT_TIMEOUT, long{timeouts.totalSeconds}) &&
               Set(CURLOPT_CONNECTTIMEOUT, long{timeouts.connectSeconds}) && Set(CURLOPT_SSL_VERIFYPEER, 1L) &&
               Set(CURLOPT_SSL_VERIFYHOST, 2L) && Set(CURLOPT_NOSIGNAL, 1L) && Set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
               Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    }

    bool SetHeaders() {
        for (const std::string& line : m_request->m_headers) {
            curl_slist* longer = curl_slist_append(m_headers, line.c_str());
            // A failed append leaves the old list intact, and m_headers still points to it for the
            // destructor.
            if (!longer)
                return false;
            m_headers = longer;
        }
        return Set(CURLOPT_HTTPHEADER, m_headers);
    }

    // A proxy named by the environment cannot reach this machine's loopback.
    bool SetAddress() {
        const std::string& url = m_request->m_url;
        const bool isLocal = url.find("://127.0.0.1:") == url.find("://");
        return Set(CURLOPT_URL, url.c_str()) && (!isLocal || Set(CURLOPT_NOPROXY, "127.0.0.1"));
    }

    bool SetMethod() {
        // Redirects are followed for the types that send no body. A POST or PUT gets the
        // redirect's own status back, which counts as a failure.
        switch (m_request->m_type) {
        case kJovHttp_Get:
        case kJovHttp_GetFile: return Set(CURLOPT_FOLLOWLOCATION, 1L);
        case kJovHttp_Post: return Set(CURLOPT_POST, 1L) && SetBody();
        // SetBody makes the request a POST, and CUSTOMREQUEST replaces the verb.
        case kJovHttp_Put: return Set(CURLOPT_CUSTOMREQUEST, "PUT") && SetBody();
        case kJovHttp_Delete: return Set(CURLOPT_CUSTOMREQUEST, "DELETE") && Set(CURLOPT_FOLLOWLOCATION, 1L);
        default: return false;
        }
    }

    // Given a null body, libcurl would send standard input.
    bool SetBody() {
        const std::vector<char>& body = m_request->m_body;
        // libcurl does not copy the body, so it must stay unchanged until Perform returns. The
        // explicit size lets zero bytes through.
        return Set(CURLOPT_POSTFIELDS, body.empty() ? "" : body.data()) &&
               Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    }

    static int RelayProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
        const auto& transfer = *static_cast<CURLRaii*>(self);
        // A non-zero result makes libcurl abort. It calls here about once a second even when no
        // data moves.
        if (transfer.m_cancelled)
            return 1;
        CJovHttpRequest* request = transfer.m_request;
        if (request->m_type == kJovHttp_GetFile && request->m_onProgress)
            request->m_onProgress(request, static_cast<double>(total), static_cast<double>(received));
        return 0;
    }

    const std::atomic<bool>& m_cancelled;
    CJovHttpRequest* m_request = nullptr;
    CURL* m_handle = curl_easy_init();
    curl_slist* m_headers = nullptr;
    CURLcode m_result = CURLE_OK;
    char m_error[CURL_ERROR_SIZE] = "";
};

void Transfer(CJovHttpResponse& response, const std::atomic<bool>& cancelled) {
    CJovHttpRequest* request = response.m_request;
    const bool toFile = request->m_type == kJovHttp_GetFile;
    if (toFile && !request->m_file) {
        response.m_errorText = "The file could not be opened";
        return;
    }

    CURLRaii transfer(cancelled);
    const Writer bodyWriter = toFile ? AppendToFile : AppendToVector;
    void* bodySink = toFile ? static_cast<void*>(request->m_file.get()) : &response.m_body;
    // When init fails the code remains kJovHttpNoStatus, so the error text is fetched below all
    // the same.
    if (transfer.init(request, bodyWriter, bodySink, AppendToVector, &response.m_headers))
        response.m_code = transfer.Perform();
    if (response.m_code != kJovHttpOk)
        response.m_errorText = transfer.ErrorText();
}

} // namespace

void JovPerformTransfer(CJovHttpResponse& response, const std::atomic<bool>& cancelled) {
    if (JovLib::g_bCurlValid)
        Transfer(response, cancelled);

    // Receivers judge by the code, so a file whose last bytes did not reach the disk must not keep its 200.
    FILE* file = response.m_request->m_file.release();
    // release gives up ownership, so the handle does not close the file a second time. This also
    // runs when no transfer took place.
    if (file && std::fclose(file) != 0 && response.m_code == kJovHttpOk) {
        response.m_code = kJovHttpNoStatus;
        response.m_errorText = "The file could not be written";
    }
    // Other codes count as failures, 204 included.
    response.m_succeeded = response.m_code == kJovHttpOk;
}
