#include "platform/engine/Image.h"

#include "platform/engine/ImageCodecs.h"

namespace engine {

std::optional<ImageInfo> Image::inspect(std::span<const uint8_t> encoded) {
    const std::optional<ImageInfo> png = inspectPng(encoded);
    return png ? png : inspectJpeg(encoded);
}

std::optional<Image> Image::decode(std::span<const uint8_t> encoded) {
    const std::optional<ImageInfo> info = inspect(encoded);
    if (!info)
        return std::nullopt;
    Image image{info->width, info->height, Bytes(size_t(info->width) * info->height * 4)};
    if (!(info->format == ImageFormat::Png ? decodePng : decodeJpeg)(encoded, image))
        return std::nullopt;
    return image;
}

bool Image::save(const std::string& path, ImageFormat format) const {
    return (format == ImageFormat::Png ? savePng : saveJpeg)(*this, path);
}

} // namespace engine
