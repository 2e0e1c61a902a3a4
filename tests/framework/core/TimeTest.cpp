/*
 * Checks the server clock, which is set once and then advanced frame by frame, and the conversion
 * of date texts into seconds and day numbers.
 */
#include "framework/core/JovTime.h"

#include <gtest/gtest.h>

namespace {

void SetTimeZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
}

TEST(ServerTime, CountsClampedFramesIntoWholeSeconds) {
    CJovServerTime* clock = CJovServerTime::getInstance();
    clock->setTime(1000, 0, 0);
    // Unclamped, these frames would add 14.5 seconds. Clamped, they stay below one, but their
    // fraction is kept: without it, the 2.5 and 0.6 below would reach only 3 seconds, not 4.
    for (int frame = 0; frame < 29; ++frame)
        clock->addDelta(0.5f, true);
    EXPECT_EQ(GetTimeInSeconds(), 1000u);
    clock->addDelta(2.5f, false);
    EXPECT_EQ(GetTimeInSeconds(), 1003u);
    clock->addDelta(0.6f, false);
    EXPECT_EQ(clock->getDiffTime(1000), 4u);
    // A later reference time gives 0 instead of wrapping round.
    EXPECT_EQ(clock->getDiffTime(2000), 0u);

    delete clock;
    EXPECT_EQ(GetTimeInSeconds(), 0u);
}

TEST(ServerTime, DatesAreReadAsLocalTime) {
    SetTimeZone("UTC0");
    EXPECT_EQ(JovConvertServerTime("2016-02-29 01:02:03\r\n"), 1456707723);
    SetTimeZone("CST6");
    // This zone lies six hours behind UTC, so the same local time comes six hours later.
    EXPECT_EQ(JovConvertServerTime("2016-02-29 01:02:03"), 1456707723 + 6 * 3600);
    // Days since 1970, whatever the zone: 16860 * 86400 + 3723 = 1456707723.
    EXPECT_EQ(JovCalculateDay(2016, 2, 29), 16860u);
    EXPECT_EQ(JovCalculateDay("20160229", kJovDateFormat_Digits), 16860u);
    EXPECT_EQ(JovCalculateDay("2016/02/29", kJovDateFormat_Separated), 16860u);
    EXPECT_EQ(JovCalculateDay("2016", kJovDateFormat_Digits), 0u);
}

TEST(ServerTime, AnythingButAWholeDateAndTimeIsRefused) {
    // The C library would normalise a 29 February 2015 into March, so ranges need checking
    // beforehand.
    for (const char* text : {"", "2016-02-29", "2016-02-29 01:02:0", "<html><body>Welcome to the hotel",
                             "2015-02-29 01:02:03", "2016-13-01 01:02:03", "2016-02-29 24:00:00", "2016-02-29 01:60:00",
                             "1111111111111111111", "0001-01-01 00:00:00"})
        EXPECT_EQ(JovConvertServerTime(text), kJovInvalidTime) << text;
    EXPECT_EQ(JovConvertServerTime(nullptr), kJovInvalidTime);
}

} // namespace
