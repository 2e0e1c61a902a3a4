// Asks the cloud file service where a file lives, fetches it into the download folder, and tells one class-wide
// receiver how it went. Make it with engine::make or hold it in a RefPtr: its requests keep it alive.
#pragma once

#include "framework/net/JovHttpMessages.h"

class CJovNetDownload : public engine::Ref {
public:
    enum eJovNetDownloadType {
        kCloudQuery = 0,   // the reply names the file to fetch; the receiver hears of that file only
        kFile = 1,         // straight into the file at `path`
        kPlainRequest = 2, // the reply stays in the response's body
    };

    // On the main loop. A downloaded file is complete and closed by then.
    using CompleteCallback = void (*)(void* object, bool success, CJovHttpResponse* response);
    // On the HTTP worker thread: it may only store the value, in an atomic.
    using ProgressFunction = void (*)(void* object, float percent);

    static void SetDownloadCompleteCallBack(void* object, CompleteCallback function);
    // Once this returns, the previous receiver is not being called and never will be again.
    static void SetDownloadProgressCallBack(void* object, ProgressFunction function);

    // The user pointer and number come back in the response's request. So does the path, unless
    // CJovFile::GetSafeDownloadPath refuses it: then it is empty, and a download into it fails.
    void DownloadFile(const char* url, eJovNetDownloadType type, const char* path, void* userPointer, int userNumber);

    virtual void HttpResponseCallback(CJovHttpClient* client, CJovHttpResponse* response);
    virtual void ProgressCallback(CJovHttpRequest* request, double total, double received);

private:
    void FollowQueryReply(CJovHttpResponse& response);
    static void Report(bool success, CJovHttpResponse& response);

    static inline void* m_pDownloadCompleteObj = nullptr;
    static inline CompleteCallback m_DownloadCompleteCallback = nullptr;
    static inline void* m_pDownloadProgressObj = nullptr;
    static inline ProgressFunction m_DownloadProgressCallback = nullptr;
};
