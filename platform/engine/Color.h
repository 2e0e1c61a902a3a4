// Colours, eight bits a channel.
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr uint8_t kOpaque = 255;

// A colour with its opacity.
struct Tint {
    Color color;
    uint8_t opacity = kOpaque;
};

} // namespace engine
