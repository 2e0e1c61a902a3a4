// Amounts of play money as text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr std::uint64_t kHundredths = 100; // to a coin, and to a point of experience

// Room for any amount, with its sign, commas and terminator.
inline constexpr std::size_t kCreditsTextSize = 32;

// Writes hundredths as "$1,234.56", with or without the dollar sign and the commas, and answers the buffer.
char* FormatCreditsString(std::uint64_t amount, char* buffer, bool dollar, bool grouping);

std::string FormatCredits(std::uint64_t amount, bool dollar = true, bool grouping = true);
