/*
 * Hands pictures to the PNG or JPEG codec, chosen by content when reading and by the requested
 * format when saving.
 */
#include "platform/engine/Image.h"

#include "platform/engine/ImageCodecs.h"

namespace engine {

std::optional<ImageInfo> Image::inspect(std::span<const uint8_t> encoded) {
    const std::optional<ImageInfo> png = inspectPng(encoded);
    return png ? png : inspectJpeg(encoded);
}

bool Image::fillFrom(std::span<const uint8_t> encoded) {
    const std::optional<ImageInfo> info = inspect(encoded);
    // The decoders write rows of the encoded size into `pixels`, so a mismatch must stop here.
    return info && info->width == width && info->height == height &&
           (info->format == ImageFormat::Png ? decodePng : decodeJpeg)(encoded, *this);
}

bool Image::save(const std::string& path, ImageFormat format) const {
    return (format == ImageFormat::Png ? savePng : saveJpeg)(*this, path);
}

} // namespace engine
