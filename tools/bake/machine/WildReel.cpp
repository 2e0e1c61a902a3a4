/*
 * Paints the reel on which one of two wilds is picked, as a still and as frames for waiting, for
 * the move after the choice and for the chosen state. Each picture starts from the same column
 * background and adds symbols and words on top. Intro ends by fading in the first frame of Chosen,
 * so those two must be changed together.
 */
#include "tools/bake/machine/WildReel.h"

#include "tools/bake/paint/House.h"

namespace bake {
namespace {

constexpr SRect kColumn = {0, 0, 180, 512};
constexpr double kMiddle = kColumn.h / 2;
// The centres are 86 and 426. A symbol is 168 high, so the two cover 2 to 170 and 342 to 510 and
// leave the middle free for words and arrows.
constexpr double kChoiceY[] = {kMiddle - 170, kMiddle + 170};

// Here y is the symbol's centre: 256 puts its top at 256 - 84 = 172. Rounding keeps a sliding
// symbol on whole pixels.
void DrawAt(CCanvas& canvas, const CCanvas& symbol, double y, double alpha = 1) {
    canvas.Draw(symbol, {0, std::round(y - kSymbolBox.h / 2)}, alpha);
}

void DrawArrows(CCanvas& canvas, double apart) {
    for (const bool up : {true, false}) {
        const CPath arrow =
            NamedShape(up ? "up" : "down", Around({kColumn.w / 2, kMiddle + (up ? -apart : apart)}, 56, 28), 4);
        // The outline goes first, so that the fill covers its inner half and about 2 pixels show
        // outside.
        canvas.Stroke(arrow, kInk, 4);
        canvas.Fill(arrow, Metal());
    }
}

} // namespace

// The theme is kept by reference and must outlive this object.
CWildReelArt::CWildReelArt(const std::array<SSymbolLook, 2>& choices, const STheme& theme)
    : m_theme(theme), m_colors{choices[kTop].color, choices[kBottom].color}, m_choices{
                                                                                 CSymbolArt(choices[kTop], theme),
                                                                                 CSymbolArt(choices[kBottom], theme)} {}

CCanvas CWildReelArt::Column(SColor top, SColor bottom, double phase) const {
    CCanvas canvas(int(kColumn.w), int(kColumn.h));
    canvas.Paint(Vertical({top.Darker(0.55), top.Darker(0.1), bottom.Darker(0.1), bottom.Darker(0.55)}));
    DrawRays(canvas, Around(kColumn.Centre(), 560), kWhite.Alpha(0.4), 18, phase * 20);
    DrawRim(canvas, kColumn, {.rim = m_theme.metal, .rimWidth = 4, .radius = 6});
    return canvas;
}

void CWildReelArt::DrawWord(CCanvas& canvas, std::string_view word, double y) const {
    DrawTitle(canvas, word, Around({kColumn.w / 2, y}, kColumn.w - 14, 72), {.face = eFace::kHeavy});
}

CCanvas CWildReelArt::Still() const {
    CCanvas canvas = Column(m_colors[kTop], m_colors[kBottom], 0);
    for (const eChoice choice : {kTop, kBottom})
        DrawAt(canvas, m_choices[choice].Frame(), kChoiceY[choice]);
    DrawWord(canvas, "WILD", kMiddle - 28);
    DrawWord(canvas, "REEL", kMiddle + 32);
    return canvas;
}

CCanvas CWildReelArt::Waiting(double phase) const {
    CCanvas canvas = Column(m_colors[kTop], m_colors[kBottom], phase);
    for (const eChoice choice : {kTop, kBottom})
        DrawAt(canvas, m_choices[choice].Frame(phase), kChoiceY[choice]);
    // The arrows swing between 52 and 68 from the middle and are back at 60 at phase 1, so the
    // frames loop without a jump.
    DrawArrows(canvas, 60 + 8 * std::sin(2 * kPi * phase));
    DrawWord(canvas, "PICK", kMiddle + 2);
    return canvas;
}

// The wild not chosen fades out in the first half, while the column takes on the chosen color. It
// is drawn first, so the chosen one passes over it.
CCanvas CWildReelArt::Intro(eChoice choice, double phase) const {
    const double t = Smooth(0, 1, phase);
    CCanvas canvas = Column(m_colors[kTop].Mix(m_colors[choice], t), m_colors[kBottom].Mix(m_colors[choice], t), phase);
    DrawAt(canvas, m_choices[1 - choice].Frame(), kChoiceY[1 - choice], 1 - Smooth(0, 0.5, phase));
    DrawAt(canvas, m_choices[choice].Frame(), Lerp(kChoiceY[choice], kMiddle, t));
    // From phase 0.75 the finished picture fades in over everything, words included, so that the
    // last frame passes into Chosen at phase 0.
    canvas.Draw(Chosen(choice, 0), {}, Smooth(0.75, 1, phase));
    // The sine is 0 at both ends, so the sparkles neither pop in nor get cut off.
    DrawSparkles(canvas, kColumn, 14, 22, kGold.Alpha(std::sin(kPi * phase)), choice, phase);
    return canvas;
}

CCanvas CWildReelArt::Chosen(eChoice choice, double phase) const {
    CCanvas canvas = Column(m_colors[choice], m_colors[choice], phase);
    DrawAt(canvas, m_choices[choice].Frame(phase), kMiddle);
    // The words take the two places where the choices stood; the symbol between them covers 172 to
    // 340.
    for (const double y : kChoiceY)
        DrawWord(canvas, "WILD", y);
    return canvas;
}

} // namespace bake
