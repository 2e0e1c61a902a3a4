// Interiors. The horizon is where the wall meets the floor; the light of day has no say indoors.
#include "tools/bake/paint/Emoji.h"
#include "tools/bake/paint/House.h"
#include "tools/bake/scenery/Grain.h"
#include "tools/bake/scenery/Stage.h"

namespace bake {
namespace {

// Paints the joints' dark colour over everything, then lays blocks on it. The grain function is
// passed in, so bricks and planks share this loop, and both grain functions must keep the same
// signature.
void DrawCourses(SStage& stage, SColor color, double width, double height, decltype(DrawWear) drawGrain) {
    stage.canvas.Paint(color.Darker(0.55));
    for (int row = 0; row * height < stage.Height(); ++row) {
        // Odd rows start half a block to the left, at -58 for bricks 116 wide, which staggers the
        // joints and still fills the left edge.
        for (double x = -(row % 2) * width / 2; x < stage.Width(); x += width) {
            const SColor tone = color.Darker(stage.random.Between(0, 0.22));
            // An inset of 2 on both neighbours leaves a joint 4 wide.
            const SRect block = SRect{x, row * height, width, height}.Inset(2);
            stage.canvas.Fill(RoundRect(block, 5),
                              Vertical({{0, tone.Lighter(0.2)}, {0.12, tone}, {1, tone.Darker(0.14)}}));
            drawGrain(stage.canvas, block.Inset(1), tone, SStage::DetailAt(block.Centre()));
        }
    }
}

void DrawDiamonds(SStage& stage, SColor color) {
    // Diamonds of 80 by 110 on a grid of the same pitch touch at their corners. The gaps between
    // them are diamonds too and show the plain wall, and the gold studs mark where the side
    // corners meet. The loops overrun the edges to finish the cut ones.
    for (double y = 0; y < stage.Height() + 60; y += 110) {
        for (double x = 0; x < stage.Width() + 40; x += 80) {
            stage.canvas.Fill(NamedShape("diamond", Around({x, y}, 80, 110), 0),
                              Vertical({color.Lighter(0.12), color.Darker(0.12)}));
            stage.canvas.Fill(Circle({x + 40, y}, 3.5), kGold.Alpha(0.7));
        }
    }
}

void Wall(SStage& stage, CLayerWords& words) {
    const bool bricks = words.Has("bricks"), planks = words.Has("planks");
    const bool stripes = words.Has("stripes"), diamonds = words.Has("diamonds");
    // The answer isn't needed, as a wall with no pattern word is already plain.
    words.Has("plain");
    const SColor color = words.Color(0x5c3c8c);
    CCanvas& canvas = stage.canvas;
    canvas.Paint(color);
    if (bricks)
        DrawCourses(stage, color, 116, 56, DrawWear);
    if (planks)
        DrawCourses(stage, color, 620, 48, DrawWoodGrain);
    if (diamonds)
        DrawDiamonds(stage, color);
    // The test for stripes sits in the loop condition, so without them nothing is drawn. In a
    // period of 72, the band takes 34 and the thin gold line runs down the middle of the remaining
    // 38.
    for (double x = 0; stripes && x < stage.Width(); x += 72) {
        canvas.Fill(Rectangle({x, 0, 34, stage.Height()}), color.Lighter(0.12));
        canvas.Fill(Rectangle({x + 52, 0, 2, stage.Height()}), kGold.Alpha(0.35));
    }
    // Laid over the pattern, so the light in the middle and the dark rim affect bricks, planks and
    // stripes alike.
    canvas.Paint(
        Radial({color.Lighter(0.6).Alpha(0.3), color.Alpha(0), color.Darker(0.8).Alpha(0.6)}, {0.5, 0.42}, 0.75));
}

void Floor(SStage& stage, CLayerWords& words) {
    const bool checks = words.Has("checks"), plain = words.Has("plain");
    const double y = stage.Level(words);
    // The second colour defaults to a darker form of the first, so the first has to be read before
    // it.
    const SColor color = words.Color(0xac6c34), other = words.Color(color.Darker(0.3));
    const SRect floor = stage.Below(y);
    // Across in tiles from the middle, and from 0 at the wall to 1 at the picture's foot.
    const auto project = [&](double across, double near) {
        // The scale runs from 1/2.4 at the wall to 1 at the foot, and the height follows the same
        // scale, so rows shrink with distance. Halfway in near, the scale is 0.59 and the point is
        // only 0.29 of the way down.
        const double scale = 1 / Lerp(2.4, 1, near);
        return SPoint{floor.w / 2 + across * (checks ? 170 : 110) * scale, y + floor.h * (scale * 2.4 - 1) / 1.4};
    };
    stage.canvas.Fill(Rectangle(floor), color);
    // Checks need six rows of tiles, while boards are one row reaching from the wall to the foot.
    const int rows = checks ? 6 : 1;
    for (int row = 0; !plain && row < rows; ++row) {
        const double far = double(row) / rows, near = double(row + 1) / rows;
        for (int tile = -22; tile < 22; ++tile) {
            const CPath shape =
                Polygon({project(tile, far), project(tile + 1, far), project(tile + 1, near), project(tile, near)});
            // A negative odd sum leaves -1 rather than 1, which still counts as true, so the
            // checks continue unbroken left of the middle.
            stage.canvas.Fill(shape, checks ? ((tile + row) % 2 ? other : color)
                                            : color.Mix(other, stage.random.Between(0, 0.6)));
            stage.canvas.Stroke(shape, other.Darker(0.5).Alpha(0.4), 1.5);
        }
    }
    stage.canvas.Fill(Rectangle(floor),
                      Vertical({{0, kInk.Alpha(0.55)}, {0.35, kInk.Alpha(0.05)}, {1, kInk.Alpha(0.2)}}));
    DrawGlow(stage.canvas, floor.Inset(floor.w * 0.12, 0), kWhite.Alpha(0.2));
    // Painted last, this skirting runs from 14 above the floor line to 2 below it and hides the
    // seam.
    stage.canvas.Fill(Rectangle({0, y - 14, floor.w, 16}), Shaded(color.Darker(0.4)));
}

void Table(SStage& stage, CLayerWords& words) {
    const double y = stage.Level(words);
    const SColor cloth = words.Color(0x14844c), wood = words.Color(0x7c401c);
    // An ellipse half as wide again as the picture, with its centre below the lower edge, so only
    // the far curve of the table is seen.
    const SRect top = {-stage.Width() * 0.25, y, stage.Width() * 1.5, (stage.Height() - y) * 2.6};
    // The strokes come before the cloth, which covers their inner halves and leaves the wooden rim
    // outside.
    stage.canvas.Stroke(Ellipse(top), wood.Darker(0.5), 46);
    stage.canvas.Stroke(Ellipse(top.Moved(0, -3)), wood, 32);
    stage.canvas.Fill(Ellipse(top), Radial({cloth.Lighter(0.15), cloth, cloth.Darker(0.5)}, {0.5, 0.25}, 0.5));
    stage.canvas.Stroke(Ellipse(top), kGold, 3);
    stage.canvas.Stroke(Ellipse(top.Inset(70, 36)), kGold.Alpha(0.35), 2);
}

SBrush Folds(SColor color, int count) {
    std::vector<SStop> stops;
    // A fold is four stops from dark through light to half dark. The next starts dark again, which
    // makes the crease.
    for (int fold = 0; fold < count; ++fold)
        stops.insert(stops.end(), {color.Darker(0.55), color, color.Lighter(0.14), color.Darker(0.2)});
    return Horizontal(stops);
}

void Curtains(SStage& stage, CLayerWords& words) {
    const SColor color = words.Color(0xc41830);
    CCanvas& canvas = stage.canvas;
    const CPath drape = SvgPath("M0 0 H190 Q170 330 62 470 Q112 600 118 768 H0 Z");
    for (double side : {1.0, -1.0}) {
        // Confines the mirroring to one pass, so the second drape and the swags start from the
        // normal coordinates.
        const auto scope = canvas.Scope();
        canvas.Scale(side, 1, canvas.Box().Centre());
        canvas.Stroke(drape, kInk.Alpha(0.25), 18);
        canvas.Fill(drape, Folds(color, 6));
        canvas.Stroke(SvgPath("M-4 486 Q36 490 66 468"), Metal(), 13);
    }
    // One swag per full 200 of width: 1024 gives 5, each 204.8 wide.
    const int swags = int(stage.Width() / 200);
    const double width = stage.Width() / swags;
    for (int i = 0; i < swags; ++i) {
        // The ellipse is centred on the top edge, so its lower 70 shows. It is 1.16 of a slot wide
        // and overlaps its neighbours, leaving no gaps.
        const CPath swag = Ellipse({(i - 0.08) * width, -70, width * 1.16, 140});
        canvas.Stroke(swag, kGold, 9);
        canvas.Fill(swag,
                    Radial({color.Darker(0.5), color, color.Darker(0.4), color.Lighter(0.1), color.Darker(0.35)}));
    }
}

void Columns(SStage& stage, CLayerWords& words) {
    const SColor stone = words.Color(0xf4ecdc);
    // The columns stand on the floor in front of the wall: with the horizon at 500 and a height of
    // 800, their foot is at 620.
    const double foot = Lerp(stage.horizon, stage.Height(), 0.4);
    for (double x : {70.0, stage.Width() - 70}) {
        const SRect shaft = {x - 40, 0, 80, foot};
        stage.canvas.Fill(Rectangle(shaft),
                          Horizontal({stone.Darker(0.4), stone.Lighter(0.3), stone, stone.Darker(0.45)}));
        for (double flute : {-30, -17, 0, 17, 30})
            stage.canvas.Fill(Rectangle({x + flute - 2, 0, 4, foot}), stone.Darker(0.6).Alpha(0.22));
        // Offsets are from the column's middle, two blocks for the capital and two for the base.
        // They follow the shaft to cover its ends, and the beam painted later overlaps the upper
        // block.
        for (const SRect& block :
             {SRect{-50, 62, 100, 20}, {-62, 38, 124, 26}, {-50, foot - 34, 100, 18}, {-62, foot - 18, 124, 28}})
            stage.canvas.Fill(RoundRect(block.Moved(x, 0), 7), Shaded(stone.Darker(0.08)));
    }
    stage.canvas.Fill(Rectangle({0, 0, stage.Width(), 42}), Shaded(stone.Darker(0.08)));
    stage.canvas.Fill(Rectangle({0, 28, stage.Width(), 5}), kGold);
}

// It looks out on the sky of the place's light.
void Window(SStage& stage, CLayerWords& words) {
    const SPoint centre = stage.Spot(words, 0.5, 0.34);
    const double height = stage.Size(words, 0.36);
    const SColor frame = words.Color(0xf0dcb0);
    const SRect box = Around(centre, height * 0.62, height);
    const CPath arch = NamedShape("arch", box, 0);
    // Comes before the panes so that the light spills onto the wall around them.
    DrawGlow(stage.canvas, box.Scaled(2.2), stage.light.haze.Alpha(0.3));
    stage.canvas.Fill(arch, Vertical({stage.light.zenith, stage.light.sky, stage.light.haze}));
    stage.canvas.Stroke(Polyline({box.At(0.5, 0), box.At(0.5, 1)}), frame, 6);
    for (double bar : {0.36, 0.68})
        stage.canvas.Stroke(Polyline({box.At(0, bar), box.At(1, bar)}), frame, 6);
    // The frame follows the bars and hides their ends. The dark stroke is 17 wide and the light
    // one 11, which leaves an edge of 3 on either side.
    stage.canvas.Stroke(arch, frame.Darker(0.45), 17);
    stage.canvas.Stroke(arch, frame, 11);
    stage.canvas.Fill(RoundRect(Around(box.At(0.5, 1.02), box.w + 44, 16), 4), Shaded(frame));
}

void DrawShelf(SStage& stage, double y) {
    stage.canvas.Fill(Rectangle({0, y + 14, stage.Width(), 30}), Vertical({kInk.Alpha(0.5), kClear}));
    stage.canvas.Fill(Rectangle({0, y, stage.Width(), 16}), Shaded(Rgb(0x9c602c)));
}

void Shelves(SStage& stage, CLayerWords& words) {
    const std::vector<std::string> wares = words.Pictograms();
    // Kept across the shelves, so the wares carry on in turn instead of starting over on each
    // board.
    size_t next = 0;
    for (double y = 150; y < stage.horizon - 60; y += 150) {
        DrawShelf(stage, y);
        // Steps are at least 84 and a ware is 68 wide, so two never touch. Its box ends 2 below
        // the top of the board, which is already drawn, so it appears to stand on it.
        for (double x = stage.random.Between(10, 50); x < stage.Width(); x += stage.random.Between(84, 130))
            DrawEmoji(stage.canvas, wares[next++ % wares.size()], {x, y - 66, 68, 68},
                      {.shadow = 2, .tint = kInk.Alpha(0.2)});
    }
}

void Books(SStage& stage, CLayerWords&) {
    for (double y = 130; y < stage.horizon - 30; y += 140) {
        // The step is taken at the end of the body, because it depends on the width drawn for the
        // book.
        for (double x = 0; x < stage.Width();) {
            // At most 108 tall with shelves 140 apart, so a book stays 16 clear of the board
            // above, which is itself 16 thick.
            const double width = stage.random.Between(18, 34), height = stage.random.Between(76, 108);
            const SColor cover =
                Rgb(0x942c2c).HueShifted(stage.random.Below(5) * 58).Darker(stage.random.Between(0.1, 0.4));
            const SRect spine = {x, y - height, width, height};
            stage.canvas.Fill(RoundRect(spine, 3),
                              Horizontal({cover.Darker(0.4), cover.Lighter(0.1), cover.Darker(0.3)}));
            for (double band : {0.14, 0.8})
                stage.canvas.Fill(Rectangle(spine.Part(0.1, band, 0.8, 0.03)), kGold.Alpha(0.6));
            // About one book in twelve is followed by a gap of 30, the others by a gap of 1.
            x += width + (stage.random.Below(12) == 0 ? 30 : 1);
        }
        DrawShelf(stage, y);
    }
}

void Torches(SStage& stage, CLayerWords& words) {
    const double y = words.Number("y", 0.3) * stage.Height();
    const CPath flame = SvgPath("M10 40 C-6 34 2 18 6 14 Q8 20 10 18 Q6 8 13 0 C14 12 30 32 10 40 Z");
    for (double x : {stage.Width() * 0.2, stage.Width() * 0.8}) {
        DrawGlow(stage.canvas, Around({x, y - 20}, 440), Rgb(0xffa840, 0.5));
        stage.canvas.Fill(flame.Stretched({x - 23, y - 78, 46, 82}), Vertical({Rgb(0xff5818), Rgb(0xffb028)}));
        stage.canvas.Fill(flame.Stretched({x - 12, y - 42, 24, 44}), Rgb(0xfff4a0));
        // The holder comes last and covers the lower ends of both flames, which reach just below
        // y.
        stage.canvas.Fill(SvgPath("M-24 0 H24 L9 22 L4 96 H-4 L-9 22 Z").Moved(x, y), Metal(Rgb(0x6c5038)));
    }
}

void Cave(SStage& stage, CLayerWords& words) {
    const SColor rock = words.Color(0x54447c);
    // Later rings are darker, start higher and close in less from the sides, so a strip of the
    // earlier ones stays visible behind them and the cave gains depth.
    for (int ring = 0; ring < 3; ++ring) {
        const uint64_t seed = stage.NewSeed();
        const SColor color = rock.Darker(0.1 + ring * 0.25);
        CPath roof = CPath().Move({-10, -10});
        for (double x = -10; x < stage.Width() + 30; x += 14) {
            // The seventh power keeps this near 0 across the middle and lets it shoot up at the
            // sides. For the first ring, 1.16 at the edge becomes 2.8, or some 1750 downwards,
            // which forms the cave's walls.
            const double side = std::pow(std::abs(2 * x / stage.Width() - 1) + 0.16 - ring * 0.07, 7);
            // Negative noise gives no drip, and squaring thins out the weaker ones, so the edge
            // hangs in separate points.
            const double drip = std::pow(std::max(0.0, Noise(seed, x / 22)), 2) * 110;
            roof.Line({x, 130 - ring * 50 + side * 620 + drip});
        }
        roof.Line({stage.Width() + 30, -10}).Close();
        // The rim and shadow are drawn before the fill, which hides the parts of them that fall
        // inside the rock.
        stage.canvas.Stroke(roof, color.Lighter(0.15), 4);
        stage.canvas.Soft(roof, kInk.Alpha(0.5), 18);
        stage.canvas.Fill(roof, color);
        const auto scope = stage.canvas.Scope();
        // Keeps the facets within the outline. The clip belongs to the scope above and ends with
        // this pass, so the next ring is not cut by it.
        stage.canvas.Clip(roof);
        DrawFacets(stage.canvas, stage.canvas.Box(), color, CRandom(seed));
    }
}

void Crystals(SStage& stage, CLayerWords& words) {
    const SColor first = words.Color(0x58d8ff), second = words.Color(0xe070ff);
    const CPath shard = SvgPath("M-9 0 L-15 -74 L0 -100 L15 -74 L9 0 Z");
    // x and y are shares of the picture and w is the scale, with 1.7 making a tallest shard of
    // 170. The small far clusters come first.
    for (const SRect& at : {SRect{0.22, 0.77, 0.6}, {0.8, 0.78, 0.7}, {0.93, 0.98, 1.5}, {0.07, 0.97, 1.7}}) {
        const SPoint foot = stage.canvas.Box().At(at.x, at.y);
        const SColor color = at.x < 0.5 ? first : second;
        DrawGlow(stage.canvas, Around(foot - SPoint{0, 40 * at.w}, 260 * at.w), color.Alpha(0.4));
        // The outer shards are drawn first and the upright one last, in front. Leaning ones are
        // shorter: at 44 degrees the scale drops to 0.54.
        for (double angle : {-44, 40, -20, 19, 0}) {
            const double scale = at.w * (1 - std::abs(angle) / 95);
            // Shards are scaled and then turned about their foot. The stops at 0.5 and 0.52 lie so
            // close that the colour breaks sharply, like an edge between two faces.
            stage.canvas.Fill(
                shard.Mapped([&](SPoint p) { return foot + p * scale; }).Rotated(angle, foot),
                Horizontal(
                    {{0, color.Lighter(0.7)}, {0.5, color}, {0.52, color.Darker(0.3)}, {1, color.Darker(0.45)}}));
        }
    }
}

} // namespace

std::span<const SLayerPainter> RoomLayers() {
    // Static for the sake of the returned span, which only refers to these rows.
    static constexpr SLayerPainter kLayers[] = {
        {"wall", Wall},       {"floor", Floor},   {"table", Table},       {"curtains", Curtains},
        {"columns", Columns}, {"window", Window}, {"shelves", Shelves},   {"books", Books},
        {"torches", Torches}, {"cave", Cave},     {"crystals", Crystals},
    };
    return kLayers;
}

} // namespace bake
