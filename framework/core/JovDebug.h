// The levelled log. Lines go to a dated file in the documents folder; with the default mask nothing is written.
// Main loop only.
#pragma once

#include "framework/core/JovString.h"

#include <cstdint>
#include <cstdio>

enum eJovLogLevel {
    kJovLog_Error = 0x02,
    kJovLog_Warning = 0x04,
    kJovLog_Info = 0x08,
    kJovLog_Plain = 0x10,
    kJovLog_Channel0 = 0x20, // channel n is this bit shifted left by n
};

namespace JovLib {
extern int g_nLogLevel; // eJovLogLevel bits
extern bool g_bLogOutputOn;
extern bool g_bAddTimeStamp;
extern bool g_bTraceOutputOn;
extern FILE* g_hDefaultLogFile;
} // namespace JovLib

struct CJovIndent {
    static inline int g_IndentLevel = 0; // tabs in front of each new line
};

bool JovDebugInitialize();
void JovDebugShutdown();

JOV_PRINTF(1) void JovDebugLog(const char* format, ...);
JOV_PRINTF(1) void JovDebugLogInfo(const char* format, ...);
JOV_PRINTF(1) void JovDebugLogWarning(const char* format, ...);
JOV_PRINTF(1) void JovDebugLogError(const char* format, ...);
JOV_PRINTF(2) void JovDebugLogChannel(int channel, const char* format, ...);

// These two write whatever the mask says.
JOV_PRINTF(2) void JovDebugLogToFile(const char* fileName, const char* format, ...);
JOV_PRINTF(1) void JovDebugAutoLog(const char* format, ...);

// A null file name means the default log file, which stays open; the caller closes any other.
void JovDebugLogOutput(const char* text, const char* fileName);
FILE* JovOpenLogFile(const char* fileName);

// Traces share the log's line state, but this platform has no output for them.
JOV_PRINTF(1) void JovDebugTrace(const char* format, ...);
JOV_PRINTF(1) void JovDebugTraceInfo(const char* format, ...);
JOV_PRINTF(1) void JovDebugTraceWarning(const char* format, ...);
JOV_PRINTF(1) void JovDebugTraceError(const char* format, ...);
JOV_PRINTF(2) void JovDebugTraceChannel(int channel, const char* format, ...);
void JovDebugTraceOutput(const char* text);

// A consistency check: a failure is written to the platform's log with its place, and the game goes on.
#define JOV_CHECK(condition) ((condition) ? void() : JovReportFailedCheck(__FILE__, __func__, __LINE__))
void JovReportFailedCheck(const char* file, const char* function, int line);

// Keeps a message for the life of a block.
class _CJovScopeMsg {
public:
    explicit _CJovScopeMsg(const char* message) : m_message(message ? message : "") {}
    virtual ~_CJovScopeMsg() = default;

protected:
    std::string m_message;
};

// Also notes when the block began and ended.
class _CJovScopeTimer : public _CJovScopeMsg {
public:
    explicit _CJovScopeTimer(const char* message);
    ~_CJovScopeTimer() override;

private:
    int64_t m_startMicroseconds;
    int64_t m_endMicroseconds = 0;
};
