// The eighty spots, in two blocks of four rows, and the glows that light a result.
#pragma once

#include "game/TouchPoint.h"
#include "keno/KenoRules.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"

#include <optional>
#include <vector>

class CKenoBoard {
public:
    // The index of the spot under a touch.
    static std::optional<int> SpotAt(STouchPoint point);

    // False when a picture or the font is missing.
    bool Build(engine::Node& screen);

    void Show(const KenoSpots& picked, const KenoSpots& drawn);
    // The hits glow red, and a last ball that missed purple.
    void LightResult(const KenoSpots& hits, int lastSpot);
    void RemoveGlows();

private:
    struct SBoardSpot {
        engine::Sprite* tile = nullptr;
        engine::Label* number = nullptr;
    };

    bool AddGlow(const char* sheet, int spot);

    engine::Node* m_screen = nullptr;
    std::array<SBoardSpot, kNumSpots> m_spots;
    std::vector<engine::RefPtr<engine::Texture>> m_tiles; // one for each look of a spot
    std::vector<engine::Node*> m_glows;
};
