// The hand that waves a wand over the part of the dash that the wand affects, and the stars that follow.
#pragma once

#include "framework/widgets/JovSpriteSheet.h"
#include "state/PlayState.h"

class CWandShow {
public:
    enum class eMoment { Playing, Strike, Over };

    CWandShow(engine::Node& screen, bool withStars);
    ~CWandShow();

    bool IsComplete() const { return m_complete; }

    void Start(eBoosterType wand);
    // Answers Strike once, as the stars begin.
    eMoment Update();

private:
    engine::RefPtr<CJovSpriteSheet> m_hand;
    engine::RefPtr<CJovSpriteSheet> m_stars;
    bool m_complete;
    bool m_struck = false;
};
