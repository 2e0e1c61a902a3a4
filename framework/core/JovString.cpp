/*
 * Formats, copies, converts and encodes text for the rest of the framework. The encoders build a
 * std::string first and return a copy made by JovStrDup, which the caller must release with free.
 * Others, such as JovStrRev and JovStrlwr, change the caller's buffer and return it. JovStrCopy is
 * the bounded copy: it ends its output with a zero and tells whether the whole text fitted.
 */
#include "framework/core/JovString.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace {

// Unlike isalnum, the same in every locale.
bool IsLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char* MapCharacters(char* text, int (*map)(int)) {
    // The cast to unsigned char is needed because tolower and toupper are undefined for negative
    // values other than EOF, and a plain char may be negative.
    for (char* c = text; *c; ++c)
        *c = static_cast<char>(map(static_cast<unsigned char>(*c)));
    return text;
}

} // namespace

std::string JovFormat(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // The first pass only measures. It uses up the argument list, so va_start is called again for
    // the second.
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    // A negative length reports a formatting error and gives an empty text.
    std::string text(static_cast<size_t>(std::max(length, 0)), '\0');
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

bool JovStrCopy(std::span<char> out, std::string_view text) {
    if (out.empty())
        return false;
    // One place is kept for the closing zero: a buffer of 4 takes "abc" whole, but cuts "abcd" to
    // "abc" and answers false.
    const size_t length = std::min(text.size(), out.size() - 1);
    // memmove allows the text to overlap the buffer, and an empty view, whose pointer may be null,
    // is not passed to it.
    if (length > 0)
        std::memmove(out.data(), text.data(), length);
    out[length] = '\0';
    return length == text.size();
}

char* JovStrDup(const char* text) {
    return text ? strdup(text) : nullptr;
}

int JovStrCaseCmp(const char* a, const char* b) {
    return strcasecmp(a, b);
}

const char* JovStrrchr(const char* text, int character) {
    // strrchr would find the closing zero; here a search for it answers null.
    return character == '\0' ? nullptr : std::strrchr(text, character);
}

char* JovStrRev(char* text) {
    std::reverse(text, text + std::strlen(text));
    return text;
}

char* JovStrlwr(char* text) {
    return MapCharacters(text, ::tolower);
}

char* JovStrupr(char* text) {
    return MapCharacters(text, ::toupper);
}

uint64_t JovStrHash(const char* text) {
    uint64_t hash = 5381;
    // "a" gives 5381 * 33 + 97 = 177670. The cast keeps the hash equal whether char is signed or
    // not, and overflow wraps modulo 2^64.
    for (const char c : std::string_view(text))
        hash = hash * 33 + static_cast<unsigned char>(c);
    return hash;
}

// Works from the end, so that the text can grow in place.
char* JovStrFormatWithCommas(const char* source, char* out) {
    const size_t digits = std::strcspn(source, ".");
    // "1234567.89" has 7 digits and needs 6 / 3 = 2 commas. Without the test for 0, digits - 1
    // would wrap round to a huge number.
    const size_t commas = digits == 0 ? 0 : (digits - 1) / 3;
    char* write = out + digits + commas;
    // The tail, ".89" with its closing zero, moves first, since the digits written next may cover
    // its old place when `source` and `out` are the same buffer.
    std::memmove(write, source + digits, std::strlen(source + digits) + 1);
    for (size_t written = 0; written < digits; ++written) {
        if (written > 0 && written % 3 == 0)
            *--write = ',';
        *--write = source[digits - 1 - written];
    }
    return out;
}

char* JovStrFormatValueWithCommas(char* out, unsigned long long value, bool cents) {
    char plain[kJovValueTextSize];
    // With cents, 123456 becomes "1234.56" and then "1,234.56"; 5 becomes "0.05", because %02d
    // keeps the leading zero.
    if (cents)
        std::snprintf(plain, sizeof plain, "%llu.%02d", value / 100, static_cast<int>(value % 100));
    else
        std::snprintf(plain, sizeof plain, "%llu", value);
    return JovStrFormatWithCommas(plain, out);
}

std::string JovStrFormatValueWithCommas(unsigned long long value, bool cents) {
    char text[kJovValueTextSize];
    return JovStrFormatValueWithCommas(text, value, cents);
}

std::string JovPercentEncode(std::string_view text, std::string_view kept) {
    std::string encoded;
    for (const char c : text) {
        if (IsLetterOrDigit(c) || kept.find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded += {'%', to_hex(static_cast<char>(c >> 4)), to_hex(c)};
    }
    return encoded;
}

char* JovUrlEncode(const char* text) {
    // Keeps the characters that give an address its structure. '%' is not among them, so text that
    // is already encoded is encoded again.
    return JovStrDup(JovPercentEncode(text, "_~:=?'&,-./").c_str());
}

char* url_encode(const char* text, bool spaceAsPlus) {
    std::string encoded = JovPercentEncode(text, spaceAsPlus ? "_~.- " : "_~.-");
    // Spaces are left only when spaceAsPlus kept them. A '+' in the text has already become "%2b",
    // so the two cannot be confused.
    std::ranges::replace(encoded, ' ', '+');
    return JovStrDup(encoded.c_str());
}

char* url_decode(const char* text) {
    std::string decoded;
    for (const char* c = text; *c; ++c) {
        if (*c != '%') {
            decoded += *c == '+' ? ' ' : *c;
        } else if (c[1] && c[2]) {
            // "%41" gives 4 << 4 | 1 = 65, the letter 'A'. A '%' with fewer than two characters
            // after it is dropped and what follows is kept, so "5%4" becomes "54".
            decoded += static_cast<char>(from_hex(c[1]) << 4 | from_hex(c[2]));
            c += 2;
        }
    }
    return JovStrDup(decoded.c_str());
}

char to_hex(char nibble) {
    return "0123456789abcdef"[nibble & 15];
}

// Takes either case: 'F' becomes 'f' - 'a' + 10 = 15. The digit is not checked, so other
// characters give meaningless values.
char from_hex(char digit) {
    const auto c = static_cast<unsigned char>(digit);
    return static_cast<char>(std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10);
}
