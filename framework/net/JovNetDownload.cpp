/*
 * Downloads in one or two steps. A cloud query is sent as a GET; its JSON reply names an address,
 * and FollowQueryReply calls DownloadFile again to fetch that into the download folder. Other
 * outcomes go to Report, which calls the shared completion receiver. Requests carry a reference to
 * their CJovNetDownload in their callbacks, so it lives until they are released.
 */
#include "framework/net/JovNetDownload.h"

#include "framework/net/JovHttpClient.h"

#include <algorithm>
#include <mutex>
#include <rapidjson/document.h>

namespace {

constexpr char kPlainRequestHeader[] = "User-agent: JovLib";

// The progress receiver is set on the main loop and called on the worker.
std::mutex s_progressMutex;

// Queries and plain requests are both sent as GET, so this exact header line is what tells them
// apart afterwards.
bool IsPlainRequest(const CJovHttpRequest& request) {
    return std::ranges::count(request.m_headers, kPlainRequestHeader) > 0;
}

bool IsSafeDownloadTarget(std::string_view path) {
    const std::string_view folder = CJovFile::GetDownloadContentPath();
    // The folder must be a prefix, and what follows it must pass the same check as a name taken
    // from an address.
    return path.starts_with(folder) && CJovFile::GetSafeDownloadPath(path.substr(folder.size()));
}

const rapidjson::Value* FindMember(const rapidjson::Value* object, const char* name) {
    // Accepting null and values of other kinds lets lookups be nested without a test between them.
    if (!object || !object->IsObject())
        return nullptr;
    const auto member = object->FindMember(name);
    return member == object->MemberEnd() ? nullptr : &member->value;
}

// response.files[0].url, or null.
const char* FindFileUrl(const rapidjson::Value& reply) {
    const rapidjson::Value* files = FindMember(FindMember(&reply, "response"), "files");
    if (!files || !files->IsArray() || files->Empty())
        return nullptr;
    const rapidjson::Value* url = FindMember(files->Begin(), "url");
    return url && url->IsString() ? url->GetString() : nullptr;
}

// Where the file at that address is to be kept, if it may be.
std::optional<std::string> TargetFor(const char* url) {
    const char* name = CJovFile::StripPath(url);
    // Refused when nothing was stripped off, or when no name is left.
    if (name == url || *name == '\0')
        return std::nullopt;
    return CJovFile::GetSafeDownloadPath(name);
}

} // namespace

void CJovNetDownload::SetDownloadCompleteCallBack(void* object, CompleteCallback function) {
    m_pDownloadCompleteObj = object;
    m_DownloadCompleteCallback = function;
}

void CJovNetDownload::SetDownloadProgressCallBack(void* object, ProgressFunction function) {
    // ProgressCallback holds the same lock while it calls the receiver, so this waits for a call
    // in progress and swaps pointer and function together.
    const std::lock_guard lock(s_progressMutex);
    m_pDownloadProgressObj = object;
    m_DownloadProgressCallback = function;
}

void CJovNetDownload::DownloadFile(const char* url, eJovNetDownloadType type, const char* path, void* userPointer,
                                   int userNumber) {
    // `url` must not be null; `path` may be.
    const engine::RefPtr<CJovHttpRequest> request = new CJovHttpRequest;
    request->m_type = type == kFile ? kJovHttp_GetFile : kJovHttp_Get;
    request->m_url = url;
    if (type == kPlainRequest)
        request->m_headers.emplace_back(kPlainRequestHeader);
    // Checked for every type, because receivers delete the file of a request that failed.
    if (path && IsSafeDownloadTarget(path))
        request->m_filePath = path;
    request->m_userPointer = userPointer;
    request->m_userNumber = userNumber;

    const engine::RefPtr<CJovNetDownload> self = this;
    // Binding `self` rather than `this` holds a reference for as long as the request keeps its
    // callbacks.
    request->m_onResponse = std::bind_front(&CJovNetDownload::HttpResponseCallback, self);
    request->m_onProgress = std::bind_front(&CJovNetDownload::ProgressCallback, self);
    CJovHttpClient::getInstance()->send(request);
}

void CJovNetDownload::HttpResponseCallback(CJovHttpClient* /*client*/, CJovHttpResponse* response) {
    if (!response)
        return;
    if (response->m_code != kJovHttpOk)
        Report(false, *response);
    else if (response->m_request->m_type == kJovHttp_Get)
        FollowQueryReply(*response);
    else if (response->m_request->m_type == kJovHttp_GetFile)
        Report(true, *response);
}

void CJovNetDownload::FollowQueryReply(CJovHttpResponse& response) {
    const CJovHttpRequest& query = *response.m_request;
    rapidjson::Document reply;
    // The iterative parser keeps its nesting on the heap, so a deeply nested reply cannot overflow
    // the call stack. The body text is a temporary, which is fine because Parse copies the strings
    // it keeps.
    if (reply.Parse<rapidjson::kParseIterativeFlag>(response.BodyText().c_str()).HasParseError()) {
        // Text is what a plain request is after. To a query it is a stranger's answer, such as a hotel's log-in page.
        Report(IsPlainRequest(query), response);
        return;
    }

    const char* url = FindFileUrl(reply);
    const std::optional<std::string> target = url ? TargetFor(url) : std::nullopt;
    // Nothing is reported here: the file's own request does that, with the query's user pointer
    // and number. DownloadFile copies the address before `reply` goes.
    if (target && CJovFile::CreatePath(CJovFile::GetDownloadContentPath()))
        DownloadFile(url, kFile, target->c_str(), query.m_userPointer, query.m_userNumber);
    else
        Report(false, response);
}

void CJovNetDownload::ProgressCallback(CJovHttpRequest* /*request*/, double total, double received) {
    // The total is 0 while the length is unknown, and 0 percent is reported then. 50 of 200 bytes
    // give 25.
    const float percent = total > 0 ? static_cast<float>(received * 100 / total) : 0;
    const std::lock_guard lock(s_progressMutex);
    if (m_pDownloadProgressObj && m_DownloadProgressCallback)
        m_DownloadProgressCallback(m_pDownloadProgressObj, percent);
}

void CJovNetDownload::Report(bool success, CJovHttpResponse& response) {
    // Without a receiver the outcome is dropped.
    if (m_pDownloadCompleteObj && m_DownloadCompleteCallback)
        m_DownloadCompleteCallback(m_pDownloadCompleteObj, success, &response);
}
