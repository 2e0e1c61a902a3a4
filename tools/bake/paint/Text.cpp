/*
 * Turns text into outlines with Pango and cairo, fits them to a box and paints them. ShapeLine is
 * the base: it gives one line at the origin with y growing downwards, so letters stand at negative
 * y. TextLines breaks text with Wrap, finds the size that fits and moves each shaped line to its
 * place; DrawText and DrawTitle paint what it returns in layers from back to front. Word widths
 * and capital heights are measured once at size 1 and kept per thread, since the same ones are
 * needed at many sizes.
 */
#include "tools/bake/paint/Text.h"

#include "tools/bake/paint/Error.h"
#include "tools/bake/paint/Layout.h"

#include <map>
#include <string>

namespace bake {
namespace {

struct SFace {
    std::string_view name;
    const char* font;
};

// The rows stand in the order of eFace: ParseFace turns a row's index into the enum and ShapeRun
// goes the other way, so a new face goes in the same place in both. The comma in a font string
// ends the family name for Pango.
constexpr SFace kFaces[] = {
    {"condensed", "Yanone Kaffeesatz, Bold"}, {"bold", "League Spartan, Bold"},
    {"heavy", "League Spartan, Heavy"},       {"plain", "Carlito,"},
    {"plain-bold", "Carlito, Bold"},          {"script", "Lobster Two, Bold Italic"},
    {"upright", "Lobster Two, Bold"},
};

// Text is shaped at one size and scaled as an outline, so that each face is loaded once.
constexpr double kShapingSize = 256;

CPath CurrentPath(cairo_t* context) {
    CPath path;
    cairo_path_t* copy = cairo_copy_path(context);
    // Cairo stores a path as headers, each followed by its points; the header's length counts
    // itself, so it leads to the next header and `point(1)` is the first point after it.
    for (int i = 0; i < copy->num_data; i += copy->data[i].header.length) {
        const auto point = [&](int n) { return SPoint{copy->data[i + n].point.x, copy->data[i + n].point.y}; };
        // Cairo adds a move after each closed outline, so a copied path has moves that nothing
        // follows. Only a move that is followed by something other than a move is kept; the rest
        // would become outlines of a single point.
        const bool startsOutline = i + copy->data[i].header.length < copy->num_data &&
                                   copy->data[i + copy->data[i].header.length].header.type != CAIRO_PATH_MOVE_TO;
        switch (copy->data[i].header.type) {
        case CAIRO_PATH_MOVE_TO:
            if (startsOutline)
                path.Move(point(1));
            break;
        case CAIRO_PATH_LINE_TO: path.Line(point(1)); break;
        case CAIRO_PATH_CURVE_TO: path.Curve(point(1), point(2), point(3)); break;
        case CAIRO_PATH_CLOSE_PATH: path.Close(); break;
        }
    }
    cairo_path_destroy(copy);
    return path;
}

// Cairo drops the glyphs that lie far outside a surface, so this one has no bounds.
CPath OutlineOf(PangoLayoutLine* line) {
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    cairo_t* context = cairo_create(surface);
    // Nothing is painted on the surface: it only provides a context in which the path can be built
    // and read back.
    pango_cairo_layout_line_path(context, line);
    CPath path = CurrentPath(context);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    return path;
}

// Shapes text in a single face with no special care for digits. Only the first line of the layout
// is read, so text with \n has to be split beforehand, as Wrap does.
STextLine ShapeRun(std::string_view text, eFace face, double size, double tracking) {
    if (text.empty())
        return {};
    const double scale = size / kShapingSize;
    // Tracking is divided by the scale because the result is multiplied by it: at size 64 the
    // scale is 0.25, and a tracking of 2 is asked for as 8. The line belongs to the layout, which
    // therefore has to outlive it.
    const Layout layout = NewLayout(text, kFaces[int(face)].font, kShapingSize, tracking / scale);
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), 0);
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    // The advance comes from the logical width, not from the ink, so that spaces and the room
    // beside letters count. Pango gives it in units of 1/PANGO_SCALE.
    return {OutlineOf(line).Mapped([&](SPoint p) { return p * scale; }), logical.width * scale / PANGO_SCALE};
}

// Empty parts are kept, and there is always at least one: "a\n\nb" gives "a", "" and "b", which is
// how a blank line survives in Wrap. The parts are views into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        parts.push_back(text.substr(0, end));
    parts.push_back(text);
    return parts;
}

// The advance at size 1.
double WordWidth(std::string_view word, eFace face) {
    // The key owns its copy of the word, as the view may not outlive the call.
    thread_local std::map<std::pair<eFace, std::string>, double> widths;
    const auto [entry, isNew] = widths.try_emplace({face, std::string(word)});
    if (isNew)
        entry->second = ShapeLine(word, face, 1).advance;
    return entry->second;
}

// Works in ems, so that widths measured at size 1 serve for any size that TextLines tries. With a
// width of 5, words of 2 and 2.5 and a space of 0.25 share a line, as 2.25 + 2.5 is 4.75; a
// further word of 0.5 starts a new one.
std::vector<std::string> Wrap(std::string_view text, eFace face, double widthInEms) {
    std::vector<std::string> lines;
    for (std::string_view paragraph : Split(text, '\n')) {
        lines.emplace_back();
        double used = 0;
        for (std::string_view word : Split(paragraph, ' ')) {
            // The first word is put on a line whatever its width, so an overlong word can't cause
            // endless empty lines; TextLines shrinks the text instead.
            if (used > 0 && used + WordWidth(word, face) > widthInEms) {
                lines.emplace_back();
                used = 0;
            }
            lines.back().append(used > 0 ? " " : "").append(word);
            used += WordWidth(word, face) + WordWidth(" ", face);
        }
    }
    return lines;
}

// Measures from the top of the first line's capitals to the last baseline, leaving out descenders.
// Needs at least one line, as `lines - 1` is unsigned. With capitals of 28 at size 40 and a
// leading of 1.15, three lines take 28 + 2 * 46 = 120.
double BlockHeight(size_t lines, const STextStyle& style, double size) {
    return CapHeight(style.face, size) + (lines - 1) * size * style.leading;
}

CPath Joined(const std::vector<CPath>& lines) {
    CPath all;
    for (const CPath& line : lines)
        all.Add(line);
    return all;
}

} // namespace

eFace ParseFace(std::string_view name) {
    // The row must be taken by reference, since its address gives the index.
    for (const SFace& face : kFaces)
        if (face.name == name)
            return eFace(&face - kFaces);
    throw CBakeError("no font is called \"" + std::string(name) + "\"");
}

// The condensed face has old-style digits only, which make amounts wobble: each is made as tall as a capital.
STextLine ShapeLine(std::string_view text, eFace face, double size, double tracking) {
    if (face != eFace::kCondensed)
        return ShapeRun(text, face, size, tracking);

    STextLine line;
    while (!text.empty()) {
        const size_t digitAt = text.find_first_of("0123456789");
        // A digit at the front is taken alone, and otherwise everything up to the next digit, or
        // to the end if there is none: "x25y" is shaped as "x", "2", "5" and "y".
        const std::string_view piece = text.substr(0, std::max<size_t>(digitAt, 1));
        STextLine run = ShapeRun(piece, face, size, tracking);
        if (digitAt == 0) {
            const SRect ink = run.path.Bounds();
            const double height = CapHeight(face, size);
            // Only the height changes: the digit is made to run from the top of the capitals to
            // the baseline, and keeps its width.
            run.path = run.path.Stretched({ink.x, -height, ink.w, height});
        }
        line.path.Add(run.path.Moved(line.advance, 0));
        line.advance += run.advance;
        text.remove_prefix(piece.size());
    }
    return line;
}

double CapHeight(eFace face, double size) {
    thread_local double heights[std::size(kFaces)] = {};
    double& height = heights[int(face)];
    // Zero means not yet measured. "H" has no digit, so ShapeLine doesn't come back here for it.
    // Its top is negative, hence the sign.
    if (height == 0)
        height = -ShapeLine("H", face, 1).path.Bounds().y;
    return height * size;
}

std::vector<CPath> TextLines(std::string_view text, SRect box, const STextStyle& style) {
    box = box.Inset(style.outline);
    const bool descends = text.find_first_of("gjpqy,") != text.npos;
    const auto height = [&](size_t lines, double size) {
        // Letters that hang below the baseline need a fifth of the size beneath the block.
        // Centring splits the spare height in two, so twice as much is set aside for the lower
        // half to be enough.
        return BlockHeight(lines, style, size) + (descends ? size * 0.2 * (style.valign == 0.5 ? 2 : 1) : 0);
    };
    // Height grows in proportion to size, so this division gives the largest size at which a
    // single line fits.
    double size = std::min(style.size, box.h / height(1, 1));
    std::vector<std::string> texts;
    // A smaller size lets more words onto a line, so the breaks are found again at each step of
    // 3%. Below size 2 the search stops even if the text is still too tall. The 0.01 absorbs
    // rounding when the height fits exactly.
    for (;; size *= 0.97) {
        texts = Wrap(text, style.face, style.wrap ? box.w / size : 1e9);
        if (size < 2 || height(texts.size(), size) <= box.h + 0.01)
            break;
    }

    std::vector<CPath> lines;
    double widest = 0;
    for (const std::string& line : texts) {
        lines.push_back(ShapeLine(line, style.face, size, style.tracking).path);
        widest = std::max(widest, lines.back().Bounds().w);
    }
    // All lines shrink alike, so that they keep one size: a widest line of 300 in a box of 240
    // gives 0.8. `size` follows, as the height and the leading below depend on it.
    const double shrink = widest > box.w ? box.w / widest : 1;
    size *= shrink;
    double baseline =
        box.y + (box.h - BlockHeight(lines.size(), style, size)) * style.valign + CapHeight(style.face, size);
    for (CPath& line : lines) {
        const SRect ink = line.Bounds();
        // The alignment counts 0, 1 or 2 halves of the spare width; the product is a double before
        // it is divided, so the half isn't lost. Taking off `ink.x` lines up the visible edge and
        // not the origin.
        const SPoint start{box.x + (box.w - ink.w * shrink) * int(style.align) / 2 - ink.x * shrink, baseline};
        line = line.Mapped([&](SPoint p) { return start + p * shrink; });
        baseline += size * style.leading;
    }
    return lines;
}

void DrawText(CCanvas& canvas, std::string_view text, SRect box, const STextStyle& style) {
    const std::vector<CPath> lines = TextLines(text, box, style);
    const CPath all = Joined(lines);
    if (style.shadow > 0)
        canvas.Soft(all.Moved(0, style.shadow), kBlack.Alpha(0.55), style.shadow, style.outline);
    // Half of a stroke falls inside the letters, so it is twice as wide as the outline, and the
    // fill covers the inner half. Every line is outlined before any is filled, so that no outline
    // runs over a neighbouring line.
    if (style.outline > 0)
        canvas.Stroke(all, style.outlineColor, style.outline * 2);
    for (const CPath& line : lines)
        canvas.Fill(line, style.fill);
}

void DrawTitle(CCanvas& canvas, std::string_view text, SRect box, const STitleStyle& style) {
    const double rise = style.arch * box.h;
    // The text is laid out around the origin in a box that allows for the later change of width:
    // with a width of 0.8, a box of 400 is laid out as 500 and narrowed back to 400.
    std::vector<CPath> lines = TextLines(text, Around({}, box.w / style.width, box.h),
                                         {.face = style.face, .size = style.size, .leading = 0.92});
    const SRect flat = Joined(lines).Bounds();
    if (flat.w <= 0)
        return;
    for (CPath& line : lines)
        line = line.Mapped([&](SPoint p) {
            // `across` runs from -1 to 1 over the title, so the middle stays and the ends sink by
            // `rise`. With a rise of 20, a point halfway to the end sinks by 5.
            const double across = (p.x - flat.Centre().x) / (flat.w / 2);
            return SPoint{p.x * style.width, p.y + rise * across * across};
        });

    const double unit = std::clamp(flat.h / lines.size() * 0.04, 0.9, 4.5);
    const double rim = style.rim ? unit * 0.9 : 0, edge = rim + unit * (style.rim ? 0.8 : 1.4), depth = unit * 1.2;
    // Leaves space for the edge, the depth and the shadow, and shifts up because the last two fall
    // below the letters. The bend and the width may have made the title larger, so it is fitted
    // again, but never enlarged.
    const SRect ink = Joined(lines).Bounds(), room = box.Inset(edge + unit, edge + depth).Moved(0, -depth * 0.7);
    const double scale = std::min({1.0, room.w / ink.w, room.h / ink.h});
    for (CPath& line : lines)
        line = line.Mapped([&](SPoint p) { return room.Centre() + (p - ink.Centre()) * scale; });

    const CPath all = Joined(lines);
    // From back to front: the shadow, the edge lowered to give thickness, the edge itself, then
    // the rim, which is narrower and so leaves a band of the edge showing around it.
    canvas.Soft(all.Moved(0, depth * 1.3), kBlack.Alpha(0.45), unit * 1.3, edge);
    canvas.Stroke(all.Moved(0, depth), style.edge, edge * 2);
    canvas.Stroke(all, style.edge, edge * 2);
    if (style.rim)
        canvas.Stroke(all, Metal(*style.rim), rim * 2);
    const SColor color = style.color;
    for (const CPath& line : lines)
        canvas.Fill(line, Vertical({{0, color.Lighter(0.75)},
                                    {0.45, color.Lighter(0.12)},
                                    {0.55, color},
                                    {1, color.Darker(0.25).HueShifted(-8)}}));
    canvas.Bevel(all, unit * 1.1, 0.8);
}

} // namespace bake
