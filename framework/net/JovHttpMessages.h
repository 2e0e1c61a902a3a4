// An HTTP request and its response. Like all engine objects they are retained and released on the main loop only;
// from sending until the answer the requester must leave the request alone.
#pragma once

#include "framework/core/JovFile.h"
#include "platform/engine/Ref.h"

#include <functional>
#include <string>
#include <vector>

class CJovHttpClient;
class CJovHttpResponse;

inline constexpr int kJovHttpOk = 200;
inline constexpr int kJovHttpNoStatus = -1;

enum eJovHttpRequestType {
    kJovHttp_Get = 0,
    kJovHttp_Post = 1,
    kJovHttp_Put = 2,
    kJovHttp_Delete = 3,
    kJovHttp_GetFile = 4, // the body goes to m_filePath, with progress reports
    kJovHttp_Unknown = 5,
};

struct SJovHttpTimeouts {
    int connectSeconds = 30;
    int totalSeconds = 180;
};

class CJovHttpRequest : public engine::Ref {
public:
    eJovHttpRequestType m_type = kJovHttp_Unknown;
    std::string m_url;
    std::vector<char> m_body;
    std::vector<std::string> m_headers; // whole lines: name, colon, value
    std::string m_filePath;
    JovFileHandle m_file;        // opened by the client, and closed before the answer is handed out
    SJovHttpTimeouts m_timeouts; // the client's, when it was sent

    // The requester's own values, carried back untouched.
    std::string m_tag;
    int m_userNumber = -1;
    void* m_userPointer = nullptr;

    // A receiver that captures a RefPtr lives as long as the request.
    std::function<void(CJovHttpClient*, CJovHttpResponse*)> m_onResponse;
    // Runs on the worker thread, in the middle of the transfer.
    std::function<void(CJovHttpRequest*, double total, double received)> m_onProgress;
};

class CJovHttpResponse : public engine::Ref {
public:
    explicit CJovHttpResponse(CJovHttpRequest* request) : m_request(request) {}

    std::string BodyText() const { return {m_body.begin(), m_body.end()}; }

    const engine::RefPtr<CJovHttpRequest> m_request;
    bool m_succeeded = false;
    std::vector<char> m_body;
    std::vector<char> m_headers;   // as received
    int m_code = kJovHttpNoStatus; // the status of a transfer that completed
    std::string m_errorText;
};
