// Lettering in the house faces. A face that is not installed, or a glyph that it lacks, stops the bake.
#pragma once

#include "tools/bake/paint/Canvas.h"

#include <optional>
#include <string_view>

namespace bake {

enum class eFace {
    kCondensed, // Yanone Kaffeesatz Bold
    kBold,      // League Spartan Bold
    kHeavy,     // League Spartan Black
    kPlain,     // Carlito
    kPlainBold,
    kScript, // Lobster Two Bold Italic
    kUpright // Lobster Two Bold
};

// "condensed", "bold", "heavy", "plain", "plain-bold", "script" or "upright".
eFace ParseFace(std::string_view name);

enum class eAlign { kLeft, kCentre, kRight };

struct STextStyle {
    eFace face = eFace::kBold;
    double size = 32; // the most it may be: text shrinks until it fits its box
    SBrush fill = kWhite;
    double outline = 0;
    SColor outlineColor = kInk;
    double shadow = 0; // how far it drops
    eAlign align = eAlign::kCentre;
    double valign = 0.5; // 0 is the top of the box, 1 the bottom
    bool wrap = false;   // lines always break at \n
    double leading = 1.15;
    double tracking = 0;
};

// One line, starting at the origin, which lies on its baseline.
struct STextLine {
    CPath path;
    double advance = 0;
};
STextLine ShapeLine(std::string_view text, eFace face, double size, double tracking = 0);
double CapHeight(eFace face, double size);

// The outlines of the text, one path a line, placed by its capitals.
std::vector<CPath> TextLines(std::string_view text, SRect box, const STextStyle& style);
void DrawText(CCanvas& canvas, std::string_view text, SRect box, const STextStyle& style);

struct STitleStyle {
    eFace face = eFace::kScript;
    double size = 400;
    SColor color = kGold;
    SColor edge = kInk;
    std::optional<SColor> rim; // a metal line between the letters and their edge
    double arch = 0;           // how far the middle rises, as a share of the box's height
    double width = 1;          // below 1 the letters are narrowed, above it widened
};

// Display lettering: graded, bevelled, edged and standing out from the page. All of it stays within the box.
void DrawTitle(CCanvas& canvas, std::string_view text, SRect box, const STitleStyle& style = {});

} // namespace bake
