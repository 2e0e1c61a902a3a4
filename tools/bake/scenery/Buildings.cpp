// What people have built out of doors.
#include "tools/bake/paint/House.h"
#include "tools/bake/scenery/Stage.h"

namespace bake {
namespace {

// Windows are filled with this colour as it stands, without passing through stage.Lit, so a change
// of the stage's light leaves them as they are.
constexpr SColor kLamplight = Rgb(0xffdc78);

// Draws shapes given with their foot at the origin, in hundredths of the building's height.
struct SSite {
    // The foot sits 10 pixels below the chosen spot, so the base of the building sinks a little
    // into the ground.
    SSite(SStage& onStage, CLayerWords& words, double x, double height)
        : stage(onStage), foot(stage.Spot(words, x) + SPoint{0, 10}), size(stage.Size(words, height)) {}

    // Scales first and then shifts, so the origin lands on the foot. With a size of 220, the point
    // {0, -100} ends up 220 pixels above the foot; y grows downwards, which is why the shapes
    // below use negative heights.
    CPath Placed(const CPath& shape) const {
        return shape.Mapped([&](SPoint p) { return foot + p * (size / 100); });
    }
    // The gradient runs from dark at the left to light at the right, so parts drawn one by one
    // seem to share a light from the right.
    void Solid(const CPath& shape, SColor color) const {
        const SColor lit = stage.Lit(color, 0.06);
        stage.canvas.Fill(Placed(shape), Horizontal({lit.Darker(0.22), lit, lit.Lighter(0.12)}));
    }
    // The width is in hundredths of the height as well, so outlines keep their proportion when a
    // recipe changes the size.
    void Lines(const CPath& shape, SColor color, double width) const {
        stage.canvas.Stroke(Placed(shape), stage.Lit(color), width * size / 100);
    }
    void Window(SRect box) const { stage.canvas.Fill(Placed(NamedShape("arch", box, 0)), kLamplight); }

    // Must stay the first member: members are initialised in the order of declaration, and the
    // initialisers of foot and size read it.
    SStage& stage;
    SPoint foot;
    double size;
};

// Painted from back to front. The round-topped tower covers x 48 to 78 and the barn's wall reaches
// 50, so the wall, which comes later, hides the tower's left edge.
void Barn(SStage& stage, CLayerWords& words) {
    const SSite site(stage, words, 0.82, 0.22);
    const SColor paint = words.Color(0xd8382c);
    site.Solid(Rectangle({48, -92, 30, 92}), Rgb(0xc8d0d8));
    site.Solid(SvgPath("M46 -92 C48 -116 78 -116 80 -92 Z"), Rgb(0x7c90a8));
    site.Solid(SvgPath("M-50 0 V-52 L-34 -82 L0 -98 L34 -82 L50 -52 V0 Z"), paint);
    site.Lines(SvgPath("M-55 -48 L-36 -84 L0 -101 L36 -84 L55 -48"), Rgb(0x54342c), 7);
    site.Solid(Rectangle({-22, -44, 44, 44}), paint.Darker(0.3));
    // One path holds the door frame, its two diagonals and, after the last move, the board that
    // crosses the whole front at the height of the eaves.
    site.Lines(SvgPath("M-22 0 V-44 H22 V0 L-22 -44 M22 -44 L-22 0 M-50 -52 H50"), kWhite, 3);
    site.Window({-8, -80, 16, 19});
}

// Works in pixels without an SSite, because the fence has no single foot: it runs across the whole
// stage, 26 pixels below the level.
void Fence(SStage& stage, CLayerWords& words) {
    const double y = stage.Level(words) + 26, size = stage.Size(words, 0.055);
    const SColor wood = stage.Lit(words.Color(0xf4e4c4));
    for (double rail : {0.3, 0.66})
        stage.canvas.Fill(Rectangle({0, y - size * rail, stage.Width(), size * 0.13}), wood.Darker(0.25));
    const CPath picket = SvgPath("M0 10 V2 L1 0 L2 2 V10 Z");
    // Pickets are 0.26 of the height wide and start every 0.55 of it. At a height of 100 that is
    // 26 pixels of wood and 29 of gap, through which the darker rails drawn before them show.
    for (double x = 4; x < stage.Width(); x += size * 0.55)
        stage.canvas.Fill(picket.Stretched({x, y - size, size * 0.26, size}), Vertical({wood, wood.Darker(0.15)}));
}

void Castle(SStage& stage, CLayerWords& words) {
    const SSite site(stage, words, 0.5, 0.42);
    const SColor stone = words.Color(0xece0d4), roof = words.Color(0x4464d0);
    // Heights count upwards from the ground, and the roof adds one and a half widths. For tower(0,
    // 18, 70) the tip is at -70 - 27 = -97 and the pennant reaches -103, slightly above the
    // nominal 100.
    const auto tower = [&](double x, double width, double height) {
        site.Solid(Rectangle({x - width / 2, -height, width, height}), stone);
        site.Solid(Rectangle({x - width * 0.6, -height, width * 1.2, 3}), stone.Darker(0.15));
        const double tip = -height - width * 1.5;
        site.Solid(Polygon({{x - width * 0.68, -height}, {x, tip}, {x + width * 0.68, -height}}), roof);
        site.Solid(Polygon({{x, tip + 1}, {x, tip - 6}, {x + 8, tip - 3.5}}), Rgb(0xf04040));
        site.Window({x - 2, -height + 7, 4, 8});
    };
    // The order gives the depth: the three inner towers come first so that the wall covers their
    // feet, and the two outer ones follow the wall to hide its ends at -46 and 46.
    tower(0, 18, 70);
    tower(-22, 13, 54);
    tower(23, 13, 58);
    site.Solid(Rectangle({-46, -28, 92, 28}), stone.Darker(0.08));
    // Ten battlements, from -42 to 37.2. Their lower edge at -27.5 overlaps the wall's top at -28,
    // so no seam shows between them.
    for (double x = -42; x < 42; x += 8.8)
        site.Solid(Rectangle({x, -32, 5, 4.5}), stone.Darker(0.08));
    tower(-48, 16, 38);
    tower(48, 16, 38);
    site.Solid(NamedShape("arch", {-8, -21, 16, 21}, 0), Rgb(0x54301c));
}

void Pagoda(SStage& stage, CLayerWords& words) {
    const SSite site(stage, words, 0.78, 0.46);
    const SColor wall = words.Color(0xd83428), tiles = words.Color(0x2c5458);
    const CPath roof = SvgPath("M0 3 Q24 9 34 0 H66 Q76 9 100 3 Q92 12 80 12 H20 Q8 12 0 3 Z");
    // Drawn before the storeys, so the top roof, which begins at -87, hides the lower end of the
    // mast.
    site.Lines(Polyline({{0, -80}, {0, -100}}), kGold, 1.6);
    for (int storey = 0; storey < 4; ++storey) {
        // Storeys are 21 high and narrow by 3.8 on either side: the lowest has a half width of 21
        // and a top at -21, the fourth 9.6 and -84.
        const double half = 21 - storey * 3.8, y = -21.0 * (storey + 1);
        site.Solid(Rectangle({-half, y, half * 2, 21}), wall);
        for (double x : {-0.55, 0.0, 0.55})
            site.Window({x * half - 1.8, y + 10, 3.6, 8});
        // The roof covers y - 3 to y + 7 and so stays clear of the windows, which begin at y + 10.
        // The next storey's wall is painted over its uppermost 3 units and seems to stand on it.
        site.Solid(roof.Stretched({-half * 1.9, y - 3, half * 3.8, 10}), tiles);
    }
}

void Pyramids(SStage& stage, CLayerWords& words) {
    const double y = stage.Level(words) + 24, size = stage.Size(words, 0.36);
    const SColor stone = words.Color(0xf0bc58);
    // Each point holds a place across the stage and a share of the full height. The share also
    // stands for nearness: 0.55 is lit at a distance of 0.225 and 1 at none, so the list must run
    // from far to near.
    for (const SPoint& at : {SPoint{0.32, 0.55}, {0.85, 0.66}, {0.6, 1}}) {
        const double height = size * at.y, x = at.x * stage.Width();
        const SColor lit = stage.Lit(stone, (1 - at.y) * 0.5);
        const CPath pyramid = Polygon({{x - height * 1.1, y}, {x, y - height}, {x + height * 1.1, y}});
        // The clip lets the courses below be plain bars across the whole stage. The scope belongs
        // to one pass of the loop, so the next pyramid is not cut to this one's outline.
        const auto scope = stage.canvas.Scope();
        stage.canvas.Clip(pyramid);
        stage.canvas.Fill(pyramid, Vertical({lit.Lighter(0.3), lit}));
        stage.canvas.Fill(Polygon({{x + height * 0.35, y}, {x, y - height}, {x + height * 1.1, y}}), lit.Darker(0.3));
        for (double course = y; course > y - height; course -= 15)
            stage.canvas.Fill(Rectangle({0, course, stage.Width(), 1.5}), lit.Darker(0.6).Alpha(0.2));
    }
}

void Skyline(SStage& stage, CLayerWords& words) {
    const double y = stage.Level(words) + 4, size = stage.Size(words, 0.46);
    const SColor wall = words.Color(0x3c3c7c);
    // The farthest row comes first and is made taller by 1 + distance, up to 1.55 times, so that
    // it still shows above the nearer rows.
    for (double distance : {0.55, 0.28, 0.0}) {
        const SColor color = stage.Lit(wall, distance);
        for (double x = -20; x < stage.Width();) {
            // Chosen to fit the windows, which are 6 wide and 13 apart: n columns need 13n + 7.
            // With n = 3 the width is 46, the last window ends at 39, and a margin of 7 remains on
            // both sides.
            const double width = 13 * (3 + stage.random.Below(4)) + 7;
            const double height = size * stage.random.Between(0.3, 0.65) * (1 + distance);
            // One building in three gets a box and a mast on its roof. Both reach 2 pixels into
            // what is below them, so the parts join without a gap.
            if (stage.random.Below(3) == 0) {
                stage.canvas.Fill(Rectangle({x + width * 0.2, y - height - 16, width * 0.6, 18}), color);
                stage.canvas.Fill(Rectangle({x + width / 2 - 1, y - height - 48, 2.5, 34}), color);
            }
            stage.canvas.Fill(Rectangle({x, y - height, width, height}), Vertical({color, color.Darker(0.25)}));
            for (double row = y - height + 10; row < y - 14; row += 17) {
                // Two windows in five are bright and the others faint. Both fade with distance: at
                // 0.55 the factor is 1 - 0.77 = 0.23, which turns 0.9 into about 0.21. A row at a
                // distance above 0.71 would make the alpha negative.
                for (double column = x + 7; column < x + width - 8; column += 13)
                    stage.canvas.Fill(Rectangle({column, row, 6, 9}),
                                      kLamplight.Alpha((stage.random.Below(5) < 2 ? 0.9 : 0.1) * (1 - distance * 1.4)));
            }
            x += width + stage.random.Between(2, 22);
        }
    }
}

void Tents(SStage& stage, CLayerWords& words) {
    SSite site(stage, words, 0.5, 0.4);
    const SColor stripe = words.Color(0xe83040);
    // Keeps the unchanged place and size, since the loop overwrites those of site for the side
    // tents.
    const SSite middle = site;
    // The side tents are drawn first, at 0.6 of the size, so that the large one in the middle
    // stands in front.
    for (double side : {-1.0, 1.0, 0.0}) {
        site.size = middle.size * (side == 0 ? 1 : 0.6);
        site.foot.x = middle.foot.x + side * middle.size * 1.15;
        for (int i = -5; i < 5; ++i) {
            // For negative odd i the remainder is -1, which still counts as true, so the stripes
            // alternate across zero. The hue turns by -130 on the left, 130 on the right and not
            // at all in the middle.
            const SColor color = i % 2 ? stripe.HueShifted(side * 130) : kWhite;
            const double left = i * 13, right = left + 13;
            // Neighbouring wall strips start 11.7 apart but are 11.9 wide, and the overlap closes
            // the joints.
            site.Solid(Rectangle({left * 0.9, -42, 11.9, 42}), color.Darker(0.12));
            site.Solid(CPath()
                           .Move({0, -92})
                           .Quad({left * 0.4, -58}, {left, -42})
                           .Quad({left + 6.5, -32}, {right, -42})
                           .Quad({right * 0.4, -58}, {0, -92}),
                       color);
        }
        site.Solid(SvgPath("M-15 0 Q-4 -12 0 -32 Q4 -12 15 0 Z"), kInk);
        site.Solid(SvgPath("M0 -90 V-104 L14 -99 L1 -95 Z"), kGold);
    }
}

void Bunting(SStage& stage, CLayerWords& words) {
    const double top = words.Number("y", 0.02) * stage.Height(), swag = stage.Width() / 2;
    // The absolute sine hangs the cord from `top` at every multiple of swag and lets it sag by 60
    // pixels halfway between.
    const auto cord = [&](double x) { return SPoint{x, top + 60 * std::abs(std::sin(x / swag * kPi))}; };
    CPath line;
    // Twelve flags to a swag and two swags to the stage, so 24 flags fill the width exactly.
    // Another count here needs the divisor 12 changed with it.
    for (int flag = 0; flag < 24; ++flag) {
        const double x = flag * swag / 12, width = swag / 12;
        line.Line(cord(x)).Line(cord(x + width));
        stage.canvas.Fill(Polygon({cord(x + 3), cord(x + width - 3), cord(x + width / 2) + SPoint{0, 46}}),
                          Shaded(Rgb(0xff4858).HueShifted(flag * 67)));
    }
    // Stroked after the flags, so the cord runs over their upper edges.
    stage.canvas.Stroke(line, Rgb(0xfff4dc), 2.5);
}

} // namespace

std::span<const SLayerPainter> BuildingLayers() {
    // Static, so the returned span stays valid after the call. The painters are local to this
    // source, and a row here is what makes one reachable from outside.
    static constexpr SLayerPainter kLayers[] = {
        {"barn", Barn},         {"fence", Fence},     {"castle", Castle}, {"pagoda", Pagoda},
        {"pyramids", Pyramids}, {"skyline", Skyline}, {"tents", Tents},   {"bunting", Bunting},
    };
    return kLayers;
}

} // namespace bake
