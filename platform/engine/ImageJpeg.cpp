/*
 * Checks, decodes and writes JPEG data through libjpeg, with pixels as four-byte RGBA rows. Each
 * operation keeps its codec in a Guarded, which turns the library's fatal errors into false and
 * destroys the codec on success and failure alike. Inspection reads only the header and looks for
 * the closing marker, so it decodes no pixels.
 */
#include "platform/engine/ImageCodecs.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace engine {

namespace {

constexpr int kQuality = 90;

// The library reports a failure by calling back and expects no return: it lands at `escape`.
template <class Codec>
struct Guarded {
    // Zeroed, so that jpeg_destroy finds nothing to release when the codec was never created, as
    // when inspectJpeg misses the closing marker.
    Codec codec{};
    jpeg_error_mgr errors{};
    std::jmp_buf escape{};

    Guarded() {
        // Set before the codec is created, since creation itself may report an error.
        codec.err = jpeg_std_error(&errors);
        codec.client_data = &escape;
        errors.error_exit = [](j_common_ptr c) { std::longjmp(*static_cast<std::jmp_buf*>(c->client_data), 1); };
        // Keeps warnings off stderr; they are still counted in num_warnings.
        errors.output_message = [](j_common_ptr) {};
    }
    // The codec points into this very object, so a copy would refer to the wrong error state.
    Guarded(const Guarded&) = delete;
    ~Guarded() { jpeg_destroy(reinterpret_cast<j_common_ptr>(&codec)); }

    // `work` must own nothing that needs destroying.
    template <class Work>
    bool run(Work work) {
        // setjmp returns 0 at first and 1 when error_exit jumps back. The jump skips destructors
        // and needs this call still active, so the library's fallible calls belong inside `work`.
        if (setjmp(escape) != 0)
            return false;
        work(codec);
        // The library carries on over corrupt data with a mere warning; here that counts as
        // failure.
        return errors.num_warnings == 0;
    }
};

void readHeader(jpeg_decompress_struct& jpeg, std::span<const uint8_t> encoded) {
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, encoded.data(), encoded.size());
    jpeg_read_header(&jpeg, TRUE);
}

// Data cut short has usually lost its end marker. Searching the last 64 bytes for the two-byte
// marker allows up to 62 bytes after it.
bool endsWithClosingMarker(std::span<const uint8_t> encoded) {
    constexpr size_t kPaddingAllowed = 64;
    constexpr uint8_t kMarker[] = {0xFF, JPEG_EOI};
    const auto tail = encoded.last(std::min(encoded.size(), kPaddingAllowed));
    return std::search(tail.begin(), tail.end(), std::begin(kMarker), std::end(kMarker)) != tail.end();
}

// The library's row type isn't const, though saving only reads through it. At a width of 100, row
// 3 starts at byte 1200.
JSAMPROW rowOf(const Image& image, size_t row) {
    return const_cast<uint8_t*>(image.pixels.data()) + row * image.width * 4;
}

} // namespace

std::optional<ImageInfo> inspectJpeg(std::span<const uint8_t> encoded) {
    Guarded<jpeg_decompress_struct> reader;
    if (!endsWithClosingMarker(encoded) || !reader.run([&](auto& jpeg) { readHeader(jpeg, encoded); }) ||
        !isAcceptableImageSize(reader.codec.image_width, reader.codec.image_height))
        return std::nullopt;
    return ImageInfo{ImageFormat::Jpeg, int(reader.codec.image_width), int(reader.codec.image_height), true};
}

bool decodeJpeg(std::span<const uint8_t> encoded, Image& image) {
    return Guarded<jpeg_decompress_struct>().run([&](jpeg_decompress_struct& jpeg) {
        readHeader(jpeg, encoded);
        // Has to follow the header, which sets a default, and precede the start of decoding. The
        // library fills alpha with 255.
        jpeg.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&jpeg);
        while (jpeg.output_scanline < jpeg.output_height) {
            JSAMPROW row = rowOf(image, jpeg.output_scanline);
            jpeg_read_scanlines(&jpeg, &row, 1);
        }
        jpeg_finish_decompress(&jpeg);
    });
}

bool saveJpeg(const Image& image, const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = Guarded<jpeg_compress_struct>().run([&](jpeg_compress_struct& jpeg) {
        jpeg_create_compress(&jpeg);
        jpeg_stdio_dest(&jpeg, file);
        jpeg.image_width = image.width;
        jpeg.image_height = image.height;
        jpeg.input_components = 4;
        jpeg.in_color_space = JCS_EXT_RGBA;
        // Derives its defaults from in_color_space, so that is set first; the quality then
        // replaces the default one.
        jpeg_set_defaults(&jpeg);
        jpeg_set_quality(&jpeg, kQuality, TRUE);
        jpeg_start_compress(&jpeg, TRUE);
        while (jpeg.next_scanline < jpeg.image_height) {
            JSAMPROW row = rowOf(image, jpeg.next_scanline);
            jpeg_write_scanlines(&jpeg, &row, 1);
        }
        jpeg_finish_compress(&jpeg);
    });
    // Closing flushes the last bytes, so a full disk may show only now. It stands first so that
    // the file is closed even when encoding failed.
    return std::fclose(file) == 0 && written;
}

} // namespace engine
