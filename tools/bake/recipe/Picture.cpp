/*
 * Bakes an entry with plain layers into a picture, a button in one state, or the frames of a
 * sheet. CPaper maps the entry's units to pixels, and each layer goes through it to PaintLayer. A
 * button is a key with a separately painted face on top, and a sheet uses a button as its base
 * when it has a caption or icon. Sheets rely on the phaseRead mark to find out which layers must
 * be painted again.
 */
#include "tools/bake/recipe/Picture.h"

#include "tools/bake/core/Plan.h"
#include "tools/bake/paint/Emoji.h"
#include "tools/bake/paint/House.h"
#include "tools/bake/paint/Motion.h"

namespace bake {
namespace {

// The picture's own box, and the canvas that holds it at the scale it is baked at.
class CPaper {
public:
    explicit CPaper(const CValue& entry)
        : m_size(entry.Need("size").Point()), m_origin(entry["origin"].Point()), m_scale(entry["scale"].Point({1, 1})) {
    }

    SRect Box() const { return {0, 0, m_size.x, m_size.y}; }

    // The scale divides: a size of 101 by 50 at scale 2 gives 51 by 25 pixels, 50.5 being rounded
    // up.
    CCanvas Blank() const { return {int(std::lround(m_size.x / m_scale.x)), int(std::lround(m_size.y / m_scale.y))}; }

    template <class F>
    void PaintOn(CCanvas& canvas, F paint) const {
        const auto scope = canvas.Scope();
        // Taken from the real pixel count and not from m_scale, so that the box still fills the
        // canvas to its edge after rounding.
        canvas.Scale(canvas.Width() / m_size.x, canvas.Height() / m_size.y);
        paint();
    }

    void Paint(CCanvas& canvas, const CValue& keys, SMoment& moment) const {
        // Only layers with a position count from the origin: with origin [100, 50], at = [120, 60]
        // lands on 20, 10. The others fill the whole paper, wherever the origin is.
        const bool positioned = keys["box"] || keys["at"];
        PaintOn(canvas, [&] {
            PaintLayer(canvas, CLayer(keys, positioned ? Box().Moved(-m_origin.x, -m_origin.y) : Box(), moment));
        });
    }

private:
    SPoint m_size, m_origin, m_scale;
};

void PaintCaption(CCanvas& canvas, const CValue& entry, SRect box, SColor color) {
    const std::string caption = entry["caption"].Text(""), icon = entry["icon"].Text("");
    const double unit = std::clamp(box.Shorter() / 24, 1.4, 3.2);
    box = box.Inset(unit * 3.5, unit * 2.5);
    if (!icon.empty()) {
        // An icon with a caption goes to its left if the box is wide enough, else above it. In the
        // second case the icon has the upper 0.66 and the caption starts at 0.62, so they overlap
        // slightly.
        const bool beside = box.w > box.h * 1.6;
        const SRect place = caption.empty() ? box
                            : beside        ? SRect{box.x, box.y, box.h, box.h}
                                            : box.Part(0, 0, 1, 0.66);
        if (!caption.empty())
            box = beside ? SRect{place.Right() + unit, box.y, box.w - box.h - unit, box.h} : box.Part(0, 0.62, 1, 0.38);
        if (std::isalpha(static_cast<unsigned char>(icon[0]))) {
            const CPath shape = NamedShape(icon, place.Square().Scaled(0.68), unit * 2);
            // Stroked before it is filled, so the fill hides the inner half and one unit of edge
            // shows, as wide as the caption's outline.
            canvas.Stroke(shape, color.Darker(0.72), unit * 2);
            canvas.Fill(shape, Vertical({kWhite, color.Lighter(0.8)}));
        } else {
            DrawEmoji(canvas, icon, place, {.shadow = unit * 0.6, .relief = 0.6});
        }
    }
    // The size follows the height up to 40 and grows more slowly beyond: 30 gives 24, and 60 gives
    // 38 instead of 48. The entry's font can replace it.
    STextStyle style{.size = std::min(box.h * 0.8, 20 + box.h * 0.3),
                     .fill = Vertical({kWhite, kWhite, color.Lighter(0.78)}),
                     .outline = unit,
                     .outlineColor = color.Darker(0.72),
                     .shadow = unit * 0.7,
                     .leading = 0.95};
    ReadFont(entry["font"], style.face, style.size);
    DrawText(canvas, caption, box, style);
}

} // namespace

CCanvas PaintPicture(const CValue& entry) {
    const CPaper paper(entry);
    CCanvas canvas = paper.Blank();
    SMoment moment;
    for (const CValue& keys : entry.Need("layers").Items())
        paper.Paint(canvas, keys, moment);
    return canvas;
}

CCanvas PaintButton(const CValue& entry, SMoment::eState state) {
    const CPaper paper(entry);
    SRect box = paper.Box();
    // The foot is kept free below the key and the caption; the layers still get the whole paper.
    box.h -= entry["foot"].Number(0);
    const bool pressed = state == SMoment::kDown, hasKey = entry["color"].Text("") != "none";
    const SPanelStyle style{.color = hasKey ? entry["color"].Color(ParseColor("blue")) : kPlum,
                            .rim = entry["rim"].Color(kGold),
                            .rimWidth = std::clamp(box.Shorter() / 20, 2.0, 4.5),
                            .radius = entry["radius"].Number(std::min(16.0, box.Shorter() / 4.5)),
                            .shape = entry["shape"].Text("round")};
    CCanvas canvas = paper.Blank();
    if (hasKey)
        paper.PaintOn(canvas, [&] { DrawKey(canvas, box, style, pressed); });

    // The face has its own canvas so that a press can darken, shrink and lower it without touching
    // the key.
    CCanvas face = paper.Blank();
    SMoment moment{.state = state};
    for (const CValue& keys : entry["layers"].Items())
        paper.Paint(face, keys, moment);
    paper.PaintOn(face, [&] { PaintCaption(face, entry, box, style.color); });
    if (pressed)
        face.Tint(kBlack.Alpha(0.15));
    canvas.DrawIn(face, pressed ? canvas.Box().Scaled(0.96).Moved(0, 1) : canvas.Box());

    // Comes after the face is drawn in, so key and face fade together.
    if (state == SMoment::kDisabled) {
        canvas.Desaturate(0.9);
        canvas.Tint(Rgb(0x241c38, 0.5));
    }
    return canvas;
}

std::vector<CCanvas> PaintSheet(const CValue& entry) {
    const CPaper paper(entry);
    const std::string motion = entry["motion"].Text("");
    const std::span layers = entry["layers"].Items();
    const int count = entry["frames"].Integer(12);
    const bool loop = entry["loop"].Flag(IsLoop(motion));
    if (count < 1)
        entry["frames"].Fail("must be 1 or more");

    // The layers at the bottom that do not move are painted once.
    CCanvas still = entry["caption"] || entry["icon"] ? PaintButton(entry, SMoment::kUp) : paper.Blank();
    // PaintButton has already painted all the layers at phase 0, so none is painted again, and
    // only the sheet's own motion differs between frames.
    size_t stillLayers = entry["caption"] || entry["icon"] ? layers.size() : 0;
    std::vector<CCanvas> frames;
    for (int frame = 0; frame < count; ++frame) {
        SMoment moment{.phase = Phase(frame, count, loop)};
        CCanvas picture = still.Copy();
        for (size_t i = stillLayers; i < layers.size(); ++i) {
            paper.Paint(picture, layers[i], moment);
            // The mark stays set for the rest of the first frame, so a still layer above a moving
            // one is also repainted, as it must cover it. If only the second of three layers reads
            // the phase, later frames start from a copy of the first and paint the other two.
            if (frame == 0 && !moment.phaseRead) {
                still = picture.Copy();
                stillLayers = i + 1;
            }
        }
        DrawMoving(frames.emplace_back(paper.Blank()), picture, picture.Box(), motion, moment.phase,
                   entry["amount"].Number(1));
    }
    return frames;
}

} // namespace bake
