// Formatting, C-string utilities and percent-encoding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Has the compiler check the arguments against the format, which is parameter number `index` (`this` counts).
#define JOV_PRINTF(index) [[gnu::format(printf, index, index + 1)]]

JOV_PRINTF(1) std::string JovFormat(const char* format, ...);

// Copies as much of the text as fits and ends it. False when it had to be cut.
bool JovStrCopy(std::span<char> out, std::string_view text);

// A copy for the caller to free(); null for null.
char* JovStrDup(const char* text);
int JovStrCaseCmp(const char* a, const char* b);
// Never finds the terminator.
const char* JovStrrchr(const char* text, int character);
char* JovStrRev(char* text);
char* JovStrlwr(char* text);
char* JovStrupr(char* text);
uint64_t JovStrHash(const char* text);

// Room for any 64-bit value with its commas and cents.
inline constexpr size_t kJovValueTextSize = 32;

// "1234567.89" becomes "1,234,567.89". `out` may be `source`. Both answer `out`, and neither allocates.
char* JovStrFormatWithCommas(const char* source, char* out);
// With `cents` the value counts hundredths: 1234567 becomes "12,345.67".
char* JovStrFormatValueWithCommas(char* out, unsigned long long value, bool cents);
std::string JovStrFormatValueWithCommas(unsigned long long value, bool cents);

// Percent-encodes every byte but letters, digits and the characters of `kept`. The default suits a query's value.
std::string JovPercentEncode(std::string_view text, std::string_view kept = "_~.-");

// Each answers a new text for the caller to free(). JovUrlEncode leaves an address's own punctuation alone.
char* JovUrlEncode(const char* text);
char* url_encode(const char* text, bool spaceAsPlus);
char* url_decode(const char* text);
char to_hex(char nibble);
char from_hex(char digit);
