// The two file formats behind `Image`.
#pragma once

#include "platform/engine/Image.h"

namespace engine {

// Compares the codecs' unsigned sizes before they are narrowed to int. 4096 by 4096 passes; a side
// of 0 or 4097 fails.
constexpr bool isAcceptableImageSize(unsigned width, unsigned height) {
    return width > 0 && height > 0 && width <= Image::kMaxSide && height <= Image::kMaxSide;
}

std::optional<ImageInfo> inspectPng(std::span<const uint8_t> encoded);
// Expects `image` to have the encoded size already, with four bytes allocated for each pixel.
bool decodePng(std::span<const uint8_t> encoded, Image& image);
bool savePng(const Image& image, const std::string& path);

std::optional<ImageInfo> inspectJpeg(std::span<const uint8_t> encoded);
bool decodeJpeg(std::span<const uint8_t> encoded, Image& image);
bool saveJpeg(const Image& image, const std::string& path);

} // namespace engine
