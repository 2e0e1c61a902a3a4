// The hand that waves its wand over a games menu, to hand over an unlock credit or to take a machine's lock away.
#pragma once

#include "platform/engine/Node.h"

class CJovSpriteSheet;

class CHandWand {
public:
    // From its top left corner.
    void Wave(engine::Node& screen, int x, int y);
    // True once in each wave, when the wand comes down. A wand without its art strikes at once.
    bool Update();

    // The stars that mark an award.
    void Sparkle(engine::Node& screen, int x, int y);

    bool IsPlaying() const { return m_wand || m_stars; }
    void Stop();

private:
    CJovSpriteSheet* m_wand = nullptr;
    CJovSpriteSheet* m_stars = nullptr;
    bool m_aboutToStrike = false;
};
