// The game's clock, which the time service sets and the screens advance, and date arithmetic on it.
#pragma once

#include <cstdint>

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

// What a slow frame counts for, where frames are clamped.
inline constexpr float kJovLongestFrame = 1.0f / 30;

// A span of time as a countdown shows it.
struct SClockFace {
    explicit constexpr SClockFace(int span)
        : hours(span / kSecondsPerHour), minutes(span % kSecondsPerHour / kSecondsPerMinute),
          seconds(span % kSecondsPerMinute) {}

    int hours;
    int minutes;
    int seconds;
};

class CJovServerTime {
public:
    static CJovServerTime* getInstance();
    virtual ~CJovServerTime();

    // With `clamp`, a frame counts for kJovLongestFrame at most.
    void addDelta(float dt, bool clamp);
    void setTime(uint64_t base, uint64_t elapsed, float fraction);

    uint64_t getTime() const { return m_base + m_elapsed; }
    // Seconds from `time` to now; 0 when it is still to come.
    uint64_t getDiffTime(uint64_t time) const;

private:
    CJovServerTime() = default;

    uint64_t m_base = 0;
    uint64_t m_elapsed = 0;
    float m_fraction = 0;
};

// Counts from 0 at launch until the time service has answered.
uint64_t GetTimeInSeconds();

enum eJovDateFormat {
    kJovDateFormat_Digits = 0,    // 20161231
    kJovDateFormat_Separated = 1, // 2016-12-31
};

// The day number of a date's local noon. A text that holds no date in that format gives 0.
uint64_t JovCalculateDay(int year, int month, int day);
uint64_t JovCalculateDay(const char* text, int format);

inline constexpr int64_t kJovInvalidTime = -1;

// Reads "2016-12-31 23:59:59" as local time; kJovInvalidTime for a text that does not begin with a whole date and time.
int64_t JovConvertServerTime(const char* text);

inline bool JovIsDateToday(const char* /*format*/, const char* /*date*/) {
    return false;
}
