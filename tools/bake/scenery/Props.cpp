// Pictograms set into a place, and the finishes laid over all of it.
#include "tools/bake/paint/Emoji.h"
#include "tools/bake/paint/House.h"
#include "tools/bake/scenery/Stage.h"

namespace bake {
namespace {

// A prop takes some of the place's light; one on the ground also throws a shadow.
void DrawProp(SStage& stage, const std::string& emoji, SPoint centre, double size, SEmojiStyle style, bool standing) {
    // Drawn before the pictogram so that it stands on its shadow. For a size of 100 the shadow is
    // 120 wide and centred 46 below the middle, just inside the lower edge.
    if (standing)
        DrawGlow(stage.canvas, Around(centre + SPoint{0, size * 0.46}, size * 1.2, size * 0.26), kInk.Alpha(0.45));
    // The darker the light's shine, the stronger the tint, up to 0.6. This replaces a tint the
    // caller may have set.
    style.tint = stage.light.zenith.Alpha((1 - stage.light.shine.Luma()) * 0.6);
    DrawEmoji(stage.canvas, emoji, Around(centre, size), style);
}

void Put(SStage& stage, CLayerWords& words) {
    const SPoint centre = stage.Spot(words, 0.5);
    const double size = stage.Size(words, 0.14);
    const SEmojiStyle style = {
        .alpha = words.Number("alpha", 1), .angle = words.Number("angle", 0), .flip = words.Has("flip")};
    // Judged by the lower edge: with the horizon at 400, a prop of size 60 centred at 380 reaches
    // 410 and stands.
    const bool standing = !words.Has("afloat") && centre.y + size / 2 > stage.horizon;
    // Uses the first pictogram, so the layer has to name at least one.
    DrawProp(stage, words.Pictograms().front(), centre, size, style, standing);
}

void Row(SStage& stage, CLayerWords& words) {
    const std::vector<std::string> props = words.Pictograms();
    const double y = stage.Level(words), size = stage.Size(words, 0.08);
    // Props sit in the middle of equal slots: 8 across a width of 800 start at 50 and stand 100
    // apart. The pictograms repeat in turn.
    const int count = stage.Count(words, 8);
    for (int i = 0; i < count; ++i)
        DrawProp(stage, props[i % props.size()], {(i + 0.5) / count * stage.Width(), y}, size, {},
                 y + size / 2 > stage.horizon);
}

// Between the heights `from` and `to`, evenly but without a pattern.
void Scatter(SStage& stage, CLayerWords& words) {
    const std::vector<std::string> props = words.Pictograms();
    const double from = words.Number("from", 0.04), to = words.Number("to", 0.96);
    const double size = stage.Size(words, 0.07), alpha = words.Number("alpha", 1);
    // Decided once for the whole band: the props stand only if its upper end is already at or
    // below the horizon.
    const bool standing = from * stage.Height() >= stage.horizon;
    const int count = stage.Count(words, 10);
    const double start = stage.random.Next();
    for (int i = 0; i < count; ++i) {
        const double down = (i + 0.5) / count;
        // Height advances evenly with i, while the 0.618 steps spread the props sideways from a
        // random start.
        const SPoint at = stage.canvas.Box().At(std::fmod(start + i * 0.618, 1), Lerp(from, to, down));
        // Standing props grow from about 0.6 to 1.2 on the way down, as nearer things do, and the
        // later, larger ones cover the earlier. Floating ones vary in size and tilt at random
        // instead.
        const double scale = standing ? Lerp(0.6, 1.2, down) : stage.random.Between(0.65, 1.2);
        const double angle = standing ? 0 : stage.random.Between(-25, 25);
        DrawProp(stage, props[i % props.size()], at, size * scale, {.alpha = alpha, .angle = angle, .flip = i % 3 == 1},
                 standing);
    }
}

void Glow(SStage& stage, CLayerWords& words) {
    const SPoint centre = stage.Spot(words, 0.5, 0.5);
    const double size = stage.Size(words, 0.9);
    DrawGlow(stage.canvas, Around(centre, size), words.Color(Rgb(0xfff0c0, 0.5)));
}

void Vignette(SStage& stage, CLayerWords& words) {
    const SColor color = words.Color(kInk.Alpha(0.55));
    // The middle stays clear up to 0.55 of the radius. It covers whatever is already painted, so
    // its place in the layer list matters.
    stage.canvas.Paint(Radial({{0.55, color.Alpha(0)}, {1, color}}, {0.5, 0.5}, 0.75));
}

void Wash(SStage& stage, CLayerWords& words) {
    stage.canvas.Paint(words.Color(kInk.Alpha(0.3)));
}

} // namespace

std::span<const SLayerPainter> PropLayers() {
    static constexpr SLayerPainter kLayers[] = {
        {"put", Put}, {"row", Row}, {"scatter", Scatter}, {"glow", Glow}, {"vignette", Vignette}, {"wash", Wash},
    };
    return kLayers;
}

} // namespace bake
