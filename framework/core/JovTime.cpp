/*
 * Keeps a clock of whole seconds that frames push forward, and turns dates into day numbers or
 * timestamps. Every reader goes through GetTimeInSeconds, which makes the clock on first use. The
 * date functions fill a tm from that same clock, put the wanted date and hour into it and let
 * mktime convert it. Texts are matched against a digit pattern before a number is read from them.
 */
#include "framework/core/JovTime.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <ctime>
#include <string_view>

namespace {

CJovServerTime* s_clock = nullptr;

// The game's present as local time, on another date.
std::tm LocalTimeOn(int year, int month, int day) {
    // The fields not overwritten below, the daylight-saving flag among them, stay those of the
    // present.
    const auto now = static_cast<std::time_t>(GetTimeInSeconds());
    std::tm time{};
    localtime_r(&now, &time);
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    return time;
}

// Whether the text has a digit at every '#' of the pattern and a separator at every other place.
bool BeginsWithPattern(const char* text, std::string_view pattern) {
    // Stopping at the terminator keeps a short text from being read past its end. What follows the
    // pattern is not looked at, and "2016/12/31" matches "####-##-##" too.
    for (size_t i = 0; text && i < pattern.size(); ++i) {
        const bool isDigit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (text[i] == '\0' || isDigit != (pattern[i] == '#'))
            return false;
    }
    return text != nullptr;
}

// The caller has matched the pattern first, so the digits are there: column 5 of "2016-12-31"
// gives 12.
int NumberAt(const char* text, int column, int digits) {
    int number = 0;
    std::from_chars(text + column, text + column + digits, number);
    return number;
}

} // namespace

CJovServerTime* CJovServerTime::getInstance() {
    if (!s_clock)
        s_clock = new CJovServerTime;
    return s_clock;
}

CJovServerTime::~CJovServerTime() {
    // The next getInstance then makes a new clock, which starts from 0 again.
    s_clock = nullptr;
}

void CJovServerTime::addDelta(float dt, bool clamp) {
    m_fraction += clamp ? std::min(dt, kJovLongestFrame) : dt;
    // Whole seconds move over and the rest stays: 0.75 plus a frame of 0.5 adds one second and
    // leaves 0.25.
    if (m_fraction >= 1) {
        const auto whole = static_cast<uint64_t>(m_fraction);
        m_elapsed += whole;
        m_fraction -= static_cast<float>(whole);
    }
}

void CJovServerTime::setTime(uint64_t base, uint64_t elapsed, float fraction) {
    m_base = base;
    m_elapsed = elapsed;
    m_fraction = fraction;
}

uint64_t CJovServerTime::getDiffTime(uint64_t time) const {
    // The subtraction is unsigned, so a future time would wrap to a huge number without this test.
    return time > getTime() ? 0 : getTime() - time;
}

uint64_t GetTimeInSeconds() {
    return CJovServerTime::getInstance()->getTime();
}

uint64_t JovCalculateDay(int year, int month, int day) {
    std::tm noon = LocalTimeOn(year, month, day);
    noon.tm_hour = 12;
    noon.tm_min = 0;
    noon.tm_sec = 0;
    // Whole days since the epoch: in UTC, noon of 1970-01-02 is 129600 seconds and gives 1. The -1
    // of a failed mktime divides to 0.
    return static_cast<uint64_t>(std::mktime(&noon) / kSecondsPerDay);
}

uint64_t JovCalculateDay(const char* text, int format) {
    if (format == kJovDateFormat_Digits && BeginsWithPattern(text, "########"))
        return JovCalculateDay(NumberAt(text, 0, 4), NumberAt(text, 4, 2), NumberAt(text, 6, 2));
    if (format == kJovDateFormat_Separated && BeginsWithPattern(text, "####-##-##"))
        return JovCalculateDay(NumberAt(text, 0, 4), NumberAt(text, 5, 2), NumberAt(text, 8, 2));
    return 0;
}

int64_t JovConvertServerTime(const char* text) {
    if (!BeginsWithPattern(text, "####-##-## ##:##:##"))
        return kJovInvalidTime;
    const int year = NumberAt(text, 0, 4);
    const int month = NumberAt(text, 5, 2);
    const int day = NumberAt(text, 8, 2);
    std::tm time = LocalTimeOn(year, month, day);
    time.tm_hour = NumberAt(text, 11, 2);
    time.tm_min = NumberAt(text, 14, 2);
    time.tm_sec = NumberAt(text, 17, 2);

    // mktime would quietly turn 30 February into a day in March, so impossible dates are refused
    // here. Second 60 is let through as a leap second.
    const bool dateExists = (std::chrono::year(year) / month / day).ok();
    const bool timeExists = time.tm_hour < 24 && time.tm_min < 60 && time.tm_sec <= 60;
    if (!dateExists || !timeExists)
        return kJovInvalidTime;
    // Times before 1970 come out negative and all become kJovInvalidTime.
    return std::max<int64_t>(std::mktime(&time), kJovInvalidTime);
}
