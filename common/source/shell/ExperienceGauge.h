// The pieces of the experience bar at the top right, which the lobby's dash and a game's each fill in their own way.
#pragma once

#include "platform/engine/Label.h"

struct SExperienceGauge {
    // From here on the bar shows its right cap.
    static constexpr float kCappedPercent = 99;

    // Each stops at the first piece that cannot be loaded, and answers false. The bar starts hidden.
    bool AddBar(engine::Node& parent, int z);
    bool AddLabels(engine::Node& parent, int percentY, int z);

    void ShowLevel(int level);
    void ShowPercent(float percent);

    engine::Node* leftCap = nullptr;
    engine::Node* middle = nullptr; // one pixel wide
    engine::Node* rightCap = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Label* percentLabel = nullptr;
};
