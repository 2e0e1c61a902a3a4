/*
 * Turns painted canvases into the bytes of image files and sheets, all in memory and without
 * touching the disk. A single picture is encoded as PNG or JPEG by the ending of its name. A sheet
 * takes a longer path: each frame is trimmed to its ink, the trimmed boxes are packed in rows, the
 * frames are drawn into one texture, and a property list records where each went. The lists of
 * inks and places run parallel to the frames, so an index means the same frame in all three.
 */
#include "tools/bake/core/Encode.h"

#include "tools/bake/paint/Error.h"

#include <cstdio>
#include <sstream>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

namespace bake {
namespace {

constexpr int kJpegQuality = 92;
constexpr double kGutter = 2; // keeps filtering from reaching into a neighbour
constexpr double kLargestTexture = 4096;

// Undoes premultiplied alpha, which PNG does not use, with a 16-bit fixed-point factor instead of
// a division per channel. With alpha 128 and a channel of 64, the factor is 130560 and the result
// (64 * 130560 + 32768) >> 16 = 128.
uint32_t Straight(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    // Alpha 0 must leave here, or the next division would be by zero. Opaque pixels need no
    // change.
    if (alpha == 0 || alpha == 255)
        return alpha ? pixel : 0;
    const uint32_t factor = (255 << 16) / alpha;
    const auto channel = [&](int shift) {
        // Adding 32768 rounds to nearest. Even alpha 1 with a channel of 255 stays within 32 bits,
        // and the minimum catches channels that are larger than their alpha.
        return std::min(255u, ((pixel >> shift & 255) * factor + 32768) >> 16) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// libpng hands over its output piece by piece, and the callback appends each piece to the string
// that was registered as its io pointer.
Bytes EncodePng(const CCanvas& picture) {
    Bytes bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto append = [](png_structp writer, png_bytep data, size_t size) {
        static_cast<Bytes*>(png_get_io_ptr(writer))->append(reinterpret_cast<char*>(data), size);
    };
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    png_set_IHDR(png, info, picture.Width(), picture.Height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, 0, PNG_FILTER_UP);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_write_info(png, info);
    // The rows hold 32-bit pixels with blue in the lowest byte, so libpng has to swap red and
    // blue. Such transformations are set after the header and before the first row.
    png_set_bgr(png);

    std::vector<uint32_t> row(picture.Width());
    for (int y = 0; y < picture.Height(); ++y) {
        std::ranges::transform(picture.Pixels().subspan(y * row.size(), row.size()), row.begin(), Straight);
        png_write_row(png, reinterpret_cast<png_bytep>(row.data()));
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// JPEG has no alpha: the fourth byte of each pixel is ignored, so premultiplied colours come out
// as if they lay on black.
Bytes EncodeJpeg(const CCanvas& picture) {
    jpeg_compress_struct jpeg;
    jpeg_error_mgr errors;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // The library allocates the buffer and may replace it as it grows. The pointer and size are
    // final only after jpeg_finish_compress, and the caller has to free the buffer.
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = picture.Width();
    jpeg.image_height = picture.Height();
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_EXT_BGRX;
    // The defaults depend on the input colour space, so that is set before, while quality and
    // sampling come after, or they would be overwritten.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, true);
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1; // coloured lettering stays crisp
    jpeg_start_compress(&jpeg, true);
    for (size_t y = 0; y < jpeg.image_height; ++y) {
        // The library's signature wants a mutable row, though compressing only reads it.
        auto row = reinterpret_cast<JSAMPROW>(const_cast<uint32_t*>(&picture.Pixels()[y * jpeg.image_width]));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    Bytes bytes(reinterpret_cast<char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

// The margins go in pairs, so that the offset of what is left is a whole number of pixels.
SRect Trimmed(const CCanvas& picture) {
    // A frame without ink still needs a place in the sheet, so it gets a box of one pixel.
    SRect ink = picture.InkBox();
    if (ink.w == 0)
        ink = {0, 0, 1, 1};
    // Widens the ink by one pixel if the two margins add up to an odd number. In a picture 10
    // wide, ink at 3 of length 5 becomes 2 and 6, so its centre moves from 5.5 to 5 and the offset
    // from 0.5 to 0.
    const auto even = [](double& start, double& length, int whole) {
        if (int(whole - length) % 2 == 0)
            return;
        // At the left or top edge there is no room before the ink, so the extra pixel is taken
        // from the far side, where an odd sum leaves at least one.
        start -= start > 0;
        ++length;
    };
    even(ink.x, ink.w, picture.Width());
    even(ink.y, ink.h, picture.Height());
    return ink;
}

// The offset runs from the centre of the whole frame to the centre of its ink, with y turned to
// point up. Writing 0 - y rather than -y keeps a zero from being printed as "-0".
void DescribeFrame(std::ostream& out, const SFrame& frame, SRect ink, SRect place) {
    const SPoint offset = ink.Centre() - frame.picture.Box().Centre();
    out << "    <key>" << frame.name << "</key>\n    <dict>\n"
        << "      <key>frame</key><string>{{" << place.x << ',' << place.y << "},{" << place.w << ',' << place.h
        << "}}</string>\n"
        << "      <key>offset</key><string>{" << offset.x << ',' << 0 - offset.y << "}</string>\n"
        << "      <key>sourceSize</key><string>{" << frame.picture.Width() << ',' << frame.picture.Height()
        << "}</string>\n    </dict>\n";
}

} // namespace

Bytes EncodePicture(const CCanvas& picture, std::string_view name) {
    if (!name.ends_with(".png") && !name.ends_with(".jpg"))
        throw CBakeError("a picture's name must end in .png or .jpg");
    return name.ends_with(".png") ? EncodePng(picture) : EncodeJpeg(picture);
}

// Keeps the order and sizes of the boxes and overwrites only their positions. Two boxes of 100 x
// 50 give a limit of about 128.7, so the second does not fit beside the first and goes to (2, 54);
// the size returned is 104 x 106.
SPoint PackRows(std::vector<SRect>& boxes) {
    double area = 0, widest = 0;
    for (const SRect& box : boxes) {
        area += (box.w + kGutter) * (box.h + kGutter);
        widest = std::max(widest, box.w + 2 * kGutter);
    }
    // Aims at a roughly square texture with a quarter to spare for ragged row ends, but never
    // narrower than the widest box with its gutters.
    const double limit = std::min(kLargestTexture, std::max(widest, std::sqrt(area) * 1.25));
    SPoint pen{kGutter, kGutter}, size{1, 1};
    for (SRect& box : boxes) {
        // size.y already includes the gutter under the tallest box so far, so a new row can start
        // right there.
        if (pen.x + box.w + kGutter > limit)
            pen = {kGutter, size.y};
        box = {pen.x, pen.y, box.w, box.h};
        pen.x += box.w + kGutter;
        size = {std::max(size.x, pen.x), std::max(size.y, box.Bottom() + kGutter)};
    }
    if (std::max(size.x, size.y) > kLargestTexture)
        throw CBakeError("the frames do not fit a texture of 4096 x 4096");
    return size;
}

SSheetFiles EncodeSheet(const std::vector<SFrame>& frames, std::string_view textureName) {
    std::vector<SRect> inks;
    inks.reserve(frames.size());
    for (const SFrame& frame : frames)
        inks.push_back(Trimmed(frame.picture));
    // PackRows moves the copies, while the inks still tell where each box lies within its own
    // frame.
    std::vector<SRect> places = inks;
    const SPoint size = PackRows(places);

    CCanvas texture(int(size.x), int(size.y));
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  "
           "<dict>\n";
    for (size_t i = 0; i < frames.size(); ++i) {
        // Shifts the whole frame so that its ink lands on its place: ink at (10, 20) with a place
        // at (2, 2) draws the frame at (-8, -18). What sticks out is transparent and leaves the
        // neighbours as they are.
        texture.Draw(frames[i].picture, places[i].At(0, 0) - inks[i].At(0, 0));
        DescribeFrame(out, frames[i], inks[i], places[i]);
    }
    out << "  </dict>\n  <key>metadata</key>\n  <dict>\n    <key>textureFileName</key><string>" << textureName
        << "</string>\n  </dict>\n</dict>\n</plist>\n";
    return {out.str(), EncodePng(texture)};
}

} // namespace bake
