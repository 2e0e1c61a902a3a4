// The painters that a layer can name, each with the keys that it reads. docs/recipes.md lists them for authors.
#include "tools/bake/paint/Casino.h"
#include "tools/bake/paint/Emoji.h"
#include "tools/bake/paint/House.h"
#include "tools/bake/paint/Noise.h"
#include "tools/bake/recipe/Layer.h"
#include "tools/bake/scenery/Scenery.h"

namespace bake {
namespace {

// The layer's subject is the colour. Rim width and radius are only defaults, which differ from
// painter to painter.
SPanelStyle ReadPanel(const CLayer& layer, double rimWidth, double radius) {
    return {.color = layer.Subject().Color(),
            .rim = layer["rim"].Color(kGold),
            .rimWidth = layer.Number("width", rimWidth),
            .radius = layer.Number("radius", radius),
            .shape = layer["shape"].Text("round")};
}

// The group's own box becomes the parent of its members, so their positions, w and h refer to it.
// They share the group's moment, so one member that reads the phase marks the whole group. Later
// members are painted over earlier ones.
void PaintGroup(CCanvas& canvas, const CLayer& layer) {
    for (const CValue& keys : layer.Subject().Items())
        PaintLayer(canvas, CLayer(keys, layer.Box(), layer.Moment()));
}

void PaintOutline(CCanvas& canvas, const CLayer& layer, const CPath& path) {
    const double width = layer.Number("width", 2);
    // A stroke without a colour leaves the inside open. With neither key the shape is filled
    // white, so it does not vanish.
    if (layer["color"] || !layer["stroke"])
        canvas.Fill(path, layer["color"].Brush(kWhite));
    if (layer["bevel"])
        canvas.Bevel(path, layer.Number("bevel", 0));
    if (layer["stroke"])
        canvas.Stroke(path, layer["stroke"].Brush(kWhite), width);
}

void PaintShape(CCanvas& canvas, const CLayer& layer) {
    PaintOutline(canvas, layer, NamedShape(layer.Subject().Text(), layer.Box(), layer.Number("radius", 14)));
}

void PaintPath(CCanvas& canvas, const CLayer& layer) {
    const CPath path = SvgPath(layer.Subject().Text());
    // With a box or size the path is stretched to fit; otherwise it keeps its own measure and only
    // moves to the box's top left. With `at` alone that box has the parent's size around the
    // point: at = [60, 50] in a parent of 100 by 100 moves the path by 10, 0.
    const bool placed = layer["box"] || layer["size"];
    PaintOutline(canvas, layer, placed ? path.Stretched(layer.Box()) : path.Moved(layer.Box().x, layer.Box().y));
}

void PaintText(CCanvas& canvas, const CLayer& layer) {
    STextStyle style{.fill = layer["color"].Brush(kWhite),
                     .outline = layer.Number("outline", 0),
                     .outlineColor = layer["edge"].Color(kInk),
                     .valign = layer.Number("valign", 0.5),
                     .wrap = layer["wrap"].Flag(),
                     .leading = layer.Number("leading", 1.15),
                     .tracking = layer.Number("tracking", 0)};
    ReadFont(layer["font"], style.face, style.size);
    const std::string align = layer["align"].Text("centre");
    // Checked here because the choice below would take any unknown word for centre.
    if (align != "left" && align != "centre" && align != "right")
        layer["align"].Fail("must be left, centre or right");
    style.align = align == "left" ? eAlign::kLeft : align == "right" ? eAlign::kRight : eAlign::kCentre;

    SRect box = layer.Box();
    // The box is centred on the point and as wide as the parent. For at x = 50 and a width of 200
    // it starts at -50; left adds 100, so it starts at 50, and right takes 100 away, so it ends at
    // 50. The sum needs left, centre and right to count 0, 1 and 2 in eAlign.
    if (layer["at"] && !layer["size"]) // the point is then the end that the text is aligned to
        box.x += box.w * (1 - int(style.align)) / 2;
    DrawText(canvas, layer.Subject().Text(), box, style);
}

void PaintTitle(CCanvas& canvas, const CLayer& layer) {
    STitleStyle style{
        .color = layer["color"].Color(kGold), .edge = layer["edge"].Color(kInk), .arch = layer.Number("arch", 0)};
    // Set only when given, so the style's own default holds otherwise.
    if (layer["rim"])
        style.rim = layer["rim"].Color();
    ReadFont(layer["font"], style.face, style.size);
    DrawTitle(canvas, layer.Subject().Text(), layer.Box(), style);
}

void PaintEmoji(CCanvas& canvas, const CLayer& layer) {
    DrawEmoji(canvas, layer.Subject().Text(), layer.Box(),
              {.outline = layer.Number("outline", 0),
               .outlineColor = layer["edge"].Color(kInk),
               .relief = layer.Number("relief", 0.6)});
}

// The rim and corners grow with the shorter side up to a limit: 60 gives a rim of 3 and a radius
// of 13.3, while 100 gives 4.5 and 16. PaintButton uses the same sums, so a key layer matches a
// button's own key; change both together.
void PaintKey(CCanvas& canvas, const CLayer& layer) {
    const SRect box = layer.Box();
    DrawKey(canvas, box,
            ReadPanel(layer, std::clamp(box.Shorter() / 20, 2.0, 4.5), std::min(16.0, box.Shorter() / 4.5)),
            layer.Moment().state == SMoment::kDown);
}

// Always reads the phase, so in a sheet this layer and those above it are painted anew for each
// frame.
void PaintSparkles(CCanvas& canvas, const CLayer& layer) {
    DrawSparkles(canvas, layer.Box(), layer["count"].Integer(12), layer.Number("radius", 12), layer.Subject().Color(),
                 layer["seed"].Integer(1), layer.Phase());
}

void PaintBulbs(CCanvas& canvas, const CLayer& layer) {
    DrawBulbs(canvas, NamedShape(layer["shape"].Text("round"), layer.Box(), layer.Number("radius", 14)),
              layer.Number("spacing", 28), layer.Number("width", 8) / 2, layer.Subject().Color(), layer.Phase());
}

// Rows of coins, each shorter than the one below.
void PaintCoins(CCanvas& canvas, const CLayer& layer) {
    const SRect box = layer.Box();
    // The base is the smallest b for which b + (b - 1) + ... + 1 holds all the coins: 6 coins give
    // 3, and 7 give 4, laid as rows of 4 and 3.
    const int count = layer.Subject().Integer(1), base = int(std::ceil((std::sqrt(8.0 * count + 1) - 1) / 2));
    // Neighbours stand 0.62 of a coin apart and rows 0.38, so b coins span 1 + 0.62 (b - 1) = 0.38
    // + 0.62 b across, and b rows 0.62 + 0.38 b in height. The smaller size fits both ways.
    const double size = std::min(box.w / (0.38 + 0.62 * base), box.h / (0.62 + 0.38 * base));
    // Seeded by the count, so the same number of coins is turned the same way in every frame.
    CRandom random(count);
    std::vector<SPoint> centres;
    for (int row = 0; int(centres.size()) < count; ++row)
        for (int i = 0; i < base - row && int(centres.size()) < count; ++i)
            centres.push_back(box.At(0.5, 1) + SPoint{(i - (base - row - 1) / 2.0) * 0.62, -0.5 - row * 0.38} * size);
    // Painted from the last coin back to the first, so that the lower rows lie in front of the
    // upper ones.
    for (auto centre = centres.rbegin(); centre != centres.rend(); ++centre) {
        const auto scope = canvas.Scope();
        canvas.Soft(Circle(*centre, size * 0.46), kBlack.Alpha(0.5), size * 0.08);
        canvas.Rotate(random.Between(-25, 25), *centre);
        DrawCoin(canvas, Around(*centre, size * 0.96));
    }
}

// The word back is taken out first; any other text goes on as the name of a card face.
void PaintCard(CCanvas& canvas, const CLayer& layer) {
    if (layer.Subject().Text() == "back")
        DrawCardBack(canvas, layer.Box(), layer["color"].Color(ParseColor("wine")));
    else
        DrawCard(canvas, layer.Box(), layer.Subject().Text());
}

void PaintWheel(CCanvas& canvas, const CLayer& layer) {
    SWheelStyle style{.wedges = layer["count"].Integer(12),
                      .start = layer.Number("start", 0),
                      .labels = layer["labels"].Texts(),
                      .rim = layer["rim"].Color(kGold)};
    for (const CValue& color : layer.Subject().Items())
        style.colors.push_back(color.Color());
    // The number of colours is not held against the number of wedges, but there must be at least
    // one.
    if (style.colors.empty())
        layer.Subject().Fail("names no colour");
    DrawWheel(canvas, layer.Box(), style);
}

// The place is painted on a canvas of its own at one pixel a unit, with fractions cut off, and
// then fitted to the box: a box 100.7 wide gets a place of 100 pixels, drawn 100.7 wide.
void PaintScenery(CCanvas& canvas, const CLayer& layer) {
    CCanvas place(int(layer.Box().w), int(layer.Box().h));
    PaintPlace(place, layer.Subject().Text(), layer["seed"].Integer(0));
    canvas.DrawIn(place, layer.Box());
}

struct SPainter {
    std::string_view name;
    void (*paint)(CCanvas&, const CLayer&);
};

// The names are the first keys that a layer may have, and a new painter needs only a row here.
// "layers" must stay among them, since that is what Kind returns for a group.
constexpr SPainter kPainters[] = {
    {"layers", PaintGroup},
    {"fill", [](CCanvas& c, const CLayer& l) { c.Fill(Rectangle(l.Box()), l.Subject().Brush(kClear)); }},
    {"shape", PaintShape},
    {"path", PaintPath},
    {"text", PaintText},
    {"title", PaintTitle},
    {"emoji", PaintEmoji},
    {"panel", [](CCanvas& c, const CLayer& l) { DrawPanel(c, l.Box(), ReadPanel(l, 3, 14)); }},
    {"window", [](CCanvas& c, const CLayer& l) { DrawWindow(c, l.Box(), ReadPanel(l, 8, 28)); }},
    {"well", [](CCanvas& c, const CLayer& l) { DrawWell(c, l.Box(), ReadPanel(l, 1.5, 10)); }},
    {"key", PaintKey},
    {"rim", [](CCanvas& c, const CLayer& l) { DrawRim(c, l.Box(), ReadPanel(l, 6, 14)); }},
    {"glow", [](CCanvas& c, const CLayer& l) { DrawGlow(c, l.Box(), l.Subject().Color()); }},
    {"rays", [](CCanvas& c, const CLayer& l) { DrawRays(c, l.Box(), l.Subject().Color(), l["count"].Integer(14)); }},
    {"sparkle",
     [](CCanvas& c, const CLayer& l) { DrawSparkle(c, l.Box().Centre(), l.Box().Shorter() / 2, l.Subject().Color()); }},
    {"sparkles", PaintSparkles},
    {"bulbs", PaintBulbs},
    {"gem",
     [](CCanvas& c, const CLayer& l) { DrawGem(c, l.Box().Centre(), l.Box().Shorter() / 2 - 1, l.Subject().Color()); }},
    {"coin", [](CCanvas& c, const CLayer& l) { DrawCoin(c, l.Box().Square(), l.Subject().Color()); }},
    {"coins", PaintCoins},
    {"card", PaintCard},
    {"wheel", PaintWheel},
    {"scenery", PaintScenery},
};

} // namespace

// A layer whose first key is a position or an effect, such as `at`, fails here even if a painter's
// key follows.
void PaintSubject(CCanvas& canvas, const CLayer& layer) {
    const auto* painter = std::ranges::find(kPainters, layer.Kind(), &SPainter::name);
    if (painter == std::end(kPainters))
        layer.Subject().Fail("is not a painter, as a layer's first key must be");
    painter->paint(canvas, layer);
}

} // namespace bake
