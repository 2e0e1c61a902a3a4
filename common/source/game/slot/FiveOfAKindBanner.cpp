/*
 * Builds a band, an animation of stars and a label on the screen once, then shows and hides the
 * three as one. Build must come first, as the other methods work on the nodes it makes.
 */
#include "game/slot/FiveOfAKindBanner.h"

#include "game/slot/SlotZOrder.h"
#include "shell/Sheets.h"
#include "state/Animation.h"
#include "state/AssetPaths.h"

bool CFiveOfAKindBanner::Build(engine::Node& screen) {
    m_band = CJovSprite::CreateTexture(0, 66, kDesignWidth, 552, 0, 0, 0, 128);
    screen.addChild(m_band, kZSlot_BannerBand);
    m_stars = AddNode(&screen, CreateAnimation("ui_info_stars_gold_fiveofkind.plist", true),
                      {.x = 170, .y = 590, .anchor = kTopLeft, .scale = 2, .z = kZSlot_BannerStars});
    m_label = AddLabel(&screen, "5 OF A KIND", AppFont("futura_gold_bold_128.fnt"),
                       {.x = 512, .y = 342, .z = kZSlot_BannerLabel});
    Hide();
    return m_band && m_stars && m_label;
}

void CFiveOfAKindBanner::Show() {
    SetVisible(m_band, true);
    SetVisible(m_label, true);
    ShowAndPlay(m_stars, kJovAnim_Loop);
}

void CFiveOfAKindBanner::Hide() {
    SetVisible(m_band, false);
    SetVisible(m_label, false);
    StopAndHide(m_stars);
}

// The label answers for all three parts, since Show and Hide switch them together.
bool CFiveOfAKindBanner::IsShown() const {
    return IsVisible(m_label);
}
