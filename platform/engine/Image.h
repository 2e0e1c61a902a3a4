// Pictures in memory, and their PNG and JPEG forms.
#pragma once

#include "platform/engine/Files.h"

namespace engine {

enum class ImageFormat { Png, Jpeg };

struct ImageInfo {
    ImageFormat format;
    int width;
    int height;
    bool opaque;
};

struct Image {
    // Larger pictures are refused: some come from the network.
    static constexpr int kMaxSide = 4096;

    int width = 0;
    int height = 0;

    // Red, green, blue and straight alpha, top row first.
    Bytes pixels;

    // Checks that `encoded` is a whole picture, at a small part of the cost of decoding it.
    static std::optional<ImageInfo> inspect(std::span<const uint8_t> encoded);

    // All clear.
    static Image blank(int width, int height) { return {width, height, Bytes(size_t(width) * height * 4)}; }

    // Decodes a picture of this image's size. False for one that is damaged or of another size.
    bool fillFrom(std::span<const uint8_t> encoded);

    bool save(const std::string& path, ImageFormat format) const;
};

} // namespace engine
