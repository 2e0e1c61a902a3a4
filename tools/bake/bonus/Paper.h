// A picture that is painted in the screen's own coordinates, whatever its anchor and scale in the game.
#pragma once

#include "machines/bonus/BonusInfo.h"
#include "tools/bake/paint/Canvas.h"

namespace bake {

class CScreenPaper {
public:
    // The smallest picture that covers `wanted` when it stands as `art` says. An anchor on an edge cuts it off there.
    CScreenPaper(const SBonusArt& art, SRect wanted);

    CCanvas Blank() const;
    // A rectangle of the screen, in the picture's pixels.
    SRect InPixels(SRect onScreen) const;

    template <class F>
    CCanvas Painted(F paint) const {
        CCanvas canvas = Blank();
        {
            const auto scope = canvas.Scope();
            canvas.Scale(1 / m_scale, 1 / m_scale);
            canvas.Translate(-m_covers.x, -m_covers.y);
            paint(canvas);
        }
        return canvas;
    }

private:
    double m_scale;
    SRect m_covers;
};

} // namespace bake
