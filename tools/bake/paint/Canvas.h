// A picture being painted: fills, strokes, other pictures, and the soft effects that Cairo lacks.
#pragma once

#include "tools/bake/paint/Color.h"
#include "tools/bake/paint/Path.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>

namespace bake {

class CCanvas {
public:
    // Until it goes out of scope, keeps the transform, clip and blending that the canvas goes back to.
    class CScope {
    public:
        explicit CScope(cairo_t* context) : m_context(context) { cairo_save(context); }
        CScope(const CScope&) = delete;
        ~CScope() { cairo_restore(m_context); }

    private:
        cairo_t* m_context;
    };

    enum eBlend {
        kOver = CAIRO_OPERATOR_OVER,
        kAtop = CAIRO_OPERATOR_ATOP, // only where there is paint already
        kBehind = CAIRO_OPERATOR_DEST_OVER,
        kErase = CAIRO_OPERATOR_DEST_OUT,
        kAdd = CAIRO_OPERATOR_ADD,
        kDye = CAIRO_OPERATOR_HSL_COLOR, // changes the colour and keeps the brightness
    };

    CCanvas(int width, int height); // transparent

    int Width() const { return cairo_image_surface_get_width(Surface()); }
    int Height() const { return cairo_image_surface_get_height(Surface()); }
    SRect Box() const { return {0, 0, double(Width()), double(Height())}; }
    SRect InkBox() const; // the bounds of what is not transparent
    CCanvas Copy() const { return Cropped(Box()); }
    CCanvas Cropped(SRect part) const;
    CCanvas Resized(int width, int height) const;

    [[nodiscard]] CScope Scope() { return CScope(Context()); }
    void Translate(double dx, double dy);
    void Scale(double sx, double sy, SPoint pivot = {});
    void Rotate(double degrees, SPoint pivot = {});
    void Clip(const CPath& path);
    void Blend(eBlend blend);

    void Paint(const SBrush& brush); // the whole picture
    void Fill(const CPath& path, const SBrush& brush);
    void Stroke(const CPath& path, const SBrush& brush, double width); // round joins and ends
    void Draw(const CCanvas& picture, SPoint topLeft = {}, double alpha = 1);
    void DrawIn(const CCanvas& picture, SRect box, double alpha = 1);

    // A blurred copy of the shape, grown by `spread`: its shadow or its glow.
    void Soft(const CPath& path, SColor color, double blur, double spread = 0);
    // Shades the inside of the shape's edge, as if it were sunk into the picture.
    void InnerShadow(const CPath& path, SColor color, double blur, SPoint offset = {});
    // Lights the upper edges of a painted shape and shades the lower ones; a negative strength engraves it.
    void Bevel(const CPath& path, double depth, double strength = 1);

    // These work on all that has been painted so far, in pixels.
    void Blur(double radius);
    void Sharpen(double amount);
    void Emboss(double depth, double strength = 1);
    void DropShadow(SColor color, double blur, SPoint offset = {});
    void Outline(SColor color, double width);
    void Tint(SColor color); // its alpha is the strength
    void Desaturate(double amount = 1);

    // Premultiplied ARGB, row after row.
    std::span<uint32_t> Pixels();
    std::span<const uint32_t> Pixels() const;
    cairo_t* Context() { return m_context.get(); }

private:
    struct SDestroy {
        void operator()(cairo_t* context) const { cairo_destroy(context); }
    };

    cairo_surface_t* Surface() const { return cairo_get_target(m_context.get()); }

    std::unique_ptr<cairo_t, SDestroy> m_context;
};

// Makes the path the current one of a Cairo context.
void Trace(cairo_t* context, const CPath& path);

} // namespace bake
