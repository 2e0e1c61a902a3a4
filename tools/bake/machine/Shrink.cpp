/*
 * Makes a picture smaller so that enlarging it again with linear filtering comes as close as
 * possible to the original. ForScale fits the rows, turns the picture, fits the columns by the
 * same code and turns it back. A light sharpening follows.
 */
#include "tools/bake/machine/Shrink.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bake {
namespace {

constexpr int kChannels = 4;
constexpr double kCrispness = 0.3; // on top of the closest fit, as the eye prefers edges a little too hard

struct SPlane {
    int width, height;
    std::vector<float> values; // kChannels for each pixel

    // The values start at zero, which FitRows needs because AddRow only ever adds.
    SPlane(int wide, int high) : width(wide), height(high), values(size_t(wide) * high * kChannels) {}
    float* At(int x, int y) { return &values[(size_t(y) * width + x) * kChannels]; }
};

// Both planes must be equally wide. They may be the same plane, as long as the rows differ.
void AddRow(SPlane& to, int toRow, SPlane& from, int fromRow, float weight) {
    float* out = to.At(0, toRow);
    const float* in = from.At(0, fromRow);
    for (int i = 0; i < to.width * kChannels; ++i)
        out[i] += in[i] * weight;
}

// A least-squares fit. Each row on the screen blends two neighbouring texels, so its equations are tridiagonal.
SPlane FitRows(SPlane source, int rows) {
    // Needs at least two rows, and enough source rows to give each of them weight, since own is
    // divided by.
    SPlane sums(source.width, rows), fit(source.width, rows);
    std::vector<float> own(rows), shared(rows);
    for (int y = 0; y < source.height; ++y) {
        // Shrinking 4 rows to 2 puts source row 1 at 1.5 * 2 / 4 - 0.5 = 0.25, so it counts 0.75
        // towards row 0 and 0.25 towards row 1.
        const float place = std::clamp((y + 0.5f) * rows / source.height - 0.5f, 0.0f, rows - 1.0f);
        const int upper = std::min(int(place), rows - 2);
        const float down = place - upper, up = 1 - down;
        AddRow(sums, upper, source, y, up);
        AddRow(sums, upper + 1, source, y, down);
        own[upper] += up * up;
        own[upper + 1] += down * down;
        shared[upper] += up * down;
    }
    // Goes down, removing from each row its tie to the one above.
    for (int y = 1; y < rows; ++y) {
        const float share = shared[y - 1] / own[y - 1];
        own[y] -= share * shared[y - 1];
        AddRow(sums, y, sums, y - 1, -share);
    }
    // Goes up, as each row needs the finished one below it.
    for (int y = rows; y-- > 0;) {
        AddRow(fit, y, sums, y, 1 / own[y]);
        if (y + 1 < rows)
            AddRow(fit, y, fit, y + 1, -shared[y] / own[y]);
    }
    return fit;
}

SPlane Transposed(SPlane plane) {
    SPlane turned(plane.height, plane.width);
    for (int y = 0; y < plane.height; ++y)
        for (int x = 0; x < plane.width; ++x)
            std::copy_n(plane.At(x, y), kChannels, turned.At(y, x));
    return turned;
}

SPlane ToPlane(const CCanvas& picture) {
    SPlane plane(picture.Width(), picture.Height());
    float* out = plane.values.data();
    for (const uint32_t pixel : picture.Pixels())
        for (int channel = 0; channel < kChannels; ++channel)
            *out++ = float(pixel >> 8 * channel & 255);
    return plane;
}

CCanvas ToCanvas(const SPlane& plane) {
    CCanvas picture(plane.width, plane.height);
    const float* in = plane.values.data();
    for (uint32_t& pixel : picture.Pixels()) {
        const int alpha = std::clamp(int(std::lround(in[3])), 0, 255);
        pixel = uint32_t(alpha) << 24;
        // The fit can overshoot. Colours are premultiplied, so they are held to alpha and not to
        // 255.
        for (int channel = 0; channel < 3; ++channel)
            pixel |= std::clamp(int(std::lround(in[channel])), 0, alpha) << 8 * channel;
        in += kChannels;
    }
    return picture;
}

} // namespace

CCanvas ForScale(CCanvas picture, double scale) {
    if (scale == 1)
        return picture;
    // At a scale of 1.5, 300 pixels become 200.
    const int width = int(std::lround(picture.Width() / scale)), height = int(std::lround(picture.Height() / scale));
    if (scale < 1)
        return picture.Resized(width, height);
    CCanvas small = ToCanvas(Transposed(FitRows(Transposed(FitRows(ToPlane(picture), height)), width)));
    small.Sharpen(kCrispness);
    return small;
}

} // namespace bake
