/*
 * Reads how a symbol should look and paints it. ReadSymbolLook lays a recipe entry over the
 * defaults it is given. The constructor of CSymbolArt then paints four layers once: ground, rim,
 * subject and label. Frame stacks these for a moment of the animation and adds the parts that
 * move, such as rays, shine and sparkles. Since it works on a copy of the ground, one object can
 * serve any number of frames in any order.
 */
#include "tools/bake/machine/Symbol.h"

#include "tools/bake/paint/Emoji.h"
#include "tools/bake/paint/House.h"
#include "tools/bake/paint/Motion.h"
#include "tools/bake/paint/Noise.h"
#include "tools/bake/recipe/Layer.h"

namespace bake {
namespace {

constexpr SRect kTileBox = kSymbolBox.Inset(8, 6).Moved(0, -1);
constexpr int kRays = 12;

CCanvas Blank() {
    return {int(kSymbolBox.w), int(kSymbolBox.h)};
}

// The three features wear the same ribbons on every machine.
struct SRibbon {
    std::string_view label;
    SColor cloth, letters;
};

constexpr SRibbon kRibbons[] = {{"WILD", Rgb(0xc80c20), Rgb(0xffe040)},
                                {"BONUS", Rgb(0x8010c8), Rgb(0xfff4ff)},
                                {"FREE SPINS", Rgb(0x0c50d0), Rgb(0xe8fcff)}};

// The diamonds touch at their corners and are laid out in a fixed 7 by 7 grid that takes no notice
// of the tile's shape, so the caller has to clip.
void DrawQuilting(CCanvas& canvas, SColor color) {
    constexpr double kPitch = 30;
    for (int row = -3; row <= 3; ++row)
        for (int column = -3; column <= 3; ++column)
            canvas.Fill(NamedShape("diamond",
                                   Around(kTileBox.Centre() + SPoint{column * kPitch, row * kPitch * 1.2}, kPitch,
                                          kPitch * 1.2),
                                   0),
                        color);
}

// Larger and plainer than a cabinet's bulbs, which would blur at the scales of the features.
void DrawLamps(CCanvas& canvas, const CPath& line, SColor channel) {
    canvas.Stroke(line, channel, 4.5);
    for (const SPoint place : PointsAlong(line, 15))
        canvas.Fill(Circle(place, 3), Rgb(0xfff4b0));
}

// Where an outline reaches farthest along each diagonal.
std::vector<SPoint> Corners(const CPath& outline) {
    const std::vector<SPoint> points = PointsAlong(outline, 1);
    std::vector<SPoint> corners;
    for (const double angle : {45, 135, 225, 315}) {
        const SPoint way = Polar(angle, 1), across = Polar(angle + 90, 1);
        // The 0.2 settles ties in favour of the diagonal. From the centre, (70, 70) and (80, 60)
        // reach equally far at 99, but the second lies 14 off the diagonal, loses 2.8 and is
        // passed over.
        corners.push_back(std::ranges::max(points, {}, [&](SPoint point) {
            const SPoint p = point - kTileBox.Centre();
            return p.x * way.x + p.y * way.y - 0.2 * std::abs(p.x * across.x + p.y * across.y);
        }));
    }
    return corners;
}

} // namespace

// The entry is either a plain string, read as the art, or a table with an "art" text and further
// keys. Whatever it does not mention keeps the value passed in.
SSymbolLook ReadSymbolLook(const CValue& entry, SSymbolLook look) {
    const bool isTable = entry.Type() == CValue::kTable;
    const std::string suggestedText = look.text;
    int colors = 0;
    for (const std::string& word : Words((isTable ? entry["art"] : entry).Text(""))) {
        // A word that ends in a byte of 128 or more is taken for an emoji, as UTF-8 uses such
        // bytes for all but ASCII. The cast is needed where char is signed and these bytes would
        // be negative. Other words are colours: the first is the main one, the next the coat.
        if (static_cast<unsigned char>(word.back()) >= 128)
            look.emoji.push_back(word);
        else if (colors++ == 0)
            look.color = ParseColor(word);
        else
            look.coat = ParseColor(word);
    }
    if (isTable) {
        look.text = entry["text"].Text(look.text);
        look.label = entry["label"].Text(look.label);
        look.shape = entry["shape"].Text(look.shape);
        look.motion = entry["motion"].Text(look.motion);
        // What the layers contain is understood only when they are painted, so they are marked as
        // read here and checked in PaintSubject.
        if (entry["layers"]) {
            look.layers = entry["layers"];
            entry["layers"].MarkAllRead();
        }
    }
    // Includes the defaults that come from the code, which the entry's own digest cannot know
    // about. Frame also passes this digest to DrawSparkles.
    look.digest = Hash(suggestedText + look.label + look.motion + std::to_string(look.rank), entry.Digest());
    return look;
}

CSymbolArt::CSymbolArt(const SSymbolLook& look, const STheme& theme)
    : m_look(look), m_hasTile(look.shape != "none"), m_ground(Blank()), m_rim(Blank()), m_subject(Blank()),
      m_label(Blank()) {
    // Without a tile, m_face stays empty, and a letter gets no ground at all. Shoulders are
    // painted as part of the tile, so a coat shows only there.
    if (m_hasTile)
        PaintTile(theme);
    else if (look.rank != SSymbolLook::kLetter)
        DrawGlow(m_ground, kSymbolBox.Square(), look.color.Alpha(look.rank == SSymbolLook::kLow ? 0.5 : 0.95));
    PaintSubject(theme);
    if (look.rank == SSymbolLook::kFeature)
        PaintRibbon(theme);
    else if (!look.label.empty())
        PaintNamePlate();
}

void CSymbolArt::PaintTile(const STheme& theme) {
    // Compares ranks by their order, here and in Frame, so reordering the enumeration would change
    // which symbols look rich.
    const bool rich = m_look.rank <= SSymbolLook::kTop;
    const SPanelStyle style{.rim = theme.metal, .rimWidth = rich ? 8.0 : 5.0, .radius = 22, .shape = m_look.shape};
    const SColor color = m_look.color;
    // The face reaches one unit under the rim (7 for a rim of 8, 4 for a rim of 5), so that no gap
    // shows between them.
    m_face = style.Outline(kTileBox, style.rimWidth - 1);

    m_ground.Soft(style.Outline(kTileBox).Moved(0, 2), kBlack.Alpha(0.65), 4);
    m_ground.Fill(m_face, Radial({{0, color.HueShifted(10).Lighter(0.7)}, {0.5, color}, {1, color.Darker(0.55)}},
                                 {0.5, 0.44}, 0.72));
    if (!rich) {
        const auto scope = m_ground.Scope();
        m_ground.Clip(m_face);
        DrawQuilting(m_ground, color.Lighter(0.8).Alpha(0.14));
    }

    // Must come before the rim, which then covers the ends of the shoulders. They go on the rim's
    // layer and not on the ground, because Frame draws its rays between the two.
    if (m_look.coat)
        PaintShoulders(theme);
    m_rim.InnerShadow(m_face, color.Darker(0.85).Alpha(0.8), 9, {0, 3});
    // Dark lines on both sides keep the rim crisp when the game enlarges it.
    for (const double inset : {0.0, style.rimWidth + 0.5})
        m_rim.Stroke(style.Outline(kTileBox, inset), theme.metal.Darker(0.85), 3);
    DrawRim(m_rim, kTileBox, style);
    if (m_look.rank == SSymbolLook::kTop)
        for (const SPoint place : Corners(style.Outline(kTileBox, 6)))
            DrawGem(m_rim, place, 9, theme.accent);
    else if (m_look.rank == SSymbolLook::kFeature)
        DrawLamps(m_rim, style.Outline(kTileBox, 4.5), color.Darker(0.4));
}

void CSymbolArt::PaintShoulders(const STheme& theme) {
    // The ellipse is 100 high and centred 48 below the neck, so its top lies 2 above the neck and
    // meets the subject without a gap.
    const SPoint neck = SubjectBox().At(0.5, 0.84);
    const CPath shoulders = Ellipse(Around(neck + SPoint{0, 48}, 132, 100));
    const CPath collar = Polygon({neck + SPoint{-26, 0}, neck + SPoint{26, 0}, neck + SPoint{0, 44}});
    const auto scope = m_rim.Scope();
    m_rim.Clip(m_face);
    m_rim.Stroke(shoulders, m_look.coat->Darker(0.85), 4);
    m_rim.Fill(shoulders, Shaded(*m_look.coat));
    m_rim.Bevel(shoulders, 6, 0.7);
    m_rim.Fill(collar, Rgb(0xfff4dc));
    m_rim.Stroke(collar, Metal(theme.metal), 4);
}

// Shared by the painting, the rays and the motion, so that they agree on the subject's place. The
// first match wins: a label moves the subject up to clear the ribbon or plate, and a coat leaves
// room for shoulders.
SRect CSymbolArt::SubjectBox() const {
    if (!m_look.label.empty())
        return Around(kTileBox.At(0.5, 0.39), 124, 114);
    if (m_look.coat)
        return Around(kTileBox.At(0.5, 0.41), 112, 108);
    if (m_look.rank == SSymbolLook::kLetter)
        return Around(kSymbolBox.Centre(), 142, 122);
    const bool isRoomy = m_look.shape == "round" || m_look.shape == "ticket" || m_look.shape == "barrel";
    const double size = m_hasTile ? (isRoomy ? 124 : 114) : (m_look.rank == SSymbolLook::kLow ? 124 : 142);
    return Around(kTileBox.Centre(), size + 4, size);
}

void CSymbolArt::PaintSubject(const STheme& theme) {
    const SRect box = SubjectBox();
    const SEmojiStyle finish{.shadow = 3.5, .outline = 2.2, .outlineColor = m_look.color.Darker(0.86), .relief = 0.9};
    const bool isLetter = m_look.rank == SSymbolLook::kLetter;

    // Layers are painted for this one default moment. Their movement comes later, when Frame moves
    // the finished subject as a whole.
    SMoment moment;
    for (const CValue& keys : m_look.layers.Items())
        PaintLayer(m_subject, CLayer(keys, box, moment));
    // Can only be checked now, as painting the layers is what reads their keys.
    m_look.layers.CheckAllRead();

    const bool lettered = !m_look.text.empty();
    // Decides what the emoji are for. In a pictogram the first is the subject and the second its
    // companion; beside a letter or layers the first is already the companion.
    const bool isPictogram = !isLetter && !m_look.layers;
    if (isPictogram && !m_look.emoji.empty())
        DrawEmoji(m_subject, m_look.emoji[0], lettered ? box.Part(0, -0.03, 1, 0.72) : box, finish);
    if (lettered) {
        // A single letter in a slender face is widened to fill its box, while longer texts such as
        // "10" are narrowed. The size is in bytes, so one letter outside ASCII counts as several.
        const bool isSlender = theme.letters != eFace::kBold && theme.letters != eFace::kHeavy;
        const bool onTile = m_hasTile && !isLetter;
        // Under an emoji, the text takes the box from 56% down and overlaps the picture, which
        // ends at 69%. It is drawn later and so lies on top.
        const SRect place = isLetter ? box : m_look.emoji.empty() ? box.Inset(-8, 0) : box.Part(-0.1, 0.56, 1.2, 0.46);
        DrawTitle(m_subject, m_look.text, place,
                  {.face = theme.letters,
                   .color = onTile ? kGold : m_look.color,
                   .edge = m_look.color.Darker(0.85),
                   .rim = onTile ? std::nullopt : std::optional(theme.metal),
                   .width = m_look.text.size() > 1 ? 0.85
                            : isSlender            ? 1.25
                                                   : 1.04});
    }
    if (const size_t companion = isPictogram ? 1 : 0; companion < m_look.emoji.size()) {
        // Measured after the title is drawn, so that a letter's companion sits at its lower right.
        // The cap of 148 keeps it from leaving the symbol beside a wide letter.
        const SRect ink = m_subject.InkBox();
        const SPoint corner = isLetter ? SPoint{std::min(ink.Right() - 4, 148.0), ink.Bottom() - 24}
                                       : SPoint{142, m_look.label.empty() ? 128.0 : 98.0};
        DrawEmoji(m_subject, m_look.emoji[companion], Around(corner, isLetter ? 38 : 50), finish);
    }
}

// Plain, so that a mere name does not pass for a feature.
void CSymbolArt::PaintNamePlate() {
    const SRect plate = Around({kSymbolBox.w / 2, 141}, 136, 30);
    m_label.Stroke(RoundRect(plate, 8), m_look.color.Darker(0.85), 4);
    m_label.Fill(RoundRect(plate, 8), Vertical({kWhite, Rgb(0xf4dca8)}));
    DrawText(m_label, m_look.label, plate.Inset(6, 2),
             {.face = eFace::kCondensed, .size = 28, .fill = kInk, .tracking = 1});
}

void CSymbolArt::PaintRibbon(const STheme& theme) {
    const auto* known = std::ranges::find(kRibbons, m_look.label, &SRibbon::label);
    // A feature with a label that is not in the table gets a ribbon in its own colour with white
    // letters. The match is exact, capitals included.
    const SRibbon ribbon = known != std::end(kRibbons) ? *known : SRibbon{{}, m_look.color.Darker(0.3), kWhite};
    const SRect band = {3, 118, kSymbolBox.w - 6, 43};
    const SPanelStyle style{.color = ribbon.cloth, .rim = theme.metal, .rimWidth = 3, .radius = 12};
    m_label.Soft(style.Outline(band).Moved(0, 1), kBlack.Alpha(0.7), 3);
    DrawPanel(m_label, band, style);
    // "FREE SPINS" has ten characters and takes the narrow face; "BONUS" has five and keeps the
    // heavy one.
    const bool isLong = m_look.label.size() > 6;
    DrawText(m_label, m_look.label, band.Inset(9, 0),
             {.face = isLong ? eFace::kCondensed : eFace::kHeavy,
              .size = 42,
              .fill = Vertical({kWhite, ribbon.letters, ribbon.letters}),
              .outline = 2.2,
              .outlineColor = ribbon.cloth.Darker(0.75),
              .tracking = isLong ? 1.0 : 2.0});
}

CCanvas CSymbolArt::Frame(double phase) const {
    // Rises from 0 to 1 at half the phase and falls back to 0, so a loop ends as it began.
    const double swell = std::sin(kPi * phase);
    CCanvas frame = m_ground.Copy();
    {
        const auto scope = frame.Scope();
        // Keeps the rays on the face. Without a tile they spread over the symbol's square instead.
        if (m_hasTile)
            frame.Clip(m_face);
        const double rest = m_look.rank <= SSymbolLook::kTop ? 0.42 : 0;
        const SRect reach = m_hasTile ? Around(SubjectBox().Centre(), 250) : kSymbolBox.Square();
        // Over a whole phase the rays turn 720 / 12 = 60 degrees, which is two of their 30 degree
        // gaps, so the loop closes without a jump.
        DrawRays(frame, reach, m_look.color.Lighter(0.85).Alpha(Lerp(rest, 0.85, swell)), kRays, phase * 720 / kRays);
    }
    frame.Draw(m_rim);
    // Drawn after the rim, so that a moving subject can pass over it, but before the label, which
    // stays readable and still.
    DrawMoving(frame, m_subject, SubjectBox(), m_look.motion, phase);
    frame.Draw(m_label);
    DrawShine(frame, kSymbolBox, phase, 0.55);
    // At phase 0 there are no sparkles. They reach full strength at a sixth of the phase, where
    // the swell is 0.5, and fade again from five sixths.
    if (phase > 0)
        DrawSparkles(frame, kSymbolBox, 6, 17, kGold.Lighter(0.5).Alpha(std::min(1.0, swell * 2)), m_look.digest,
                     phase * 2);
    return frame;
}

} // namespace bake
