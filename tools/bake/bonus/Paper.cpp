#include "tools/bake/bonus/Paper.h"

namespace bake {
namespace {

// The length, in an even number of pixels, that reaches so far to either side of an anchor at that share of it.
double Span(double before, double after, double share, double scale) {
    const double length = std::max(share > 0 ? before / share : 0, share < 1 ? after / (1 - share) : 0);
    return std::max(1.0, std::ceil(length / scale / 2)) * 2 * scale;
}

} // namespace

CScreenPaper::CScreenPaper(const SBonusArt& art, SRect wanted) : m_scale(art.scale) {
    const double u = art.anchor.x, v = 1 - art.anchor.y;
    const double width = Span(art.at.x - wanted.x, wanted.Right() - art.at.x, u, m_scale);
    const double height = Span(art.at.y - wanted.y, wanted.Bottom() - art.at.y, v, m_scale);
    m_covers = {art.at.x - u * width, art.at.y - v * height, width, height};
}

CCanvas CScreenPaper::Blank() const {
    return {int(std::lround(m_covers.w / m_scale)), int(std::lround(m_covers.h / m_scale))};
}

SRect CScreenPaper::InPixels(SRect onScreen) const {
    return {(onScreen.x - m_covers.x) / m_scale, (onScreen.y - m_covers.y) / m_scale, onScreen.w / m_scale,
            onScreen.h / m_scale};
}

} // namespace bake
