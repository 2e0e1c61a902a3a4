// The one client of the cloud file service and of the time service.
//
// DownloadFile starts a chain. Each file that arrives is handled by its kind, and may name further files, which join
// the chain. The caller waits until m_bBusy falls, then reads m_bSuccess and the results. Main loop only.
#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Ref.h"
#include "platform/engine/Scheduler.h"

class CJovHttpResponse;
class CJovNetDownload;
struct sPresetSale;

enum eFileType : int {
    kFileType_Status = 0,
    kFileType_Update = 1,
    kFileType_Support = 2,
    kFileType_Plain = 3, // copied into a folder
    kFileType_PackageList = 4,
    kFileType_Zip = 5, // unpacked into a folder
    kFileType_NewsImage = 6,
    kFileType_ServerTime = 7,
};

inline constexpr char kStatusFile[] = "and_status.txt";
inline constexpr char kUpdateFile[] = "and_update.txt";
inline constexpr char kTimeFile[] = "time.txt";
inline constexpr char kPackageListSuffix[] = "_and_pkg.txt"; // after the machine's code
inline constexpr char kSupportFileSuffix[] = ".txt";         // after the tracking id

class CAppceleratorWrapper : public engine::Ref, public engine::Updatable {
public:
    static constexpr int kNoBuild = -1;

    CAppceleratorWrapper();
    ~CAppceleratorWrapper() override;

    void Init(const char* unusedKey, int appBuild, int dataBuild);

    // Starts a chain, and abandons any that is running. A folder is named from the download folder.
    virtual void DownloadFile(const char* name, eFileType kind, const char* folder = nullptr);

    // Adds a file to the running chain. A name or folder that leads out of the download folder fails the chain instead.
    bool Download(const char* name, eFileType kind, const char* folder);

    void update(float dt) override;
    virtual void OnStateReadFile(float dt);

    static void DownloadCompleteCallback(void* object, bool success, CJovHttpResponse* response);
    static void ProgressCallback(void* object, float percent); // on the HTTP worker's thread

    // The handlers of the kinds. Each deletes its file and counts it as processed.
    void ParseStatusFile(const char* path);
    void ParseUpdateFile(const char* path);
    void ParseSupportFile(const char* path);
    void ParsePackageFile(const char* path);
    void ParseServerTime(std::string_view reply);
    void CopyFile(const char* path, const char* folder);
    void UnzipFile(const char* path, const char* folder);

    // Of the file that is on its way, in percent.
    float GetProgress() const { return m_fProgress; }

    // Both answer the build.
    int GetMinForcedOSVersion(int* major, int* minor, int* revision, int* build) const;
    int GetMinOptionalOSVersion(int* major, int* minor, int* revision, int* build) const;

    // The buffers hold 256 characters, and are written only when the answer is true.
    bool HasNews(char* path, int* id) const;
    bool HasNewsLink(char* path, char* link, int* id) const;
    bool HasPreview(char* path) const;
    const sPresetSale* GetPresetSale() const { return m_pPresetSale; }

    // The chain.
    bool m_bBusy = false;
    bool m_bSuccess = true;
    int m_nFilesRequested = 0;
    int m_nFilesCompleted = 0;
    int m_nFilesProcessed = 0;

    // From the status file.
    bool m_bOnline = false;
    int m_nNewsId = 0;
    bool m_bHasNews = false;
    bool m_bHasNewsLink = false;
    bool m_bHasPreview = false;
    char m_szNewsImagePath[256] = "";
    char m_szNewsLink[256] = "";
    char m_szPreviewPath[256] = "";
    std::uint64_t m_dwFreePlayTime = 0;
    const sPresetSale* m_pPresetSale = nullptr;

    // From the update file.
    int m_nUpdateVersion = -1;
    int m_nForcedOSMajor = 0, m_nForcedOSMinor = 0, m_nForcedOSRevision = 0;
    int m_nForcedBuild = kNoBuild;
    int m_nOptionalOSMajor = 0, m_nOptionalOSMinor = 0, m_nOptionalOSRevision = 0;
    int m_nOptionalBuild = kNoBuild;
    int m_nAppBuild = 0;
    int m_nDataBuild = 0;

    // From the support file, in whole coins and points; 0 or empty for what it does not grant.
    std::int64_t m_nSupportCredits = 0;
    std::int64_t m_nSupportAddCredits = 0;
    int m_nSupportWands = 0;
    int m_nSupportAddWands = 0;
    std::uint64_t m_nSupportExperience = 0;
    int m_nSupportUnlocks = 0;
    char m_szSupportMessage[259] = "";

    // From the time service.
    char m_szServerTimeText[256] = "";
    std::uint64_t m_dwServerTime = 0;
    std::uint64_t m_dwServerDay = 0;

private:
    // A request that has yet to be handled. Its address travels with it as the user pointer.
    struct SDownload {
        std::string name;
        eFileType kind;
        std::optional<std::string> folder;
        bool abandoned = false;
    };

    void ClearResults(eFileType kind);
    void OnAnswer(bool success, CJovHttpResponse& response);
    void AbandonChain();
    void Discard(const CJovHttpResponse& response);
    std::optional<SDownload> TakeDownload(const CJovHttpResponse& response);
    void Handle(const SDownload& download, const CJovHttpResponse& response);
    void KeepNewsImage(const char* path, const char* folder);
    void FinishFile(const char* path);

    engine::RefPtr<CJovNetDownload> m_pDownloader;
    std::list<SDownload> m_downloads;
    engine::RefPtr<CJovHttpResponse> m_pPendingResponse; // waits for the next update
    std::atomic<float> m_fProgress = 0;
};

inline CAppceleratorWrapper* g_pAppcelerator = nullptr;
