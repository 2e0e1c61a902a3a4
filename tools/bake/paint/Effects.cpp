// The soft effects of CCanvas. All of them blur a mask of one byte a pixel and then paint through it.
#include "tools/bake/paint/Canvas.h"

#include <vector>

namespace bake {
namespace {

// Coverage over a rectangle of a canvas's pixels.
struct SMask {
    // The width doubles as the row stride, which Cairo wants in multiples of four: 13 becomes 16.
    // At least one pixel is kept, so a shape wholly off the canvas still gets a valid surface.
    SMask(int left, int top, int wide, int high)
        : x(left), y(top), width((std::max(wide, 1) + 3) & ~3), height(std::max(high, 1)),
          bytes(size_t(width) * height) {}

    // The surface draws straight into `bytes` without owning them: the mask must outlive it, and
    // the caller destroys it.
    cairo_surface_t* NewSurface() {
        return cairo_image_surface_create_for_data(bytes.data(), CAIRO_FORMAT_A8, width, height, width);
    }

    // `bytes` must stay declared last, as its size is computed from the width and height
    // initialised before it.
    int x, y, width, height;
    std::vector<uint8_t> bytes;
};

// Averages every column over a window that slides down it, a whole row at a time.
void BlurColumns(std::vector<uint8_t>& bytes, int width, int height, int reach) {
    const std::vector<uint8_t> source = bytes;
    // Rows beyond the top and bottom repeat the edge row, so a blur does not fade at the border.
    const auto row = [&](int y) { return &source[size_t(std::clamp(y, 0, height - 1)) * width]; };
    // A 16-bit fixed-point reciprocal that spares a division per pixel. For a reach of 1 it is
    // 21845, and three full bytes, 765, come back as 255.
    const uint32_t share = 65536 / (2 * reach + 1);
    std::vector<uint32_t> sums(width);
    for (int y = -reach; y <= reach; ++y)
        for (int x = 0; x < width; ++x)
            sums[x] += row(y)[x];
    for (int y = 0; y < height; ++y) {
        const uint8_t* __restrict entering = row(y + reach + 1), * __restrict leaving = row(y - reach);
        uint8_t* __restrict out = &bytes[size_t(y) * width];
        uint32_t* __restrict sum = sums.data();
        for (int x = 0; x < width; ++x) {
            out[x] = uint8_t((sum[x] * share + 32768) >> 16);
            // The difference may be negative; unsigned wrap-around still leaves the right sum.
            sum[x] += entering[x] - leaving[x];
        }
    }
}

void Transpose(std::vector<uint8_t>& bytes, int width, int height) {
    constexpr int kStrip = 16;
    const std::vector<uint8_t> source = bytes;
    const uint8_t* in = source.data();
    uint8_t* out = bytes.data();
    for (int top = 0; top < height; top += kStrip)
        for (int x = 0; x < width; ++x)
            for (int y = top; y < std::min(top + kStrip, height); ++y)
                out[size_t(x) * height + y] = in[size_t(y) * width + x];
}

// Three box blurs come close to a Gaussian; together they reach `radius` pixels.
void BlurMask(SMask& mask, double radius) {
    const int reach = int(std::lround(radius));
    if (reach < 1)
        return;
    // Blurs the columns, turns the mask on its side, then does the same again, which blurs the
    // rows and turns the mask back.
    for (auto [width, height] : {std::pair{mask.width, mask.height}, std::pair{mask.height, mask.width}}) {
        // Splits the reach over the passes without loss: 5 becomes 1, 2 and 2, while 1 becomes 0,
        // 0 and 1.
        for (int pass = 0; pass < 3; ++pass)
            if (const int part = (reach + pass) / 3)
                BlurColumns(mask.bytes, width, height, part);
        Transpose(mask.bytes, width, height);
    }
}

double PixelsPerUnit(cairo_t* context) {
    cairo_matrix_t m;
    cairo_get_matrix(context, &m);
    // The root of the area scale, so turning changes nothing and uneven scales are averaged: 2 by
    // 8 gives 4.
    return std::sqrt(std::abs(m.xx * m.yy - m.xy * m.yx));
}

SMask ShapeMask(CCanvas& canvas, const CPath& path, double spread, double blur) {
    const double scale = PixelsPerUnit(canvas.Context()), margin = (spread + blur) * scale + 2;
    const CPath placed = path.Mapped([&](SPoint p) {
        cairo_user_to_device(canvas.Context(), &p.x, &p.y);
        return p;
    });
    // Whatever lies further off the canvas than the margin cannot blur onto it, so the mask is cut
    // there, however large the shape.
    const SRect bounds = placed.Bounds().Inset(-margin), limit = canvas.Box().Inset(-margin);
    const int left = int(std::max(bounds.x, limit.x)), top = int(std::max(bounds.y, limit.y));
    SMask mask(left, top, int(std::min(bounds.Right(), limit.Right())) - left + 1,
               int(std::min(bounds.Bottom(), limit.Bottom())) - top + 1);

    cairo_surface_t* surface = mask.NewSurface();
    cairo_t* context = cairo_create(surface);
    Trace(context, placed.Moved(-left, -top));
    cairo_fill_preserve(context);
    if (spread > 0) {
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(context, spread * scale * 2);
        cairo_stroke(context);
    }
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    BlurMask(mask, blur * scale);
    return mask;
}

SMask ChannelMask(const CCanvas& canvas, int shift = 24) {
    const int width = canvas.Width(), height = canvas.Height();
    SMask mask(0, 0, width, height);
    const uint32_t* pixels = canvas.Pixels().data();
    // Padding columns repeat the last pixel of the row, or the blur would draw zeros in from the
    // right edge.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < mask.width; ++x)
            mask.bytes[size_t(y) * mask.width + x] = uint8_t(pixels[y * width + std::min(x, width - 1)] >> shift);
    return mask;
}

void PaintThrough(CCanvas& canvas, SMask& mask, SColor color, SPoint offset = {}) {
    const auto scope = canvas.Scope();
    cairo_surface_t* surface = mask.NewSurface();
    // The mask is already in device pixels, so the transform must not apply again. The clip and
    // blending set by the caller still do, and whole-pixel offsets keep the mask from being
    // resampled.
    cairo_identity_matrix(canvas.Context());
    cairo_set_source_rgba(canvas.Context(), color.r, color.g, color.b, color.a);
    cairo_mask_surface(canvas.Context(), surface, mask.x + std::round(offset.x), mask.y + std::round(offset.y));
    cairo_surface_destroy(surface);
}

// Takes the mask for a relief, and lights it from above and a little to the left.
void PaintRelief(CCanvas& canvas, const SMask& relief, double gain) {
    SMask lit(relief.x, relief.y, relief.width, relief.height), shaded = lit;
    const int width = relief.width, fixedGain = int(gain * 32);
    const uint8_t* level = relief.bytes.data();
    // Skips the first and last rows, which lack a neighbour above or below.
    for (int i = width; i < width * (relief.height - 1); ++i) {
        // The vertical slope counts twice, the horizontal once. Where the mask rises by 10 a row
        // and the gain is 4, this gives 2 * 20 * 128 / 128 = 40. A negative gain swaps light and
        // shade.
        const int slope = (2 * (level[i + width] - level[i - width]) + level[i + 1] - level[i - 1]) * fixedGain / 128;
        lit.bytes[i] = uint8_t(std::clamp(slope, 0, 255));
        shaded.bytes[i] = uint8_t(std::clamp(-slope, 0, 255));
    }
    PaintThrough(canvas, lit, kWhite.Alpha(0.9));
    PaintThrough(canvas, shaded, Rgb(0x200800, 0.65));
}

} // namespace

void CCanvas::Soft(const CPath& path, SColor color, double blur, double spread) {
    SMask mask = ShapeMask(*this, path, spread, blur);
    PaintThrough(*this, mask, color);
}

void CCanvas::InnerShadow(const CPath& path, SColor color, double blur, SPoint offset) {
    const auto scope = Scope();
    Clip(path);
    const CPath moved = path.Moved(offset.x, offset.y);
    const SRect room = moved.Bounds().Inset(-std::abs(offset.x), -std::abs(offset.y));
    // The bare moves enclose nothing; they widen the bounds so that the mask also covers the strip
    // the offset uncovers. A shape from 0 to 100 moved by 6 spans 6 to 106, and the room 0 to 112.
    SMask mask = ShapeMask(*this, CPath(moved).Move(room.At(0, 0)).Move(room.At(1, 1)), 0, blur);
    // Inverted, the mask is dark outside the moved shape, and its blurred edge reaches inwards
    // past the clip.
    for (uint8_t& byte : mask.bytes)
        byte = 255 - byte;
    PaintThrough(*this, mask, color);
}

void CCanvas::Bevel(const CPath& path, double depth, double strength) {
    const auto scope = Scope();
    Clip(path);
    // A wider blur makes a gentler slope, so the gain grows with the depth in pixels to keep the
    // relief equally strong.
    PaintRelief(*this, ShapeMask(*this, path, 0, depth), depth * PixelsPerUnit(Context()) * strength);
}

void CCanvas::Blur(double radius) {
    const int width = Width(), height = Height();
    // Blurs alpha along with the colours; as these are premultiplied, transparent pixels add no
    // colour of their own.
    for (int shift = 0; shift < 32; shift += 8) {
        SMask mask = ChannelMask(*this, shift);
        BlurMask(mask, radius);
        uint32_t* pixel = Pixels().data();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x, ++pixel)
                *pixel = (*pixel & ~(255u << shift)) | uint32_t(mask.bytes[size_t(y) * mask.width + x]) << shift;
    }
}

void CCanvas::Sharpen(double amount) {
    CCanvas soft = Copy();
    soft.Blur(1);
    const uint32_t* blurred = soft.Pixels().data();
    for (uint32_t& pixel : Pixels()) {
        // Scales the blurred colour to this pixel's own alpha, so that a transparent neighbour
        // does not count as contrast: red 100 at alpha 128 compares as 199 at alpha 255.
        const double alpha = pixel >> 24, cover = alpha / std::max(1u, *blurred >> 24);
        const auto channel = [&](int shift) {
            const double own = pixel >> shift & 255, around = (*blurred >> shift & 255) * cover;
            // A premultiplied channel must not exceed its alpha, hence the upper limit.
            return uint32_t(std::clamp(own + (own - around) * amount, 0.0, alpha)) << shift;
        };
        pixel = (pixel & 0xff000000) | channel(16) | channel(8) | channel(0);
        ++blurred;
    }
}

void CCanvas::Emboss(double depth, double strength) {
    SMask mask = ChannelMask(*this);
    BlurMask(mask, depth);
    const auto scope = Scope();
    // Keeps the light and shade off the transparent surroundings, where the blurred mask also has
    // slopes.
    Blend(kAtop);
    PaintRelief(*this, mask, depth * strength);
}

void CCanvas::DropShadow(SColor color, double blur, SPoint offset) {
    SMask mask = ChannelMask(*this);
    BlurMask(mask, blur);
    const auto scope = Scope();
    Blend(kBehind);
    PaintThrough(*this, mask, color, offset);
}

void CCanvas::Outline(SColor color, double width) {
    SMask mask = ChannelMask(*this);
    BlurMask(mask, width * 1.6 + 0.5);
    // Turns the wide blur into a firm line: up to 6 becomes 0, 43 and above 255, and the steep
    // ramp between them smooths the edge.
    for (uint8_t& byte : mask.bytes)
        byte = uint8_t(std::clamp((byte - 6) * 7, 0, 255));
    const auto scope = Scope();
    Blend(kBehind);
    PaintThrough(*this, mask, color);
}

void CCanvas::Tint(SColor color) {
    const auto scope = Scope();
    Blend(kAtop);
    Paint(color);
}

void CCanvas::Desaturate(double amount) {
    for (uint32_t& pixel : Pixels()) {
        const double luma = 0.3 * (pixel >> 16 & 255) + 0.59 * (pixel >> 8 & 255) + 0.11 * (pixel & 255);
        const auto channel = [&](int shift) { return uint32_t(Lerp(pixel >> shift & 255, luma, amount)) << shift; };
        // The luma is a weighted mean of premultiplied channels, so it stays within alpha and
        // needs no clamp for amounts from 0 to 1.
        pixel = (pixel & 0xff000000) | channel(16) | channel(8) | channel(0);
    }
}

} // namespace bake
