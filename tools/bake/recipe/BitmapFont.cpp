/*
 * Bakes a font from a recipe entry into one page of painted glyphs and a BMFont description.
 * MakeBitmapFont reads the style, shapes each character into a cell, packs the cells and then
 * paints and describes them in the same order. A glyph's outline is placed relative to the cursor
 * and the top of the line, and its `ink` cell carries that offset through to both the painting and
 * the description.
 */
#include "tools/bake/recipe/BitmapFont.h"

#include "tools/bake/recipe/Layer.h"

#include <glib.h>

#include <sstream>

namespace bake {
namespace {

constexpr std::string_view kCharacters = " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                                         "abcdefghijklmnopqrstuvwxyz{|}~©®";

// `tracking` takes its default from `outline`, so it has to be declared after it: members are
// initialised in the order of their declaration.
struct SFontStyle {
    explicit SFontStyle(const CValue& entry)
        : line(entry.Need("line").Integer(0)), fill(entry["color"].Brush(kWhite)), edge(entry["edge"].Color(kBlack)),
          outline(entry["outline"].Number(0)), shadow(entry["shadow"].Number(0)), bevel(entry["bevel"].Number(0)),
          narrow(entry["narrow"].Number(1)), tracking(entry["tracking"].Number(outline * 0.6)) {
        ReadFont(entry.Need("font"), face, size);
        capHeight = CapHeight(face, size);
        // Centres the capitals in the line: a line of 40 with capitals of 28 has its baseline at
        // 34, leaving 6 above and below. Rounding keeps it on a whole pixel.
        baseline = std::round((line + capHeight) / 2);
    }

    int line;
    SBrush fill;
    SColor edge;
    double outline, shadow, bevel, narrow, tracking;
    eFace face = eFace::kBold;
    double size = 32, capHeight = 0, baseline = 0;
};

struct SGlyph {
    gunichar code;
    CPath path; // from the top left of its cell
    int advance;
    SRect ink;
};

SGlyph ShapeGlyph(const char* text, const SFontStyle& style, double digitWidth) {
    const STextLine shaped = ShapeLine({text, g_utf8_next_char(text)}, style.face, style.size);
    const double own = shaped.advance * style.narrow;
    // Digits share the advance of the widest one, so that a changing amount doesn't shift its
    // neighbours.
    const int advance = int(std::lround((g_ascii_isdigit(*text) ? digitWidth * style.narrow : own) + style.tracking));
    const CPath path = shaped.path.Mapped([&](SPoint p) {
        // Centres the glyph in its advance: one that is 10 wide with an advance of 15 moves right
        // by 2.5.
        return SPoint{p.x * style.narrow + (advance - own) / 2, p.y + style.baseline};
    });
    // Makes room for what is painted outside the letter: an outline of 2 and a shadow of 3 add 9
    // on each side.
    const SRect ink = path.Bounds().Inset(-style.outline - style.shadow * 2 - 1);
    return {g_utf8_get_char(text),
            path,
            advance,
            {std::floor(ink.x), std::floor(ink.y), std::ceil(ink.w) + 1, std::ceil(ink.h) + 1}};
}

void PaintGlyph(CCanvas& page, const SGlyph& glyph, SRect place, const SFontStyle& style) {
    const auto scope = page.Scope();
    // Brings the corner of the ink to the corner of its place. The scope confines the shift to
    // this glyph.
    page.Translate(place.x - glyph.ink.x, place.y - glyph.ink.y);
    if (style.shadow > 0)
        page.Soft(glyph.path.Moved(0, style.shadow), kBlack.Alpha(0.6), style.shadow * 0.7, style.outline);
    if (style.outline > 0)
        page.Stroke(glyph.path, style.edge, style.outline * 2);
    // One gradient runs through a whole line, so it spans the capitals' height whatever the glyph.
    SBrush fill = style.fill;
    if (const SRect bounds = glyph.path.Bounds(); bounds.h > 0 && fill.kind == SBrush::kLinear) {
        // The ends of a gradient are fractions of the glyph's own bounds and may lie outside 0 to
        // 1. With the baseline at 34 and capitals of 28, a glyph from 14 to 34 gets -0.4 and 1. A
        // glyph with no height, such as a space, is left out to avoid dividing by zero.
        fill.from = {0, (style.baseline - style.capHeight - bounds.y) / bounds.h};
        fill.to = {0, (style.baseline - bounds.y) / bounds.h};
    }
    page.Fill(glyph.path, fill);
    if (style.bevel > 0)
        page.Bevel(glyph.path, style.bevel, 0.8);
}

} // namespace

SSheetFiles MakeBitmapFont(const CValue& entry, const std::string& pageName) {
    const SFontStyle style(entry);
    double digitWidth = 0;
    // Measured before narrowing, which ShapeGlyph applies itself.
    for (const char digit : std::string_view("0123456789"))
        digitWidth = std::max(digitWidth, ShapeLine({&digit, 1}, style.face, style.size).advance);

    const std::string characters = entry["characters"].Text(kCharacters);
    std::vector<SGlyph> glyphs;
    std::vector<SRect> places;
    // `places` runs parallel to `glyphs`. It starts as copies of the ink cells, and packing gives
    // them positions on the page, while each glyph keeps its own offset.
    for (const char* next = characters.c_str(); *next; next = g_utf8_next_char(next))
        places.push_back(glyphs.emplace_back(ShapeGlyph(next, style, digitWidth)).ink);
    const SPoint size = PackRows(places);

    CCanvas page(int(size.x), int(size.y));
    std::ostringstream out;
    out << "info face=\"" << pageName << "\" size=" << style.line << " unicode=1 padding=0,0,0,0 spacing=2,2\n"
        << "common lineHeight=" << style.line << " base=" << style.baseline << " scaleW=" << size.x
        << " scaleH=" << size.y << " pages=1 packed=0\npage id=0 file=\"" << pageName << "\"\n"
        << "chars count=" << glyphs.size() << '\n';
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const SGlyph& glyph = glyphs[i];
        PaintGlyph(page, glyph, places[i], style);
        // The position and size are those on the page, while the offsets say where the cell lies
        // from the cursor and the top of the line.
        out << "char id=" << glyph.code << " x=" << places[i].x << " y=" << places[i].y << " width=" << places[i].w
            << " height=" << places[i].h << " xoffset=" << glyph.ink.x << " yoffset=" << glyph.ink.y
            << " xadvance=" << glyph.advance << " page=0 chnl=15\n";
    }
    return {out.str(), EncodePicture(page, pageName)};
}

} // namespace bake
