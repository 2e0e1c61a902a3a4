/*
 * Turns an emoji into a picture in three stages. Emoji keeps one full-size painting of each for
 * the life of the program, StyledEmoji makes a resized copy with the finish on it, and DrawEmoji
 * places that copy with the angle, flip and alpha. A text that leaves no ink ends in a CBakeError.
 */
#include "tools/bake/paint/Emoji.h"

#include "tools/bake/paint/Error.h"
#include "tools/bake/paint/Layout.h"

#include <map>
#include <mutex>
#include <string>

namespace bake {
namespace {

constexpr double kBitmapSize = 109;

CCanvas PaintEmoji(std::string text) {
    // Characters that also have a plain form, such as the sun, need a selector to come out in colour.
    if (g_utf8_strlen(text.c_str(), -1) == 1)
        text += "\uFE0F";
    const Layout layout = NewLayout(text, "Noto Color Emoji,", kBitmapSize);
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout.get(), &width, &height);
    CCanvas canvas(width + 16, height + 16);
    const double baseline = double(pango_layout_get_baseline(layout.get())) / PANGO_SCALE;
    // Shifts the text by the fraction that puts its baseline on a whole pixel: a baseline of 101.3
    // starts at 7.7 and lands on 109.
    cairo_move_to(canvas.Context(), 8, 8 + std::round(baseline) - baseline);
    pango_cairo_show_layout(canvas.Context(), layout.get());
    if (canvas.InkBox().w == 0)
        throw CBakeError("\"" + text + "\" is not a pictogram");
    return canvas.Cropped(canvas.InkBox().Inset(-1));
}

} // namespace

const CCanvas& Emoji(std::string_view emoji) {
    static std::mutex mutex;
    static std::map<std::string, CCanvas, std::less<>> painted;
    // Held while painting too, so two threads cannot paint the same emoji twice. The returned
    // reference outlives the lock because a std::map does not move its entries and none is erased.
    const std::lock_guard lock(mutex);
    auto found = painted.find(emoji);
    if (found == painted.end())
        found = painted.emplace(emoji, PaintEmoji(std::string(emoji))).first;
    return found->second;
}

CCanvas StyledEmoji(std::string_view emoji, double width, double height, const SEmojiStyle& style) {
    const CCanvas& source = Emoji(emoji);
    const double scale = std::min(width / source.Width(), height / source.Height());
    const auto scaled = [&](int side) { return std::max(1, int(std::lround(side * scale))); };
    const CCanvas sized = source.Resized(scaled(source.Width()), scaled(source.Height()));
    // The margin makes room for the outline and shadow added below: an outline of 2 and a shadow
    // of 4 need 14.2, so 15 pixels a side.
    CCanvas result = sized.Cropped(sized.Box().Inset(-std::ceil(style.outline * 1.6 + style.shadow * 2.5 + 1)));
    if (style.relief > 0)
        result.Emboss(std::max(2.0, sized.Box().Shorter() * 0.045), style.relief * 0.6);
    if (style.tint.a > 0)
        result.Tint(style.tint);
    if (style.outline > 0)
        result.Outline(style.outlineColor, style.outline);
    if (style.shadow > 0)
        result.DropShadow(kBlack.Alpha(0.5), style.shadow * 1.4, {style.shadow * 0.3, style.shadow});
    return result;
}

void DrawEmoji(CCanvas& canvas, std::string_view emoji, SRect box, const SEmojiStyle& style) {
    const CCanvas picture = StyledEmoji(emoji, box.w, box.h, style);
    const auto scope = canvas.Scope();
    canvas.Rotate(style.angle, box.Centre());
    if (style.flip)
        canvas.Scale(-1, 1, box.Centre());
    // The picture exceeds the box by its margin, so it is centred on the box, not set at its
    // corner.
    const SRect place = Around(box.Centre(), picture.Width(), picture.Height());
    canvas.Draw(picture, {std::round(place.x), std::round(place.y)}, style.alpha);
}

} // namespace bake
