/*
 * Checks the text helpers for grouping digits, percent encoding, copying, hashing and formatting.
 * Some write into a buffer of the caller, others return allocated memory that the caller must
 * free.
 */
#include "framework/core/JovString.h"

#include <gtest/gtest.h>

namespace {

// Takes ownership: the text is copied before the memory is freed.
std::string Take(char* allocated) {
    std::string text = allocated;
    std::free(allocated);
    return text;
}

TEST(Strings, CommasGroupTheIntegerPartAlsoInPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"123", "123"},
        {"1234", "1,234"},
        {"123456", "123,456"},
        {"1234567.8901", "1,234,567.8901"},
        {".5678", ".5678"},
        {"-123", "-,123"},
    };
    for (const auto& [plain, grouped] : cases) {
        char text[kJovValueTextSize];
        EXPECT_STREQ(JovStrFormatWithCommas(plain, text), grouped);
        JovStrCopy(text, plain);
        // Source and target are the same buffer here, so it needs room for the commas too.
        EXPECT_STREQ(JovStrFormatWithCommas(text, text), grouped);
    }
    EXPECT_EQ(JovStrFormatValueWithCommas(5, true), "0.05");
    EXPECT_EQ(JovStrFormatValueWithCommas(UINT64_MAX, true), "184,467,440,737,095,516.15");
    EXPECT_EQ(JovStrFormatValueWithCommas(UINT64_MAX, false), "18,446,744,073,709,551,615");
}

TEST(Strings, PercentEncoding) {
    // Delimiters of a URL stay as they are, but # and bytes outside ASCII are encoded; url_encode
    // also encodes the slash.
    EXPECT_EQ(Take(JovUrlEncode("a b/c?d=e&f#\xC3\xA9")), "a%20b/c?d=e&f%23%c3%a9");
    EXPECT_EQ(Take(url_encode("a b+/", true)), "a+b%2b%2f");
    EXPECT_EQ(Take(url_encode("a b", false)), "a%20b");
    EXPECT_EQ(Take(url_decode("a+b%2F%2b")), "a b/+");
    EXPECT_EQ(Take(url_decode("a%")), "a");
    EXPECT_EQ(Take(url_decode("a%4")), "a4");
}

TEST(Strings, SmallUtilities) {
    char text[4];
    EXPECT_TRUE(JovStrCopy(text, "aBc"));
    EXPECT_STREQ(JovStrupr(JovStrRev(text)), "CBA");
    // A copy that does not fit reports failure but still leaves a terminated beginning.
    EXPECT_FALSE(JovStrCopy(text, "abcd"));
    EXPECT_STREQ(text, "abc");
    EXPECT_EQ(JovStrrchr("abc", '\0'), nullptr);
    // The byte 0xFF must count as 255, not as a negative char.
    EXPECT_EQ(JovStrHash("a\xFF"), (5381u * 33 + 'a') * 33 + 255);
    EXPECT_EQ(JovFormat("%2000d", 1).size(), 2000u);
}

} // namespace
