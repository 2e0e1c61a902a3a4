// What is overhead, and the lights and weather in the air.
#include "tools/bake/paint/House.h"
#include "tools/bake/scenery/Stage.h"

namespace bake {
namespace {

void DrawStars(SStage& stage, int count) {
    for (int i = 0; i < count; ++i) {
        const SPoint at = stage.random.Within({0, 0, stage.Width(), stage.horizon});
        const double size = stage.random.Next();
        // One random number sets both brightness and radius, so bright stars are also the big
        // ones. Stars fade to 40% of their strength at the horizon: a size of 0.5 halfway down
        // gives 0.675 * 0.7, an alpha of about 0.47.
        const SColor color = kWhite.Alpha((0.35 + 0.65 * size) * (1 - 0.6 * at.y / stage.horizon));
        if (size > 0.93)
            DrawSparkle(stage.canvas, at, 8, color);
        else
            stage.canvas.Fill(Circle(at, 0.7 + size * 1.2), color);
    }
}

// Takes up to three colours, in the order zenith, sky, haze. They are written back into the
// stage's light, so clouds, mist and lit colours in later layers follow them; a layer painted
// before this one still sees the old light.
void Sky(SStage& stage, CLayerWords& words) {
    SLight& light = stage.light;
    light.zenith = words.Color(light.zenith);
    light.sky = words.Color(light.sky);
    light.haze = words.Color(light.haze);
    const double horizon = stage.horizon / stage.Height();
    stage.canvas.Paint(Vertical({{0, light.zenith}, {horizon * 0.55, light.sky}, {horizon, light.haze}}));
    // The light's star count is meant for a width of 1024, so a wider stage gets more of them at
    // the same density.
    DrawStars(stage, int(light.stars * stage.Width() / 1024));
}

void Stars(SStage& stage, CLayerWords& words) {
    DrawStars(stage, stage.Count(words, 120));
}

void DrawMoon(SStage& stage, SPoint at, double radius, SColor color) {
    DrawGlow(stage.canvas, Around(at, radius * 6), color.Alpha(0.4));
    stage.canvas.Fill(Circle(at, radius), Radial({color.Lighter(0.7), color}, {0.4, 0.35}, 0.7));
    // Craters are given as fractions of a box around the moon, so they move and grow with it.
    for (const SRect& crater : {SRect{0.2, 0.28, 0.2, 0.2}, {0.55, 0.18, 0.13, 0.13}, {0.52, 0.56, 0.26, 0.24}})
        stage.canvas.Fill(Ellipse(Around(at, radius * 2).Part(crater.x, crater.y, crater.w, crater.h)),
                          color.Darker(0.3).Alpha(0.22));
}

void Moon(SStage& stage, CLayerWords& words) {
    const SPoint at = stage.Spot(words, 0.82, 0.17);
    const double radius = stage.Size(words, 0.07);
    DrawMoon(stage, at, radius, words.Color(0xf4ecc4));
}

// In a light with stars the moon takes the sun's place, so that every preset has a night.
void Sun(SStage& stage, CLayerWords& words) {
    const SPoint at = stage.Spot(words, 0.82, 0.15);
    const double radius = stage.Size(words, 0.065);
    const SColor color = words.Color(0xffe270);
    // The colour has been asked for before this branch even though the moon ignores it. Otherwise
    // "sun red" would be refused as an unknown word in any light with stars.
    if (stage.light.stars > 0)
        return DrawMoon(stage, at, radius, Rgb(0xf4ecc4));
    DrawRays(stage.canvas, Around(at, radius * 13), color.Lighter(0.6).Alpha(0.25), 16);
    DrawGlow(stage.canvas, Around(at, radius * 7), color.Lighter(0.4).Alpha(0.75));
    stage.canvas.Fill(Circle(at, radius), Radial({color.Lighter(0.85), color.Lighter(0.5), color}));
}

// The base is the middle of the cloud's flat underside. A rounded slab carries six puffs whose
// radii follow a sine, so the cloud is highest near its middle: at width 200 the third puff has a
// radius of about 31 when the random factor is 1. Each puff ends 0.02 of the width above the base,
// inside the slab, which keeps the outline in one piece.
void DrawCloud(SStage& stage, SPoint base, double width, double alpha) {
    constexpr int kPuffs = 6;
    CPath cloud = RoundRect({base.x - width / 2, base.y - width * 0.13, width, width * 0.13}, width * 0.065);
    for (int i = 0; i < kPuffs; ++i) {
        const double along = (i + 0.5) / kPuffs;
        const double radius = width * (0.05 + 0.11 * std::sin(along * kPi) * stage.random.Between(0.6, 1.15));
        cloud.Add(Circle({base.x + (along - 0.5) * width * 0.84, base.y - radius - width * 0.02}, radius));
    }
    const SColor color = stage.light.cloud;
    stage.canvas.Fill(cloud,
                      Vertical({{0.35, color.Alpha(alpha)}, {1, color.Mix(stage.light.sky, 0.45).Alpha(alpha)}}));
    // The clip must end with this cloud, or the next one would be cut to its outline.
    const auto scope = stage.canvas.Scope();
    stage.canvas.Clip(cloud);
    // These offsets count upwards from the base, in widths. At each, a glow of sky colour goes
    // down first and a disc of cloud colour, fading out downwards, covers its upper part, which
    // models a lobe inside the cloud.
    for (const SPoint& at : {SPoint{-0.26, 0.02}, {0.24, 0.03}, {-0.02, 0.05}}) {
        const SPoint centre = base + SPoint{at.x, -at.y} * width;
        DrawGlow(stage.canvas, Around(centre - SPoint{0, width * 0.03}, width * 0.4), stage.light.sky.Alpha(0.22));
        stage.canvas.Fill(Circle(centre, width * 0.12), Vertical({{0, color.Alpha(alpha)}, {0.6, color.Alpha(0)}}));
    }
}

void Clouds(SStage& stage, CLayerWords& words) {
    const int count = stage.Count(words, 5);
    for (int i = 0; i < count; ++i) {
        // Steps of 0.618, wrapped at 1, keep neighbours at different heights: before the random
        // part they run 0, 0.618, 0.236, 0.854. Height 0 is a small, faint cloud near the horizon,
        // and height 1 a large, dense one at y = 90.
        const double height = std::fmod(i * 0.618 + stage.random.Between(0, 0.2), 1);
        // Each cloud has its own slot of the width, so chance cannot heap them all on one side.
        const double x = (i + stage.random.Between(0.2, 0.8)) / count * stage.Width();
        DrawCloud(stage, {x, Lerp(stage.horizon * 0.72, 90, height)}, Lerp(130, 260, height), Lerp(0.7, 0.97, height));
    }
}

void CloudBank(SStage& stage, CLayerWords& words) {
    // Rows go from top to bottom so that lower ones overlap those behind. They run past the lower
    // edge because a cloud rises above its base, and clouds 440 wide set 250 apart leave no gaps
    // in a row.
    for (double y = stage.Level(words); y < stage.Height() + 160; y += 70) {
        for (double x = stage.random.Between(-100, 0); x < stage.Width() + 200; x += 250)
            DrawCloud(stage, {x, y + stage.random.Between(20, 60)}, 440, 1);
    }
}

void Rays(SStage& stage, CLayerWords& words) {
    const SPoint from = stage.Spot(words, 0.5);
    const SColor color = words.Color(0xfff0c0);
    DrawRays(stage.canvas, Around(from, stage.Width() * 1.7), color.Alpha(0.24), 18);
    DrawGlow(stage.canvas, Around(from, stage.Width() * 0.8), color.Alpha(0.35));
}

void Shafts(SStage& stage, CLayerWords& words) {
    const SColor color = words.Color(0xfffce0);
    for (int i = 0; i < 9; ++i) {
        const double x = (i + stage.random.Next()) / 9 * stage.Width();
        const double width = stage.random.Between(20, 70);
        // The foot leans away from 70% of the width, so the shafts fan out as if from a source
        // above that point. On a stage 1000 wide, a shaft at x = 200 lands at 200 - 500 * 0.45 =
        // -25, while one at 700 falls straight.
        const double foot = x + (x - stage.Width() * 0.7) * 0.45;
        const double y = stage.Height() * stage.random.Between(0.7, 1);
        stage.canvas.Fill(Polygon({{x, 0}, {x + width, 0}, {foot + width * 2.4, y}, {foot, y}}),
                          Vertical({color.Alpha(0.24), color.Alpha(0)}));
    }
}

// Searchlights, or a stage's spots.
void Beams(SStage& stage, CLayerWords& words) {
    const SColor color = words.Color(0xffe8b0);
    const int count = stage.Count(words, 4);
    for (int i = 0; i < count; ++i) {
        // The source lies 40 pixels below the horizon, where land painted later can cover it.
        const SPoint from = {(i + stage.random.Between(0.2, 0.8)) / count * stage.Width(), stage.horizon + 40};
        const double angle = stage.random.Between(-30, 30);
        // The three wedges are nested and their alphas add up: the core within 3 degrees is
        // painted three times and the rim beyond 5 degrees once, which softens the edge.
        for (double spread : {6.5, 5.0, 3.0})
            stage.canvas.Fill(Wedge(from, 900, angle - spread, angle + spread),
                              Vertical({color.Alpha(0), color.Alpha(0.14)}));
    }
}

void Rainbow(SStage& stage, CLayerWords& words) {
    // Lowering the centre by 60 pixels carries the ends of the arcs below the chosen spot, by
    // default the horizon.
    const SPoint centre = stage.Spot(words, 0.5) + SPoint{0, 60};
    double radius = stage.Size(words, 0.56);
    for (unsigned band : {0xff5050, 0xffa030, 0xffe840, 0x58d858, 0x48a8ff, 0xa068f0}) {
        stage.canvas.Stroke(CPath().Arc(centre, radius, -90, 90), Vertical({Rgb(band, 0.8), Rgb(band, 0.2)}), 17);
        // The step is a little less than the stroke's width of 17, so neighbouring bands overlap
        // by half a pixel and no sky shows between them.
        radius -= 16.5;
    }
}

void Aurora(SStage& stage, CLayerWords& words) {
    const SColor colors[] = {words.Color(0x50ffb0), words.Color(0xb070ff)};
    for (int band = 0; band < 2; ++band) {
        // One seed serves the whole band, so the noise runs smoothly from one column of 2 pixels
        // to the next. The offsets 9 and 5 let height and brightness vary apart from the foot.
        const uint64_t seed = stage.NewSeed();
        for (double x = 0; x < stage.Width(); x += 2) {
            const double foot = stage.horizon * (0.58 - 0.2 * band + 0.2 * Noise(seed, x / 260));
            const double height = 150 + 60 * Noise(seed + 9, x / 30, 2);
            const SColor color = colors[band].Alpha(0.45 + 0.2 * Noise(seed + 5, x / 90, 2));
            stage.canvas.Fill(Rectangle({x, foot - height, 2, height}),
                              Vertical({{0, color.Alpha(0)}, {0.85, color}, {1, color.Alpha(0)}}));
        }
    }
}

void Nebula(SStage& stage, CLayerWords& words) {
    const SColor colors[] = {words.Color(0xd040c0), words.Color(0x3070ff)};
    for (int i = 0; i < 26; ++i) {
        // The same number sets both x and height, so the glows form a diagonal band, from about
        // 0.8 of the horizon's height at the left to 0.2 at the right.
        const double along = stage.random.Next();
        const SPoint at = {along * stage.Width(),
                           stage.horizon * (0.8 - 0.6 * along + stage.random.Between(-0.2, 0.2))};
        DrawGlow(stage.canvas, Around(at, stage.random.Between(200, 520)), colors[i % 2].Alpha(0.2));
    }
}

void Planet(SStage& stage, CLayerWords& words) {
    // This must be asked before the colour, since Color takes the first plain word left and would
    // try to read "bare" as a colour.
    const bool ringed = !words.Has("bare");
    const SPoint at = stage.Spot(words, 0.82, 0.22);
    const double radius = stage.Size(words, 0.12);
    const SColor color = words.Color(0xf0a050);
    CCanvas& canvas = stage.canvas;
    const auto tilted = canvas.Scope();
    canvas.Rotate(-18, at);
    const auto drawRing = [&](double from, double to) {
        // Squashes a circle into an ellipse about the planet's centre: a point 100 pixels above it
        // ends up 26 above.
        const auto flatten = [&](SPoint p) { return SPoint{p.x, at.y + (p.y - at.y) * 0.26}; };
        for (double reach : {1.5, 1.68, 1.8})
            canvas.Stroke(CPath().Arc(at, radius * reach, from, to).Mapped(flatten), color.Lighter(0.5),
                          radius * 0.045);
    };
    DrawGlow(canvas, Around(at, radius * 3.2), color.Alpha(0.45));
    // The upper half of the ring is painted before the disc and so passes behind it; the lower
    // half follows after the disc and passes in front.
    if (ringed)
        drawRing(-90, 90);
    {
        // The inner scope drops the clip but keeps the tilt, so the front of the ring can reach
        // beyond the disc.
        const auto clipped = canvas.Scope();
        canvas.Clip(Circle(at, radius));
        canvas.Fill(Circle(at, radius), Vertical({color, color.Lighter(0.4), color.Darker(0.15), color.Lighter(0.25),
                                                  color, color.Darker(0.2), color.Lighter(0.3), color}));
        canvas.Fill(Circle(at, radius), Radial({{0.4, kClear}, {1, Rgb(0x0a0424, 0.85)}}, {0.32, 0.3}, 0.85));
    }
    if (ringed)
        drawRing(90, 270);
}

void Fireworks(SStage& stage, CLayerWords& words) {
    const int count = stage.Count(words, 5);
    for (int i = 0; i < count; ++i) {
        const SPoint at = {(i + 0.5) / count * stage.Width(), stage.horizon * stage.random.Between(0.15, 0.5)};
        const double radius = stage.random.Between(55, 100);
        // Hues come from the index and no colour word is read, so a colour given to this layer is
        // refused.
        const SColor color = Rgb(0xff6080).HueShifted(i * 77);
        DrawGlow(stage.canvas, Around(at, radius * 2.8), color.Alpha(0.35));
        for (int spark = 0; spark < 36; ++spark) {
            // The 36 sparks stand 10 degrees apart, and every other one stops at 0.66 of the
            // radius, which makes an inner and an outer ring.
            const SPoint reach = Polar(spark * 10, radius * (spark % 2 ? 1 : 0.66));
            stage.canvas.Stroke(Polyline({at + reach * 0.45, at + reach * 0.9}), color.Lighter(0.3).Alpha(0.8), 1.8);
            stage.canvas.Fill(Circle(at + reach, 2.4), color.Lighter(0.7));
        }
    }
}

void Mist(SStage& stage, CLayerWords& words) {
    const double y = stage.Level(words);
    const SColor color = words.Color(stage.light.haze.Lighter(0.3));
    // Glows 460 wide every 110 pixels lie about four deep, so together they read as one bank in
    // spite of their low alpha.
    for (double x = 0; x < stage.Width() + 100; x += 110)
        DrawGlow(stage.canvas, Around({x, y + stage.random.Between(-30, 40)}, 460, 130), color.Alpha(0.3));
}

void Snow(SStage& stage, CLayerWords& words) {
    for (int flakes = stage.Count(words, 150); flakes > 0; --flakes) {
        const SPoint at = stage.random.Within(stage.canvas.Box());
        stage.canvas.Fill(Circle(at, stage.random.Between(1.5, 4.5)), Radial({kWhite, kWhite, kWhite.Alpha(0.1)}));
    }
}

void Bubbles(SStage& stage, CLayerWords& words) {
    for (int bubbles = stage.Count(words, 36); bubbles > 0; --bubbles) {
        const SPoint at = stage.random.Within(stage.canvas.Box());
        // The cube favours small bubbles: 0.5 gives 4 + 14 * 0.125 = 5.75, though radii can come
        // close to 18.
        const double radius = 4 + 14 * std::pow(stage.random.Next(), 3);
        stage.canvas.Fill(Circle(at, radius), Radial({{0.6, kWhite.Alpha(0.04)}, {1, kWhite.Alpha(0.5)}}));
        stage.canvas.Fill(Circle(at + Polar(-40, radius * 0.5), radius * 0.2), kWhite.Alpha(0.8));
    }
}

// Out-of-focus lamps when large, fireflies and embers when small.
void FloatingLights(SStage& stage, CLayerWords& words) {
    const SColor color = words.Color(0xffd070);
    const double size = stage.Size(words, 0.05);
    for (int lights = stage.Count(words, 40); lights > 0; --lights) {
        const SPoint at = stage.random.Within(stage.canvas.Box());
        const double radius = size * stage.random.Between(0.25, 1);
        // Larger lamps are fainter. At the default size the radii run from 9.6 to 38.4 and the
        // alphas from about 0.42 down to 0.10; at a radius of 4 or less a lamp is at full
        // strength.
        const SColor lamp = color.Alpha(std::min(1.0, 4 / radius));
        stage.canvas.Fill(Circle(at, radius), Radial({{0.7, lamp}, {1, lamp.Alpha(0)}}));
    }
}

} // namespace

std::span<const SLayerPainter> SkyLayers() {
    // The table is static because the returned span only points at it. The names are what a
    // place's text uses, so a new painter can be reached only through an entry here.
    static constexpr SLayerPainter kLayers[] = {
        {"sky", Sky},         {"stars", Stars},           {"sun", Sun},       {"moon", Moon},
        {"clouds", Clouds},   {"cloudbank", CloudBank},   {"rays", Rays},     {"shafts", Shafts},
        {"beams", Beams},     {"rainbow", Rainbow},       {"aurora", Aurora}, {"nebula", Nebula},
        {"planet", Planet},   {"fireworks", Fireworks},   {"mist", Mist},     {"snow", Snow},
        {"bubbles", Bubbles}, {"lights", FloatingLights},
    };
    return kLayers;
}

} // namespace bake
