/*
 * Lays a sprite of the pay lines and a hidden number tag for each line on the screen, then
 * switches line and tag together by index. Build comes first, as Show uses what it made.
 */
#include "game/slot/PaylineDisplay.h"

#include "framework/core/JovString.h"
#include "framework/slots/JovPaylineSprite.h"
#include "game/slot/PaylineGeometry.h"
#include "game/slot/SlotZOrder.h"
#include "shell/Sheets.h"
#include "state/AssetPaths.h"

bool CPaylineDisplay::Build(engine::Node& screen, int maxLines) {
    m_overlay = CJovPaylineSprite::spriteWithData(kDesignWidth, 550, maxLines, g_sPaylineGeometry);
    screen.addChild(m_overlay, kZSlot_Paylines);

    // The sheet is loaded first because the tags are looked up by frame name.
    engine::Sheet::load(AppImage("paylines/ui_paylinetags.plist"));
    for (int line = 0; line < maxLines; ++line) {
        auto* tag = CJovSprite::createWithSpriteFrameName(JovFormat("ui_paylinetag_%02d.png", line + 1).c_str());
        if (!tag)
            return false;
        const auto [x, y] = g_sLineTagPositions[line];
        m_tags.push_back(
            AddHidden(&screen, tag, {.x = x, .y = y, .anchor = kTopLeft, .z = kZSlot_LineTags, .fit = kFit_Height}));
    }
    return true;
}

void CPaylineDisplay::Show(int line, bool shown) {
    // An index without a tag is ignored, which also keeps it from the overlay.
    if (line < 0 || line >= std::ssize(m_tags))
        return;
    m_overlay->setLineVisible(line, shown);
    m_tags[line]->setVisible(shown);
}

void CPaylineDisplay::ShowFirst(int lines) {
    for (int line = 0; line < std::ssize(m_tags); ++line)
        Show(line, line < lines);
}
