// The colours that labels are tinted with.
#pragma once

#include "platform/engine/Color.h"

inline constexpr engine::Color kTextGold{255, 215, 0};
inline constexpr engine::Color kTextYellow{255, 255, 0};
inline constexpr engine::Color kTextOrange{255, 127, 0};
inline constexpr engine::Color kTextRed{255, 0, 0};
inline constexpr engine::Color kTextGrey{128, 128, 128};
