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

void DrawBubbles(CCanvas& canvas, uint64_t seed) {
    CRandom random(seed);
    for (int i = 0; i < 14; ++i) {
        const SPoint centre = random.Within(kTileBox);
        canvas.Fill(Circle(centre, random.Between(5, 18)), kWhite.Alpha(0.09));
    }
}

// Where an outline reaches farthest along each diagonal.
std::vector<SPoint> Corners(const CPath& outline) {
    const std::vector<SPoint> points = PointsAlong(outline, 1);
    std::vector<SPoint> corners;
    for (const double angle : {45, 135, 225, 315}) {
        const SPoint way = Polar(angle, 1), across = Polar(angle + 90, 1);
        corners.push_back(std::ranges::max(points, {}, [&](SPoint point) {
            const SPoint p = point - kTileBox.Centre();
            return p.x * way.x + p.y * way.y - 0.2 * std::abs(p.x * across.x + p.y * across.y);
        }));
    }
    return corners;
}

} // namespace

SSymbolLook ReadSymbolLook(const CValue& entry, SSymbolLook look) {
    const bool isTable = entry.Type() == CValue::kTable;
    const std::string suggestedText = look.text;
    for (const std::string& word : Words((isTable ? entry["art"] : entry).Text(""))) {
        if (static_cast<unsigned char>(word.back()) < 128)
            look.color = ParseColor(word);
        else
            look.emoji.push_back(word);
    }
    if (isTable) {
        look.text = entry["text"].Text(look.text);
        look.label = entry["label"].Text(look.label);
        look.shape = entry["shape"].Text(look.shape);
        look.motion = entry["motion"].Text(look.motion);
        if (entry["layers"]) {
            look.layers = entry["layers"];
            entry["layers"].MarkAllRead();
        }
    }
    look.digest = Hash(suggestedText + look.label + look.motion + std::to_string(look.rank), entry.Digest());
    return look;
}

CSymbolArt::CSymbolArt(const SSymbolLook& look, const STheme& theme)
    : m_look(look), m_hasTile(look.shape != "none"), m_ground(Blank()), m_rim(Blank()), m_subject(Blank()),
      m_label(Blank()) {
    if (m_hasTile)
        PaintTile(theme);
    else if (look.rank != SSymbolLook::kLetter)
        DrawGlow(m_ground, kSymbolBox.Square(), look.color.Alpha(look.rank == SSymbolLook::kLow ? 0.5 : 0.95));
    PaintSubject(theme);
    if (!look.label.empty())
        PaintLabel(theme);
}

void CSymbolArt::PaintTile(const STheme& theme) {
    const bool rich = m_look.rank <= SSymbolLook::kTop;
    const SPanelStyle style{.rim = theme.metal, .rimWidth = rich ? 8.0 : 5.0, .radius = 22, .shape = m_look.shape};
    const SColor color = m_look.color;
    m_face = style.Outline(kTileBox, style.rimWidth - 1);

    m_ground.Soft(style.Outline(kTileBox).Moved(0, 2), kBlack.Alpha(0.65), 4);
    m_ground.Fill(m_face, Radial({{0, color.HueShifted(10).Lighter(0.7)}, {0.5, color}, {1, color.Darker(0.55)}},
                                 {0.5, 0.44}, 0.72));
    if (!rich) {
        const auto scope = m_ground.Scope();
        m_ground.Clip(m_face);
        DrawBubbles(m_ground, m_look.digest);
    }

    m_rim.InnerShadow(m_face, color.Darker(0.85).Alpha(0.8), 9, {0, 3});
    m_rim.Stroke(style.Outline(kTileBox, style.rimWidth + 4), color.Lighter(0.7).Alpha(0.4), 1.2);
    DrawRim(m_rim, kTileBox, style);
    if (m_look.rank == SSymbolLook::kTop)
        for (const SPoint place : Corners(style.Outline(kTileBox, 6)))
            DrawGem(m_rim, place, 9, theme.accent);
    else if (m_look.rank == SSymbolLook::kFeature)
        DrawBulbs(m_rim, style.Outline(kTileBox, 4.5), 19, 2.2, theme.metal.Lighter(0.4));
}

SRect CSymbolArt::SubjectBox() const {
    if (!m_look.label.empty())
        return Around(kTileBox.At(0.5, 0.42), 124, 114);
    if (m_look.rank == SSymbolLook::kLetter)
        return Around(kSymbolBox.Centre(), 150, 132);
    const bool isRoomy = m_look.shape == "round" || m_look.shape == "ticket" || m_look.shape == "barrel";
    const double size = m_hasTile ? (isRoomy ? 124 : 114) : (m_look.rank == SSymbolLook::kLow ? 124 : 142);
    return Around(kTileBox.Centre(), size + 4, size);
}

void CSymbolArt::PaintSubject(const STheme& theme) {
    const SRect box = SubjectBox();
    const SEmojiStyle finish{.shadow = 3.5, .outline = 1.6, .outlineColor = m_look.color.Darker(0.82), .relief = 0.9};
    const bool isLetter = m_look.rank == SSymbolLook::kLetter;

    SMoment moment;
    for (const CValue& keys : m_look.layers.Items())
        PaintLayer(m_subject, CLayer(keys, box, moment));
    m_look.layers.CheckAllRead();

    const bool lettered = !m_look.text.empty();
    if (!m_look.emoji.empty() && !isLetter)
        DrawEmoji(m_subject, m_look.emoji[0], lettered ? box.Part(0, -0.03, 1, 0.72) : box, finish);
    if (lettered) {
        const bool isSlender = theme.letters != eFace::kBold && theme.letters != eFace::kHeavy;
        const bool onTile = m_hasTile && !isLetter;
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
    if (const size_t companion = isLetter ? 0 : 1; companion < m_look.emoji.size()) {
        const SRect ink = m_subject.InkBox();
        const SPoint corner{std::min(ink.Right() - (isLetter ? 4 : 18), 144.0),
                            std::min(ink.Bottom() - 28, box.Bottom() - 20)};
        DrawEmoji(m_subject, m_look.emoji[companion], Around(corner, isLetter ? 42 : 52), finish);
    }
}

void CSymbolArt::PaintLabel(const STheme& theme) {
    const SRect band = {3, 119, kSymbolBox.w - 6, 40};
    const SPanelStyle style{
        .color = m_look.color.Darker(0.55), .rim = theme.metal, .rimWidth = 2.5, .radius = 4, .shape = "hexagon"};
    m_label.Soft(style.Outline(band).Moved(0, 1), kBlack.Alpha(0.7), 3);
    DrawPanel(m_label, band, style);
    const bool isLong = m_look.label.size() > 6;
    DrawTitle(m_label, m_look.label, isLong ? band.Inset(8, 0).Moved(0, 1) : band.Inset(10, -5).Moved(0, 1),
              {.face = isLong ? eFace::kCondensed : eFace::kHeavy,
               .color = Rgb(0xffe468),
               .edge = m_look.color.Darker(0.88)});
}

CCanvas CSymbolArt::Frame(double phase) const {
    const double swell = std::sin(kPi * phase);
    CCanvas frame = m_ground.Copy();
    {
        const auto scope = frame.Scope();
        if (m_hasTile)
            frame.Clip(m_face);
        const double rest = m_look.rank <= SSymbolLook::kTop ? 0.42 : 0;
        const SRect reach = m_hasTile ? Around(SubjectBox().Centre(), 250) : kSymbolBox.Square();
        DrawRays(frame, reach, m_look.color.Lighter(0.85).Alpha(Lerp(rest, 0.85, swell)), kRays, phase * 720 / kRays);
    }
    frame.Draw(m_rim);
    DrawMoving(frame, m_subject, SubjectBox(), m_look.motion, phase);
    frame.Draw(m_label);
    DrawShine(frame, kSymbolBox, phase, 0.55);
    if (phase > 0)
        DrawSparkles(frame, kSymbolBox, 6, 17, kGold.Lighter(0.5).Alpha(std::min(1.0, swell * 2)), m_look.digest,
                     phase * 2);
    return frame;
}

CCanvas ForScale(CCanvas picture, double scale) {
    if (scale == 1)
        return picture;
    CCanvas small =
        picture.Resized(int(std::lround(picture.Width() / scale)), int(std::lround(picture.Height() / scale)));
    if (scale > 1)
        small.Sharpen(0.75); // makes up for the softness that enlarging brings
    return small;
}

} // namespace bake
