// The chain of downloads. CloudFiles.cpp reads the text files that it brings.
#include "services/AppceleratorWrapper.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "framework/core/JovFile.h"
#include "framework/core/JovSettings.h"
#include "framework/core/JovString.h"
#include "framework/net/JovNetDownload.h"
#include "framework/net/JovZipFile.h"
#include "state/OfferState.h"

namespace {

std::string QuoteForJson(std::string_view text) {
    std::string quoted = "\"";
    for (const unsigned char character : text) {
        if (character < ' ' || character == '"' || character == '\\')
            quoted += JovFormat("\\u%04x", character);
        else
            quoted += static_cast<char>(character);
    }
    return quoted + '"';
}

// Escapes twice, and in this order: the name as a JSON string, then the whole condition for the
// URL. For and_status.txt the condition is {"name":"and_status.txt"} before percent-encoding.
std::string GetQueryUrl(const char* name) {
    const SJovSettings& settings = JovLib::g_sSettings;
    return settings.cloudUrl + "/v1/files/query.json?key=" + JovPercentEncode(settings.cloudAppKey) +
           "&where=" + JovPercentEncode("{\"name\":" + QuoteForJson(name) + "}");
}

std::string GetTimeUrl() {
    return JovLib::g_sSettings.timeUrl + "/time/now.asp?GK=" + JovPercentEncode(JovLib::g_sSettings.timeGameKey);
}

// Empty, or ending in '/'.
std::string AsSubfolder(std::string_view folder) {
    // An empty folder stays empty, since a lone '/' would turn the joined path into an absolute
    // one.
    return std::string(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
}

// Where a file of this name goes within a folder, unless that is no place for a download.
std::optional<std::string> GetPathInFolder(std::string_view folder, const char* file) {
    return CJovFile::GetSafeDownloadPath(AsSubfolder(folder) + CJovFile::StripPath(file));
}

// The size cannot be told from a bare pointer, so the caller's buffer must hold kJovMaxPath
// characters.
void CopyOut(char* out, const char* text) {
    JovStrCopy({out, kJovMaxPath}, text);
}

} // namespace

CAppceleratorWrapper::CAppceleratorWrapper() = default;

CAppceleratorWrapper::~CAppceleratorWrapper() {
    engine::Scheduler::shared().remove(this);
    // Requests that are under way keep the downloader alive, and it must not report to a client that has gone.
    if (m_pDownloader) {
        CJovNetDownload::SetDownloadCompleteCallBack(nullptr, nullptr);
        CJovNetDownload::SetDownloadProgressCallBack(nullptr, nullptr);
    }
}

void CAppceleratorWrapper::Init(const char* /*unusedKey*/, int appBuild, int dataBuild) {
    // A second call changes nothing, and the builds of the first one stay.
    if (m_pDownloader)
        return;
    m_pDownloader = new CJovNetDownload;
    m_nAppBuild = appBuild;
    m_nDataBuild = dataBuild;
    engine::Scheduler::shared().add(this);
}

// The order matters: the old chain is abandoned and the counts and m_bSuccess are reset before
// Download, which raises the count or clears the flag. A name or folder that it refuses therefore
// leaves m_bBusy false at once.
void CAppceleratorWrapper::DownloadFile(const char* name, eFileType kind, const char* folder) {
    AbandonChain();
    m_nFilesRequested = m_nFilesCompleted = m_nFilesProcessed = 0;
    m_bSuccess = true;
    Download(name, kind, folder);
    m_bBusy = m_bSuccess;
}

bool CAppceleratorWrapper::Download(const char* name, eFileType kind, const char* folder) {
    if (!m_pDownloader)
        return false;
    // Cleared ahead of the checks, so a refused name does not leave the results of an earlier file
    // standing.
    ClearResults(kind);

    const auto target = CJovFile::GetSafeDownloadPath(name);
    // The folder is tested now, before anything is fetched, although CopyFile works out the same
    // path again once the file is there.
    if (!*name || !target || (folder && !GetPathInFolder(folder, name))) {
        m_bSuccess = false;
        return false;
    }

    // The entry's address goes out as the user pointer, so it must not move. A std::list keeps it
    // in place while other entries come and go.
    SDownload& download = m_downloads.emplace_back(SDownload{.name = name, .kind = kind});
    if (folder)
        download.folder = folder;
    // A handler that calls Download raises this before OnStateReadFile compares the counts. A
    // status file with news makes it 2 while 1 is processed, so the chain goes on until the image
    // is handled.
    ++m_nFilesRequested;
    m_fProgress = 0;
    CJovNetDownload::SetDownloadCompleteCallBack(this, DownloadCompleteCallback);
    CJovNetDownload::SetDownloadProgressCallBack(this, ProgressCallback);
    // The time service is asked by its own URL; the name then serves just for the local file and
    // the list entry.
    if (kind == kFileType_ServerTime)
        m_pDownloader->DownloadFile(GetTimeUrl().c_str(), CJovNetDownload::kPlainRequest, target->c_str(), &download,
                                    kind);
    else
        m_pDownloader->DownloadFile(GetQueryUrl(name).c_str(), CJovNetDownload::kCloudQuery, target->c_str(), &download,
                                    kind);
    return true;
}

// Resets what a file of this kind may leave unsaid. m_nUpdateVersion, m_nNewsId, m_dwServerTime
// and m_dwServerDay are not touched here and keep their last values.
void CAppceleratorWrapper::ClearResults(eFileType kind) {
    switch (kind) {
    case kFileType_Status:
        m_bOnline = m_bHasNews = m_bHasNewsLink = m_bHasPreview = false;
        m_szNewsImagePath[0] = m_szNewsLink[0] = m_szPreviewPath[0] = '\0';
        m_pPresetSale = nullptr;
        // ParseStatusFile looks for a preset sale if this is still kSale_None after the last line.
        g_eSaleType = kSale_None;
        break;
    case kFileType_Update:
        m_nForcedOSMajor = m_nForcedOSMinor = m_nForcedOSRevision = 0;
        m_nOptionalOSMajor = m_nOptionalOSMinor = m_nOptionalOSRevision = 0;
        m_nForcedBuild = m_nOptionalBuild = kNoBuild;
        break;
    case kFileType_Support:
        m_nSupportCredits = m_nSupportAddCredits = 0;
        m_nSupportWands = m_nSupportAddWands = m_nSupportUnlocks = 0;
        m_nSupportExperience = 0;
        m_szSupportMessage[0] = '\0';
        break;
    case kFileType_ServerTime: m_szServerTimeText[0] = '\0'; break;
    default: break;
    }
}

void CAppceleratorWrapper::DownloadCompleteCallback(void* object, bool success, CJovHttpResponse* response) {
    if (object && response)
        static_cast<CAppceleratorWrapper*>(object)->OnAnswer(success, *response);
}

void CAppceleratorWrapper::ProgressCallback(void* object, float percent) {
    // Runs on the worker's thread, so it writes nothing but the atomic.
    if (object)
        static_cast<CAppceleratorWrapper*>(object)->m_fProgress = percent;
}

// A good answer is parked for the next update, a failed one ends the whole chain, and one from an
// abandoned chain is thrown away.
void CAppceleratorWrapper::OnAnswer(bool success, CJovHttpResponse& response) {
    // Compares addresses without following the user pointer.
    const bool awaited = std::ranges::any_of(m_downloads, [&](const SDownload& download) {
        return &download == response.m_request->m_userPointer && !download.abandoned;
    });
    if (awaited && success) {
        m_pPendingResponse = &response;
        ++m_nFilesCompleted;
        return;
    }
    if (awaited) {
        m_bBusy = m_bSuccess = false;
        // Comes before Discard: with all entries marked, none counts as wanting the failed file
        // again, and it is deleted.
        AbandonChain();
    }
    Discard(response);
}

// Marked entries stay listed until their answers come. While they live, no new entry can get their
// address, so a late answer is not mistaken for one of the new chain. m_bBusy is left to the
// caller.
void CAppceleratorWrapper::AbandonChain() {
    for (SDownload& download : m_downloads)
        download.abandoned = true;
    if (const auto response = std::exchange(m_pPendingResponse, nullptr))
        Discard(*response);
}

void CAppceleratorWrapper::Discard(const CJovHttpResponse& response) {
    // Taken out first, so the entry does not find itself in the search below. If and_status.txt is
    // requested again while the first request runs, the first answer leaves the file alone.
    const auto discarded = TakeDownload(response);
    // A newer chain may be fetching the same file into the same place.
    const bool wantedAgain = discarded && std::ranges::any_of(m_downloads, [&](const SDownload& download) {
                                 return !download.abandoned && download.name == discarded->name;
                             });
    if (!wantedAgain)
        std::remove(response.m_request->m_filePath.c_str());
}

auto CAppceleratorWrapper::TakeDownload(const CJovHttpResponse& response) -> std::optional<SDownload> {
    const auto found = std::ranges::find(m_downloads, response.m_request->m_userPointer,
                                         [](SDownload& download) -> void* { return &download; });
    if (found == m_downloads.end())
        return std::nullopt;
    // Moved out before the erase destroys it; the handler then works on its own copy while
    // Download adds to the list.
    SDownload download = std::move(*found);
    m_downloads.erase(found);
    return download;
}

void CAppceleratorWrapper::update(float dt) {
    if (m_pPendingResponse)
        OnStateReadFile(dt);
}

void CAppceleratorWrapper::OnStateReadFile(float /*dt*/) {
    // The slot is emptied before the handler runs, so a response is handled once.
    const auto response = std::exchange(m_pPendingResponse, nullptr);
    if (const auto download = response ? TakeDownload(*response) : std::nullopt)
        Handle(*download, *response);
    // Files that the handler added are counted by now, so equal counts mean that nothing is
    // outstanding. A cleared m_bSuccess does not by itself end the chain here.
    if (m_nFilesProcessed == m_nFilesRequested)
        m_bBusy = false;
}

void CAppceleratorWrapper::Handle(const SDownload& download, const CJovHttpResponse& response) {
    const char* path = response.m_request->m_filePath.c_str();
    // Null and empty differ: CopyFile fails without a folder, but takes an empty one as the
    // download folder.
    const char* folder = download.folder ? download.folder->c_str() : nullptr;
    switch (download.kind) {
    case kFileType_Status: ParseStatusFile(path); break;
    case kFileType_Update: ParseUpdateFile(path); break;
    case kFileType_Support: ParseSupportFile(path); break;
    case kFileType_Plain: CopyFile(path, folder); break;
    case kFileType_PackageList: ParsePackageFile(path); break;
    case kFileType_Zip: UnzipFile(path, folder); break;
    case kFileType_NewsImage: KeepNewsImage(path, folder); break;
    case kFileType_ServerTime: ParseServerTime(response.BodyText()); break;
    }
}

void CAppceleratorWrapper::KeepNewsImage(const char* path, const char* folder) {
    // Records the very path that CopyFile is about to fill, as both get it from GetPathInFolder.
    if (JovStrCopy(m_szNewsImagePath, GetPathInFolder(folder ? folder : "", path).value_or(""))) {
        CopyFile(path, folder);
        return;
    }
    // Its path is too long to be handed to the lobby.
    m_szNewsImagePath[0] = '\0';
    // The news is withdrawn along with its image, and the file is still counted so that the chain
    // can end.
    m_bHasNews = m_bHasNewsLink = m_bSuccess = false;
    FinishFile(path);
}

void CAppceleratorWrapper::CopyFile(const char* path, const char* folder) {
    const auto target = folder ? GetPathInFolder(folder, path) : std::nullopt;
    std::error_code error;
    // Without this test FinishFile would delete the file from the place where it should stay. The
    // error code keeps a target that does not exist yet from throwing.
    if (target && std::filesystem::equivalent(path, *target, error)) {
        ++m_nFilesProcessed; // it arrived where it belongs
        return;
    }
    // A null folder gives no target, so the first test also keeps null from reaching
    // GetFileWithDownloadContentPath.
    if (!target || !CJovFile::CreatePath(CJovFile::GetFileWithDownloadContentPath(folder).c_str()) ||
        !CJovFile::CopyFile(path, target->c_str()))
        m_bSuccess = false;
    FinishFile(path);
}

void CAppceleratorWrapper::UnzipFile(const char* path, const char* folder) {
    if (!CJovZipFile::Extract(path, AsSubfolder(folder ? folder : "").c_str()))
        m_bSuccess = false;
    FinishFile(path);
}

// Must run after failures too: a file left uncounted would keep m_nFilesProcessed below
// m_nFilesRequested, and m_bBusy would not fall.
void CAppceleratorWrapper::FinishFile(const char* path) {
    std::remove(path);
    ++m_nFilesProcessed;
}

// Writes through all four pointers, so none may be null. The build is kNoBuild if no line of the
// update file set it.
int CAppceleratorWrapper::GetMinForcedOSVersion(int* major, int* minor, int* revision, int* build) const {
    *major = m_nForcedOSMajor;
    *minor = m_nForcedOSMinor;
    *revision = m_nForcedOSRevision;
    return *build = m_nForcedBuild;
}

int CAppceleratorWrapper::GetMinOptionalOSVersion(int* major, int* minor, int* revision, int* build) const {
    *major = m_nOptionalOSMajor;
    *minor = m_nOptionalOSMinor;
    *revision = m_nOptionalOSRevision;
    return *build = m_nOptionalBuild;
}

// The flag is set when the image is requested and the path when it arrives, so ask after m_bBusy
// has fallen. News with a link answers false here and true in HasNewsLink.
bool CAppceleratorWrapper::HasNews(char* path, int* id) const {
    if (m_bHasNews) {
        CopyOut(path, m_szNewsImagePath);
        *id = m_nNewsId;
    }
    return m_bHasNews;
}

bool CAppceleratorWrapper::HasNewsLink(char* path, char* link, int* id) const {
    if (m_bHasNewsLink) {
        CopyOut(path, m_szNewsImagePath);
        CopyOut(link, m_szNewsLink);
        *id = m_nNewsId;
    }
    return m_bHasNewsLink;
}

bool CAppceleratorWrapper::HasPreview(char* path) const {
    if (m_bHasPreview)
        CopyOut(path, m_szPreviewPath);
    return m_bHasPreview;
}
