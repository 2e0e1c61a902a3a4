/*
 * Filters, formats and writes log lines. A levelled call tests its mask bit, expands prefix and
 * message into a fixed-size line, and passes it to JovDebugLogOutput, which adds stamp and tabs
 * and writes it to a file. Traces go through the same expansion and decoration but are not
 * written. Both move s_atLineStart, so the order of calls affects how the next line looks. The
 * default file is opened on first use and stays open until JovDebugShutdown.
 */
#include "framework/core/JovDebug.h"

#include "framework/core/JovFile.h"

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <ctime>

namespace JovLib {
int g_nLogLevel = 0;
bool g_bLogOutputOn = true;
bool g_bAddTimeStamp = false;
bool g_bTraceOutputOn = false;
FILE* g_hDefaultLogFile = nullptr;
} // namespace JovLib

namespace {

constexpr size_t kLineSize = 1024;
constexpr int kChannelCount = 8;
constexpr char kInfoPrefix[] = "[INFO] ";
constexpr char kWarningPrefix[] = "[WARNING] ";
constexpr char kErrorPrefix[] = "[ERROR] ";

// A message may be written in pieces; only the first gets the stamp and the indentation.
bool s_atLineStart = true;

// The struct lets Expand return the whole array by value.
struct SLine {
    char text[kLineSize] = "";
};

bool IsOn(int level) {
    return (JovLib::g_nLogLevel & level) != 0;
}

// Channels 0 to 7 use the mask bits 0x20 to 0x1000; channel 3, for example, needs 0x100. The range
// is tested first, because shifting by a negative or too large count is undefined.
bool IsChannelOn(int channel) {
    return channel >= 0 && channel < kChannelCount && IsOn(kJovLog_Channel0 << channel);
}

std::string ChannelPrefix(int channel) {
    return JovFormat("[CH:%d] ", channel);
}

// Prefix and message share 1023 characters, and the rest is cut. After "[INFO] ", which takes 7,
// the message has 1016 left. The copy adds no terminator, but vsnprintf writes one even for an
// empty message.
SLine Expand(std::string_view prefix, const char* format, va_list arguments) {
    SLine line;
    const size_t length = prefix.copy(line.text, kLineSize - 1);
    std::vsnprintf(line.text + length, kLineSize - length, format, arguments);
    return line;
}

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string TimeStamp() {
    const std::tm now = LocalNow();
    // The year is counted from 1900 and the month from 0, hence the additions. The hour is padded
    // with a blank and the minute with a zero, so 7 and 4 give " 7:04".
    return JovFormat("%4d-%02d-%02d %2d:%02d:%02d ", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour,
                     now.tm_min, now.tm_sec);
}

// The text as it is to be written. Moves the line state on.
std::string Decorate(const char* text) {
    std::string line;
    if (s_atLineStart) {
        if (JovLib::g_bAddTimeStamp)
            line = TimeStamp();
        // A negative level counts as none; cast directly to size_t it would ask for an enormous
        // number of tabs.
        line.append(static_cast<size_t>(std::max(CJovIndent::g_IndentLevel, 0)), '\t');
    }
    line += text;
    // Stamp and tabs come on top of a line that may already be full, so the limit is applied
    // again. If that cuts off the closing newline, the next text counts as a continuation and gets
    // no stamp.
    line.resize(std::min(line.size(), kLineSize - 1));
    if (!line.empty())
        s_atLineStart = line.back() == '\n';
    return line;
}

// A named file is opened and closed for each line. The default file stays open, so it is flushed
// instead, and the line does not linger in the stream's buffer. With output switched off no file
// is opened or created.
void Write(const char* line, const char* fileName) {
    FILE* file = JovLib::g_bLogOutputOn ? JovOpenLogFile(fileName) : nullptr;
    if (!file)
        return;
    std::fputs(line, file);
    if (fileName)
        std::fclose(file);
    else
        std::fflush(file);
}

int64_t MicrosecondsNow() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

// Declares `line`: the prefix, then the enclosing function's format and arguments. Only a macro can reach those.
#define EXPAND_LINE(prefix)                                                                                            \
    va_list arguments;                                                                                                 \
    va_start(arguments, format);                                                                                       \
    const SLine line = Expand(prefix, format, arguments);                                                              \
    va_end(arguments)

bool JovDebugInitialize() {
    return true;
}

// Clearing the handle lets a later line open the default file again instead of writing to a closed
// one.
void JovDebugShutdown() {
    if (JovLib::g_hDefaultLogFile)
        std::fclose(JovLib::g_hDefaultLogFile);
    JovLib::g_hDefaultLogFile = nullptr;
}

// Append mode keeps what earlier runs wrote. For a null name the dated name is built and opened by
// a second call of this same function. The handle is then kept, so a run that passes midnight
// stays in the file it began with. If opening fails the handle stays null, and the next line tries
// again.
FILE* JovOpenLogFile(const char* fileName) {
    if (fileName)
        return std::fopen(CJovFile::GetFileWithDocPath(fileName).c_str(), "a+t");
    if (!JovLib::g_hDefaultLogFile) {
        const std::tm now = LocalNow();
        const std::string name =
            JovFormat("%s_%4d_%02d_%02d.txt", "jov_log", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
        JovLib::g_hDefaultLogFile = JovOpenLogFile(name.c_str());
    }
    return JovLib::g_hDefaultLogFile;
}

// Tests no mask; that is left to the callers. The text is decorated even when output is off, so
// the line state moves on regardless.
void JovDebugLogOutput(const char* text, const char* fileName) {
    if (!text)
        return;
    if (const std::string line = Decorate(text); !line.empty())
        Write(line.c_str(), fileName);
}

void JovDebugTraceOutput(const char* text) {
    // The decorated text is dropped; the call matters only for the line state. A trace without a
    // closing newline therefore keeps the next log line from getting its stamp and tabs.
    if (text && JovLib::g_bTraceOutputOn)
        Decorate(text);
}

void JovDebugLog(const char* format, ...) {
    if (!IsOn(kJovLog_Plain))
        return;
    EXPAND_LINE("");
    JovDebugLogOutput(line.text, nullptr);
}

void JovDebugLogInfo(const char* format, ...) {
    if (!IsOn(kJovLog_Info))
        return;
    EXPAND_LINE(kInfoPrefix);
    JovDebugLogOutput(line.text, nullptr);
}

void JovDebugLogWarning(const char* format, ...) {
    if (!IsOn(kJovLog_Warning))
        return;
    EXPAND_LINE(kWarningPrefix);
    JovDebugLogOutput(line.text, nullptr);
}

void JovDebugLogError(const char* format, ...) {
    if (!IsOn(kJovLog_Error))
        return;
    EXPAND_LINE(kErrorPrefix);
    JovDebugLogOutput(line.text, nullptr);
}

void JovDebugLogChannel(int channel, const char* format, ...) {
    if (!IsChannelOn(channel))
        return;
    // The temporary prefix string lives until Expand has copied it into the line, so nothing
    // refers to it afterwards.
    EXPAND_LINE(ChannelPrefix(channel));
    JovDebugLogOutput(line.text, nullptr);
}

void JovDebugLogToFile(const char* fileName, const char* format, ...) {
    EXPAND_LINE("");
    JovDebugLogOutput(line.text, fileName);
}

void JovDebugAutoLog(const char* format, ...) {
    EXPAND_LINE("");
    // Skips the decoration: no stamp, no tabs, and the line state stays as it was. Switching log
    // output off still silences it.
    Write(line.text, "autotest.txt");
}

// Unlike the matching log call this tests no mask bit; g_bTraceOutputOn alone decides. Among the
// traces only the channel variant looks at the mask.
void JovDebugTrace(const char* format, ...) {
    EXPAND_LINE("");
    JovDebugTraceOutput(line.text);
}

void JovDebugTraceInfo(const char* format, ...) {
    EXPAND_LINE(kInfoPrefix);
    JovDebugTraceOutput(line.text);
}

void JovDebugTraceWarning(const char* format, ...) {
    EXPAND_LINE(kWarningPrefix);
    JovDebugTraceOutput(line.text);
}

void JovDebugTraceError(const char* format, ...) {
    EXPAND_LINE(kErrorPrefix);
    JovDebugTraceOutput(line.text);
}

void JovDebugTraceChannel(int channel, const char* format, ...) {
    if (!IsChannelOn(channel))
        return;
    EXPAND_LINE(ChannelPrefix(channel));
    JovDebugTraceOutput(line.text);
}

void JovReportFailedCheck(const char* file, const char* function, int line) {
    // Written straight to stderr, so neither the mask nor the output switch can hide a failed
    // check.
    std::fprintf(stderr, "Check failed: %s, %s, line %d\n", CJovFile::StripPath(file), function, line);
}

_CJovScopeTimer::_CJovScopeTimer(const char* message)
    : _CJovScopeMsg(message), m_startMicroseconds(MicrosecondsNow()) {}

_CJovScopeTimer::~_CJovScopeTimer() {
    m_endMicroseconds = MicrosecondsNow();
}
