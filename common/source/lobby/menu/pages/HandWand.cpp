/*
 * Plays the wand and the stars as one-shot animations and tells the caller when the wand strikes.
 * Wave arms m_aboutToStrike, and Update, called regularly, removes finished animations and reports
 * the strike; the null pointers they leave make IsPlaying false.
 */
#include "lobby/menu/pages/HandWand.h"

#include "shell/Sheets.h"
#include "state/Animation.h"

namespace {

constexpr int kStarsZ = 4000;
constexpr int kWandZ = 4001;
constexpr int kStrikeFrame = 6;
constexpr SScale kWandScale{1, 2}; // as the games show it, for which it is drawn

CJovSpriteSheet* PlayOnce(engine::Node& screen, const char* sheet, const SPlace& place) {
    CJovSpriteSheet* animation = AddNode(&screen, CreateAnimation(sheet, true), place);
    ShowAndPlay(animation, kJovAnim_Once);
    return animation;
}

void RemoveWhenOver(CJovSpriteSheet*& animation) {
    if (animation && animation->IsOnLastFrame())
        Remove(animation);
}

} // namespace

void CHandWand::Wave(engine::Node& screen, int x, int y) {
    Remove(m_wand);
    m_wand = PlayOnce(screen, "ui_hand_wand.plist", {x, y, kTopLeft, kWandScale, kWandZ});
    m_aboutToStrike = true;
}

bool CHandWand::Update() {
    RemoveWhenOver(m_wand);
    RemoveWhenOver(m_stars);
    // A wand that is already gone counts as down, so the strike still comes if no call fell
    // between frame 6 and the end.
    const bool isDown = !m_wand || m_wand->GetCurrentFrame() >= kStrikeFrame;
    // The flag is cleared only once the wand is down, because && skips the exchange before that.
    return isDown && std::exchange(m_aboutToStrike, false);
}

void CHandWand::Sparkle(engine::Node& screen, int x, int y) {
    Remove(m_stars);
    m_stars = PlayOnce(screen, "ui_bonus_stars_gold.plist", {x, y, kTopLeft, 1, kStarsZ});
}

void CHandWand::Stop() {
    Remove(m_wand, m_stars);
    m_aboutToStrike = false;
}
