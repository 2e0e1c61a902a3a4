/*
 * Checks, decodes and writes PNG data through libpng's simplified interface. Inspection verifies
 * the checksum of each chunk up to the closing one before libpng reads the header, so damage is
 * found without inflating pixels. PngImage releases the library's state however an operation ends.
 */
#include "platform/engine/ImageCodecs.h"

#include <png.h>
#include <zlib.h>

#include <cstring>

namespace engine {

namespace {

constexpr size_t kSignatureSize = 8;

// Whether the chunks run unharmed to the closing one.
bool hasWholeChunks(std::span<const uint8_t> chunks) {
    constexpr size_t kFraming = 12; // length, type, checksum
    while (chunks.size() >= kFraming) {
        const size_t length = png_get_uint_32(chunks.data());
        // Written as a subtraction because adding 12 to a huge length could wrap in a 32-bit
        // size_t. The loop condition keeps the difference from going below zero.
        if (length > chunks.size() - kFraming)
            return false;
        const uint8_t* type = chunks.data() + 4;
        // The checksum covers type and data but not the length field, and is stored right after
        // them.
        if (crc32_z(0, type, 4 + length) != png_get_uint_32(type + 4 + length))
            return false;
        if (std::memcmp(type, "IEND", 4) == 0)
            return true;
        chunks = chunks.subspan(kFraming + length);
    }
    return false;
}

struct PngImage : png_image {
    // The library refuses a structure whose version isn't set.
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    PngImage(const PngImage&) = delete;
    // Needed after inspection, which opens a picture and never finishes reading it.
    ~PngImage() { png_image_free(this); }

    bool open(std::span<const uint8_t> encoded) {
        return png_image_begin_read_from_memory(this, encoded.data(), encoded.size()) != 0;
    }
};

} // namespace

std::optional<ImageInfo> inspectPng(std::span<const uint8_t> encoded) {
    if (encoded.size() < kSignatureSize || png_sig_cmp(encoded.data(), 0, kSignatureSize) != 0 ||
        !hasWholeChunks(encoded.subspan(kSignatureSize)))
        return std::nullopt;
    PngImage png;
    if (!png.open(encoded) || !isAcceptableImageSize(png.width, png.height))
        return std::nullopt;
    return ImageInfo{ImageFormat::Png, int(png.width), int(png.height), !(png.format & PNG_FORMAT_FLAG_ALPHA)};
}

bool decodePng(std::span<const uint8_t> encoded, Image& image) {
    PngImage png;
    if (!png.open(encoded))
        return false;
    // Set after opening, which fills `format` with the file's own.
    png.format = PNG_FORMAT_RGBA;
    // A stride of 0 means tightly packed rows, top first, as `pixels` holds them.
    return png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) != 0;
}

bool savePng(const Image& image, const std::string& path) {
    PngImage png;
    png.width = image.width;
    png.height = image.height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    return png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr) != 0;
}

} // namespace engine
