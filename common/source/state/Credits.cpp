/*
 * Turns hundredths into text by whole-number arithmetic, so large amounts are not rounded.
 */
#include "state/Credits.h"

#include <cinttypes>
#include <cstdio>

#include "framework/core/JovString.h"

// The buffer needs kCreditsTextSize characters. Without grouping, 123405 becomes 1234 and 5, and
// "%02" pads the 5 to give "1234.05".
char* FormatCreditsString(std::uint64_t amount, char* buffer, bool dollar, bool grouping) {
    char* number = buffer;
    if (dollar)
        *number++ = '$';
    if (grouping)
        JovStrFormatValueWithCommas(number, amount, true);
    else
        std::snprintf(number, kCreditsTextSize - 1, "%" PRIu64 ".%02" PRIu64, amount / kHundredths,
                      amount % kHundredths);
    return buffer;
}

std::string FormatCredits(std::uint64_t amount, bool dollar, bool grouping) {
    char buffer[kCreditsTextSize];
    return FormatCreditsString(amount, buffer, dollar, grouping);
}
