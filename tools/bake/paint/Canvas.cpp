/*
 * Draws shapes and pictures with Cairo on a 32-bit image that the canvas holds through its
 * context. Shapes take the same path: the brush becomes Cairo's source, fitted to the shape's
 * bounds, then the path is traced and filled or stroked. Transforms, clips and the blend mode stay
 * in the context and affect later drawing, so the methods that change them for their own use open
 * a scope first.
 */
#include "tools/bake/paint/Canvas.h"

#include "tools/bake/paint/Error.h"

#include <string>

namespace bake {
namespace {

constexpr int kLargestSide = 8192;

void SetBrush(cairo_t* context, const SBrush& brush, SRect bounds) {
    if (brush.kind == SBrush::kFlat) {
        const SColor color = brush.stops[0].color;
        cairo_set_source_rgba(context, color.r, color.g, color.b, color.a);
        return;
    }
    const SPoint from = brush.from, to = brush.to;
    // In a radial brush, from is the centre and to.x is the radius; to.y is not used.
    cairo_pattern_t* pattern = brush.kind == SBrush::kLinear
                                   ? cairo_pattern_create_linear(from.x, from.y, to.x, to.y)
                                   : cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, to.x);
    for (const SStop& stop : brush.stops)
        cairo_pattern_add_color_stop_rgba(pattern, stop.at, stop.color.r, stop.color.g, stop.color.b, stop.color.a);
    // Gradients are described in a box from 0 to 1, and a pattern's matrix leads from the canvas
    // to the pattern. With bounds at x 20 and 200 wide, x 120 becomes (120 - 20) / 200 = 0.5. The
    // 0.01 avoids dividing by zero for a straight line.
    cairo_matrix_t toUnit;
    cairo_matrix_init_scale(&toUnit, 1 / std::max(bounds.w, 0.01), 1 / std::max(bounds.h, 0.01));
    cairo_matrix_translate(&toUnit, -bounds.x, -bounds.y);
    cairo_pattern_set_matrix(pattern, &toUnit);
    cairo_set_source(context, pattern);
    // The context holds its own reference to the pattern.
    cairo_pattern_destroy(pattern);
}

// Cairo stops drawing for good once its matrix cannot be inverted.
double NotZero(double scale) {
    // A mirrored scale such as -1 passes through unchanged; only values near 0 are replaced.
    return std::abs(scale) < 1e-3 ? 1e-3 : scale;
}

} // namespace

// Drops any path left in the context. Points pass through the transform in force now, so set it
// before tracing.
void Trace(cairo_t* context, const CPath& path) {
    cairo_new_path(context);
    for (const auto& [verb, to, control1, control2] : path.Steps()) {
        switch (verb) {
        case CPath::kMove: cairo_move_to(context, to.x, to.y); break;
        case CPath::kLine: cairo_line_to(context, to.x, to.y); break;
        case CPath::kCurve: cairo_curve_to(context, control1.x, control1.y, control2.x, control2.y, to.x, to.y); break;
        case CPath::kClose: cairo_close_path(context); break;
        }
    }
}

CCanvas::CCanvas(int width, int height) {
    // Checked before Cairo is called, so a side of 0 or above 8192 ends in an error that names the
    // size.
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide)
        throw CBakeError("a picture cannot be " + std::to_string(width) + " x " + std::to_string(height));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    m_context.reset(cairo_create(surface));
    // The context keeps the surface alive, so this only gives up our own reference.
    cairo_surface_destroy(surface);
    cairo_set_line_join(Context(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(Context(), CAIRO_LINE_CAP_ROUND);
}

std::span<uint32_t> CCanvas::Pixels() {
    cairo_surface_flush(Surface());
    cairo_surface_mark_dirty(Surface());
    // ARGB32 rows take exactly four bytes a pixel, so the rows follow each other without padding.
    return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(Surface())), size_t(Width()) * Height()};
}

std::span<const uint32_t> CCanvas::Pixels() const {
    return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(Surface())), size_t(Width()) * Height()};
}

// The box around all pixels that are not fully clear. A single one at (3, 5) gives {3, 5, 1, 1}.
SRect CCanvas::InkBox() const {
    const int width = Width(), height = Height();
    const uint32_t* pixel = Pixels().data();
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (*pixel++ >> 24) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
    // Ink in any column makes right at least 1, so 0 means that the picture is empty.
    return right ? SRect{double(left), double(top), double(right - left), double(bottom - top)} : SRect{};
}

// The size is cut to whole pixels, and where the part reaches beyond the picture the result stays
// clear.
CCanvas CCanvas::Cropped(SRect part) const {
    CCanvas result(int(part.w), int(part.h));
    result.Draw(*this, {-part.x, -part.y});
    return result;
}

CCanvas CCanvas::Resized(int width, int height) const {
    CCanvas result(width, height);
    cairo_t* context = result.Context();
    {
        const auto scope = result.Scope();
        // Has to come before the source is set, because Cairo ties a source to the transform in
        // force at that moment.
        cairo_scale(context, double(width) / Width(), double(height) / Height());
        cairo_set_source_surface(context, Surface(), 0, 0);
        const bool sharpen = width > Width() && width <= 512;
        cairo_pattern_set_filter(cairo_get_source(context), sharpen ? CAIRO_FILTER_BEST : CAIRO_FILTER_GOOD);
        // Repeats the edge pixels outwards; otherwise the borders would blend with clear ones and
        // fade.
        cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
        cairo_paint(context);
    }
    return result;
}

void CCanvas::Translate(double dx, double dy) {
    cairo_translate(Context(), dx, dy);
}

// Cairo applies the last transform first: the pivot moves to the origin, is scaled there and moves
// back. Doubling about x 10 takes 15 to 20.
void CCanvas::Scale(double sx, double sy, SPoint pivot) {
    Translate(pivot.x, pivot.y);
    cairo_scale(Context(), NotZero(sx), NotZero(sy));
    Translate(-pivot.x, -pivot.y);
}

void CCanvas::Rotate(double degrees, SPoint pivot) {
    Translate(pivot.x, pivot.y);
    cairo_rotate(Context(), Radians(degrees));
    Translate(-pivot.x, -pivot.y);
}

// Cairo intersects a new clip with the old one, so clips only narrow until the state is restored.
void CCanvas::Clip(const CPath& path) {
    Trace(Context(), path);
    cairo_clip(Context());
}

void CCanvas::Blend(eBlend blend) {
    // The cast needs the values of eBlend to equal Cairo's operators.
    cairo_set_operator(Context(), cairo_operator_t(blend));
}

void CCanvas::Paint(const SBrush& brush) {
    SetBrush(Context(), brush, Box());
    cairo_paint(Context());
}

void CCanvas::Fill(const CPath& path, const SBrush& brush) {
    SetBrush(Context(), brush, path.Bounds());
    Trace(Context(), path);
    cairo_fill(Context());
}

void CCanvas::Stroke(const CPath& path, const SBrush& brush, double width) {
    // The gradient spans the outline too: a width of 4 grows the bounds by 2 on each side.
    SetBrush(Context(), brush, path.Bounds().Inset(-width / 2));
    Trace(Context(), path);
    cairo_set_line_width(Context(), width);
    cairo_stroke(Context());
}

void CCanvas::Draw(const CCanvas& picture, SPoint topLeft, double alpha) {
    const auto scope = Scope();
    cairo_t* context = Context();
    cairo_matrix_t m;
    cairo_get_matrix(context, &m);
    // The determinant is the change in area, whatever the rotation. Scaling by 0.6 both ways gives
    // 0.36 and the smoother filter; 0.7 gives 0.49 and the bilinear one.
    const bool shrinksMuch = std::abs(m.xx * m.yy - m.xy * m.yx) < 0.4;

    // A surface of our own over the same pixels lets many threads draw one picture at once.
    cairo_surface_t* view =
        cairo_image_surface_create_for_data(cairo_image_surface_get_data(picture.Surface()), CAIRO_FORMAT_ARGB32,
                                            picture.Width(), picture.Height(), picture.Width() * 4);
    cairo_set_source_surface(context, view, topLeft.x, topLeft.y);
    // The context still holds the view. The pixels belong to the picture, which must live until
    // the drawing is done.
    cairo_surface_destroy(view);
    cairo_pattern_set_filter(cairo_get_source(context), shrinksMuch ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(context, alpha);
}

void CCanvas::DrawIn(const CCanvas& picture, SRect box, double alpha) {
    const auto scope = Scope();
    // The scale is set on the canvas, so Draw sees it when it picks a filter: a 180 x 168 picture
    // in a 90 x 84 box has a quarter of the area.
    Translate(box.x, box.y);
    Scale(box.w / picture.Width(), box.h / picture.Height());
    Draw(picture, {}, alpha);
}

} // namespace bake
