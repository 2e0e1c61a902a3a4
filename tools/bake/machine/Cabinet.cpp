/*
 * Paints three layers for the reel area of a slot machine, each on its own canvas of 1024 by 556.
 * They all take the reel window from the same layout through Window, so glass, bars, frame and
 * sparkles line up when the layers are stacked. The background shows a place and tints the part
 * behind the reels. The foreground draws the bars, then the frame, then the trim on top. DrawFrame
 * paints a plain band first and then hands its middle line to the style that the theme names.
 */
#include "tools/bake/machine/Cabinet.h"

#include "tools/bake/paint/Emoji.h"
#include "tools/bake/paint/Error.h"
#include "tools/bake/paint/House.h"
#include "tools/bake/paint/Noise.h"
#include "tools/bake/scenery/Scenery.h"

namespace bake {
namespace {

// Taken off the layout's y, because the canvas begins this far below the layout's origin.
constexpr int kStageTop = 66;
constexpr SRect kStage = {0, 0, 1024, 556};
constexpr double kWindowRadius = 10;

SRect Window(const SReelLayout& reels) {
    // The layout's x and y are the centre of the top left cell, so half a cell is taken off each
    // to reach the corner.
    const SRect cells = {reels.x - reels.cellWidth / 2.0, reels.y - reels.cellHeight / 2.0 - kStageTop,
                         double(reels.cellWidth * kSlotReels), double(reels.cellHeight * kSlotRows)};
    return cells.Inset(0, -1);
}

SRect Reel(const SReelLayout& reels, int index) {
    return Window(reels).Part(double(index) / kSlotReels, 0, 1.0 / kSlotReels, 1);
}

// Deepened, Backlit and ThroughGlass all branch on this, so that the dark end, the light end and
// the middle agree for one glass.
bool IsPale(SColor glass) {
    return glass.Luma() > 0.5;
}

// Pale glass deepens towards its own hue; merely darkened, it would turn grey.
SColor Deepened(SColor glass) {
    if (!IsPale(glass))
        return kBlack.Mix({glass.r, glass.g, glass.b, 1}, 0.5);
    // The strongest channel lands on 0.9 and the others fall below it by their share of the range.
    // Glass of 1.0, 0.9, 0.7 has a range of 0.3 and gives about 0.9, 0.77, 0.52. The added 0.03
    // avoids a division by zero for pure grey, whose channels all become 0.9.
    const double top = std::max({glass.r, glass.g, glass.b}), range = top - std::min({glass.r, glass.g, glass.b});
    const auto deepen = [&](double channel) { return 0.9 - (top - channel) / (range + 0.03) * 0.42; };
    return {deepen(glass.r), deepen(glass.g), deepen(glass.b), 1};
}

// The glass with a lamp behind it.
SColor Backlit(SColor glass) {
    if (IsPale(glass))
        return SColor{glass.r, glass.g, glass.b, 1}.Lighter(0.55);
    // All channels are scaled alike, which keeps the hue, until the strongest has risen by 0.36 or
    // reached 1. A top of 0.2 gives a gain of 0.56 / 0.2 = 2.8. The floor of 0.01 avoids a
    // division by zero for black, which only the final Lighter can raise.
    const double top = std::max({glass.r, glass.g, glass.b, 0.01}), gain = std::min(1.0, top + 0.36) / top;
    return SColor{glass.r * gain, glass.g * gain, glass.b * gain, 1}.Lighter(0.14);
}

// The place in shades of the glass alone: it shows without competing with the symbols, and no colours mix to mud.
// The more opaque the glass, the fainter the place.
CCanvas ThroughGlass(CCanvas place, SColor glass) {
    // The blur comes before the measuring, so that mean and spread describe the pixels that are
    // mapped below.
    place.Blur(2);
    const std::span pixels = place.Pixels();
    double mean = 0, meanSquare = 0;
    for (const uint32_t pixel : pixels) {
        const double luma = Rgb(pixel).Luma();
        mean += luma / pixels.size();
        meanSquare += luma * luma / pixels.size();
    }
    // The floor under the variance keeps a nearly flat place from dividing by zero or having its
    // faint noise blown up.
    const double spread = std::sqrt(std::max(meanSquare - mean * mean, 0.003));
    // Dividing by the spread gives dim and vivid places the same contrast. With an alpha of 0.8, a
    // pixel one spread above the mean moves 0.2 * 1.1 = 0.22 up, on dark glass from 0.52 to 0.74.
    // An alpha of 1 gives one flat colour.
    const double contrast = (1 - glass.a) * 1.1 / spread, middle = IsPale(glass) ? 0.7 : 0.52;
    const SColor dark = Deepened(glass), light = Backlit(glass);
    for (uint32_t& pixel : pixels) {
        const SColor seen = dark.Mix(light, std::clamp(middle + (Rgb(pixel).Luma() - mean) * contrast, 0.0, 1.0));
        pixel = 0xff000000 | uint32_t(seen.r * 255) << 16 | uint32_t(seen.g * 255) << 8 | uint32_t(seen.b * 255);
    }
    return place;
}

// The middle line of a frame, and how thick the frame is.
struct SMoulding {
    CPath line;
    double width;
};

// Calls `draw` at even steps along the line, with the canvas turned so that the line runs along its x axis.
template <class F>
void Along(CCanvas& canvas, const CPath& line, double spacing, F draw) {
    const std::vector<SPoint> points = PointsAlong(line, spacing);
    const std::vector<SPoint> fine = PointsAlong(line, 2);
    for (size_t i = 0; i < points.size(); ++i) {
        // Picks the fine point at the share (i + 0.5) / n of the line. With 10 points and 100 fine
        // ones, the first takes index 5 and the last 95, so the index stays in range.
        const size_t near = (2 * i + 1) * fine.size() / (2 * points.size());
        // The direction runs from the fine point before to the one after. The indices wrap round,
        // so the line is taken to be closed.
        const SPoint heading = fine[(near + 1) % fine.size()] - fine[(near + fine.size() - 1) % fine.size()];
        // A scope for each step, or the moves and turns would add up.
        const auto scope = canvas.Scope();
        canvas.Translate(points[i].x, points[i].y);
        canvas.Rotate(std::atan2(heading.y, heading.x) * 180 / kPi);
        draw(i);
    }
}

void DeckWithRope(CCanvas& canvas, const STheme& theme, const SMoulding& m) {
    // Tilted by 38 degrees, a strand covers about 0.78 widths along the line but the step is 0.56,
    // so each strand laps over the one before.
    const CPath strand = Ellipse(Around({}, m.width * 0.5, m.width * 1.1)).Rotated(38, {});
    Along(canvas, m.line, m.width * 0.56, [&](size_t) {
        canvas.Stroke(strand, theme.metal.Darker(0.75), 1.6);
        canvas.Fill(strand, Diagonal({theme.metal.Lighter(0.6), theme.metal, theme.metal.Darker(0.45)}));
    });
}

void DeckWithBamboo(CCanvas& canvas, const STheme& theme, const SMoulding& m) {
    const SColor cane = theme.metal.Mix(Rgb(0xc8a050), 0.6);
    // The strokes go from wide and dark to narrow and light. Each leaves an edge of the last one
    // showing, which rounds the cane; in another order the wide ones would hide the rest.
    for (const auto& [share, color] :
         {std::pair{1.0, cane.Darker(0.55)}, {0.8, cane.Darker(0.2)}, {0.55, cane}, {0.2, cane.Lighter(0.4)}})
        canvas.Stroke(m.line, color, m.width * share);
    Along(canvas, m.line, m.width * 4.2, [&](size_t) {
        const CPath knot = RoundRect(Around({}, m.width * 0.3, m.width * 1.08), 3);
        canvas.Stroke(knot, cane.Darker(0.75), 2);
        canvas.Fill(knot, Vertical({cane.Darker(0.3), cane.Lighter(0.5), cane.Darker(0.3)}));
    });
}

void DeckWithGems(CCanvas& canvas, const STheme& theme, const SMoulding& m) {
    canvas.Stroke(m.line, theme.metal.Alpha(0.7), 1.2);
    size_t index = 0;
    for (const SPoint place : PointsAlong(m.line, m.width * 1.9)) {
        if (index++ % 2)
            canvas.Fill(NamedShape("diamond", Around(place, m.width * 0.5), 0), Metal(theme.metal));
        else
            DrawGem(canvas, place, m.width * 0.42, theme.accent);
    }
}

void DeckWithRivets(CCanvas& canvas, const STheme& theme, const SMoulding& m) {
    // The seams go down before the rivets, so that a rivet on a seam covers it.
    Along(canvas, m.line, m.width * 8,
          [&](size_t) { canvas.Fill(Rectangle(Around({}, 2, m.width)), kBlack.Alpha(0.45)); });
    for (const SPoint place : PointsAlong(m.line, m.width * 2)) {
        canvas.Fill(Circle(place + SPoint{0.5, 1}, m.width * 0.24), kBlack.Alpha(0.6));
        canvas.Fill(Circle(place, m.width * 0.2),
                    Radial({kWhite, theme.metal, theme.metal.Darker(0.5)}, {0.35, 0.3}, 0.7));
    }
}

void DeckWithNeon(CCanvas& canvas, const STheme& theme, const SMoulding& m) {
    // The strokes are translucent and share one middle line, so they add up towards it and the
    // glow fades outwards.
    for (double share = 1.5; share > 0.3; share -= 0.2)
        canvas.Stroke(m.line, theme.accent.Alpha(0.2), m.width * share);
    canvas.Stroke(m.line, theme.accent.Lighter(0.3), m.width * 0.3);
    canvas.Stroke(m.line, kWhite, m.width * 0.12);
}

void DeckWithZigzag(CCanvas& canvas, const STheme& theme, const SMoulding& m) {
    // For a width of 20, half is 6: the triangles are 18 wide, 12 apart and point in and out by
    // turns, which leaves a slanting strip 3 wide between neighbours.
    const double half = m.width * 0.3;
    Along(canvas, m.line, m.width * 0.6, [&](size_t i) {
        const double up = i % 2 ? half : -half;
        canvas.Fill(Polygon({{-half * 1.5, up}, {half * 1.5, up}, {0, -up}}), i % 2 ? theme.accent : theme.metal);
    });
}

struct SFrameStyle {
    std::string_view name;
    // Decorates a band that is already painted, and has to keep to the middle line and width it is
    // given.
    void (*deck)(CCanvas&, const STheme&, const SMoulding&);
};

constexpr SFrameStyle kFrameStyles[] = {
    {"plain",
     [](CCanvas& c, const STheme& t, const SMoulding& m) { c.Stroke(m.line, Metal(t.metal), m.width * 0.16); }},
    {"bulbs", [](CCanvas& c, const STheme& t,
                 const SMoulding& m) { DrawBulbs(c, m.line, m.width * 1.4, m.width * 0.22, t.metal); }},
    {"gems", DeckWithGems},
    {"rivets", DeckWithRivets},
    {"rope", DeckWithRope},
    {"bamboo", DeckWithBamboo},
    {"neon", DeckWithNeon},
    {"zigzag", DeckWithZigzag},
};

// Garlands down both sides, thickest at the corners.
void DrawTrim(CCanvas& canvas, const STheme& theme, SRect window) {
    struct SSprig {
        double out, y, size;
    };
    // Pixels outwards from the window's side, share of the window's height, and size. Later sprigs
    // lie over earlier ones.
    constexpr SSprig kSprigs[] = {{30, 0.14, 38}, {24, 0.035, 52}, {30, 0.36, 40},
                                  {30, 0.62, 40}, {32, 0.86, 40},  {24, 0.96, 52}};
    CRandom random(theme.seed);
    // The test for an empty trim also guards the remainder by its size below.
    for (size_t i = 0; i < std::size(kSprigs) && !theme.trim.empty(); ++i) {
        const auto& [out, y, size] = kSprigs[i];
        // Drawn once for each sprig and used on both sides, so that the right side mirrors the
        // left. The theme's seed makes it the same on every run.
        const double angle = random.Between(-16, 16);
        for (const bool right : {false, true})
            DrawEmoji(canvas, theme.trim[(i + 1) % theme.trim.size()],
                      Around(window.At(right, y) + SPoint{right ? out : -out, 0}, size),
                      {.angle = right ? -angle : angle, .flip = right, .shadow = 2.5, .outline = 1, .relief = 0.7});
    }
}

} // namespace

void DrawFrame(CCanvas& canvas, const STheme& theme, SRect outer, SRect inner) {
    const auto* style = std::ranges::find(kFrameStyles, theme.frame, &SFrameStyle::name);
    if (style == std::end(kFrameStyles))
        throw CBakeError("no frame is called \"" + theme.frame + "\"");
    // The left margin alone sets the width, so outer must begin to the left of inner. Top and
    // bottom may be deeper without thickening the rims or the decoration.
    const double width = inner.x - outer.x, rim = std::max(2.0, width * 0.16);
    // The inner outline runs the other way round, which leaves the window open as a hole. The
    // outer radius grows with the width, so that the corners stay concentric.
    const CPath band = RoundRect(outer, kWindowRadius + width).Add(RoundRect(inner, kWindowRadius).Reversed());
    canvas.Soft(band, kBlack.Alpha(0.8), width * 0.45);
    canvas.Fill(band, Vertical({theme.color.Lighter(0.15), theme.color.Darker(0.15), theme.color.Darker(0.35)}));
    canvas.Bevel(band, width * 0.4, 0.7);
    DrawRim(canvas, outer, {.rim = theme.metal, .rimWidth = rim, .radius = kWindowRadius + width});
    DrawRim(canvas, inner.Inset(-rim), {.rim = theme.metal, .rimWidth = rim, .radius = kWindowRadius + rim});
    // The middle line is measured from the inner edge, so the decoration stays beside the window
    // even where the band reaches further out.
    style->deck(canvas, theme, {RoundRect(inner.Inset(-width / 2), kWindowRadius + width / 2), width});
}

CCanvas PaintReelBackground(const STheme& theme, const SReelLayout& reels) {
    CCanvas canvas(int(kStage.w), int(kStage.h));
    PaintPlace(canvas, theme.place, theme.seed);

    // Two pixels larger than the window, so that the edge of the glass lies under the frame. The
    // place must be painted by now, as the glass is made from a crop of it.
    const SRect window = Window(reels).Inset(-2);
    canvas.Draw(ThroughGlass(canvas.Cropped(window), theme.reels), {window.x, window.y});
    const SColor shade = Deepened(theme.reels).Alpha(0.7), none = shade.Alpha(0);
    for (int i = 0; i < kSlotReels; ++i) {
        const CPath reel = Rectangle(Reel(reels, i));
        canvas.Fill(reel, Vertical({{0, shade}, {0.2, none}, {0.8, none}, {1, shade}}));
        canvas.Fill(reel, Horizontal({{0, shade.Alpha(0.7)}, {0.14, none}, {0.86, none}, {1, shade.Alpha(0.7)}}));
    }
    return canvas;
}

CCanvas PaintReelMidground(const STheme& theme, const SReelLayout& reels) {
    CCanvas canvas(int(kStage.w), int(kStage.h));
    DrawRays(canvas, Around(Window(reels).Centre(), 1000), theme.accent.Lighter(0.5).Alpha(0.16), 20);
    DrawSparkles(canvas, Window(reels), 40, 8, theme.accent.Alpha(0.5), theme.seed);
    return canvas;
}

CCanvas PaintReelForeground(const STheme& theme, const SReelLayout& reels) {
    CCanvas canvas(int(kStage.w), int(kStage.h));
    const SRect window = Window(reels);
    // Starts at 1, as bars stand only between reels; the outer sides belong to the frame.
    for (int i = 1; i < kSlotReels; ++i) {
        const CPath bar = Rectangle({Reel(reels, i).x - 1.5, window.y, 3, window.h});
        canvas.Stroke(bar, theme.metal.Darker(0.8).Alpha(0.7), 2);
        canvas.Fill(bar, Metal(theme.metal));
    }
    // The reels run on above and below the window, so the frame reaches both dashes.
    const SRect outer = window.Inset(-19);
    // Only top and bottom are stretched, so the frame's width stays 19. A window that starts at 30
    // would put the top at 11, and it is moved to -1, just off the canvas.
    const double top = std::min(outer.y, -1.0), bottom = std::max(outer.Bottom(), kStage.h - 2);
    DrawFrame(canvas, theme, {outer.x, top, outer.w, bottom - top}, window);
    DrawTrim(canvas, theme, window);
    return canvas;
}

} // namespace bake
