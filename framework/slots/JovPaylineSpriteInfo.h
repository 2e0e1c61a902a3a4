// One pay line as it is drawn, in design coordinates.
#pragma once

#include <cstdint>

struct sJovPaylineSpriteInfo {
    static constexpr int kMaxPoints = 8;

    int pointCount = 0;
    float width = 0;
    std::uint8_t red = 0, green = 0, blue = 0;
    struct {
        float x, y;
    } points[kMaxPoints] = {};
};
