// The pictures of a pick-the-wild machine's second reel. On any other machine there are none, and nothing happens.
#pragma once

#include "framework/slots/JovLineMatch.h"

#include <array>

namespace engine {
class Node;
}
class CJovSpriteSheet;
struct SMachineInfo;

class CWildReel {
public:
    // False without the still picture. A missing animation, and those after it, are left out.
    bool Build(engine::Node& screen, const SMachineInfo& machine);

    // These two answer whether there is such an animation to wait for.
    bool OfferChoice();
    bool PlayIntro(eWildPickChoice pick);
    bool IsIntroOver(eWildPickChoice pick) const;
    void PlayLoop(eWildPickChoice pick);
    void Rest();

private:
    CJovSpriteSheet* Intro(eWildPickChoice pick) const { return m_sheets[2 * pick - 1]; }
    bool PlayOnly(CJovSpriteSheet* sheet, bool loop);

    engine::Node* m_still = nullptr;
    std::array<CJovSpriteSheet*, 5> m_sheets{};
};
