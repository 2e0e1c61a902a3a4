/*
 * Creates the pieces of the experience bar and writes its two texts. The owner calls AddBar and
 * AddLabels first, then ShowLevel and ShowPercent; stretching and revealing the bar is left to the
 * owner.
 */
#include "shell/ExperienceGauge.h"

#include "framework/core/JovString.h"
#include "shell/Sheets.h"
#include "state/AssetPaths.h"

bool SExperienceGauge::AddBar(engine::Node& parent, int z) {
    // Stores the piece and also returns it, so the && chain below stops at the first null. The
    // middle starts at 764 and the right cap at 1002, which leaves 238 units for the middle to
    // fill.
    const auto add = [&](engine::Node*& piece, const char* art, int x) {
        return piece = AddHidden(&parent, CJovSprite::create(AppImage(art)), {x, 5, kTopLeft, 1, z});
    };
    return add(leftCap, "ui_xp_bar_left.png", 756) && add(middle, "ui_xp_bar_mid.png", 764) &&
           add(rightCap, "ui_xp_bar_right.png", 1002);
}

bool SExperienceGauge::AddLabels(engine::Node& parent, int percentY, int z) {
    levelLabel = AddLabel(&parent, "Level 1", AppFont("impact_22_white_stroke_black.fnt"), {766, 32, kMiddleLeft, 1, z},
                          engine::Alignment::Left);
    if (!levelLabel)
        return false;
    percentLabel =
        AddLabel(&parent, "00", AppFont("hatten_40_white_stroke_black.fnt"), {.x = 936, .y = percentY, .z = z});
    return percentLabel != nullptr;
}

void SExperienceGauge::ShowLevel(int level) {
    SetText(levelLabel, JovFormat("Level %d", level));
}

// Takes a percentage, not a fraction: 42.5 is shown as "42.50%".
void SExperienceGauge::ShowPercent(float percent) {
    SetText(percentLabel, JovFormat("%.2f%%", percent));
}
