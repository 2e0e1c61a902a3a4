// Trumpets open the royal archery tournament.
#include "machines/glissander/SlotGlissander.h"

namespace {

// Supplies the pictures and sounds for the shared archery bonus, which runs the contest itself.
// The one piece of behaviour added is in IsIntroOver, which delays the intro's hold until its
// animation has played through.
constexpr SArcheryInfo kArchery = {
    .target = "gx_bonus_target.png",
    .arrows = {"gx_bonus_arrow_left.plist", "gx_bonus_arrow_right.plist"},
    .flamingArrows = {"gx_bonus_flaming_arrow_left.plist", "gx_bonus_flaming_arrow_right.plist"},
    .finalPrompt = "gx_bonus_final_shot.png",
    .banner = "gx_bonus_bullseye_advance.png",
    .bullseye = "gx_bonus_bullseye.png",
    .bullseyeSound = "gx_bonus_bullseye.ogg",
    .flamingSound = "gx_bonus_flaming_arrow.ogg",
};
// Taken from kArchery, so the sounds listed with the bonus can't differ from those the contest
// names.
constexpr const char* kOtherSounds[] = {kArchery.bullseyeSound, kArchery.flamingSound};

} // namespace

constexpr SBonusInfo g_sGX_Bonus = {
    .gameScene = kScene_GlissanderGame,
    .scene = CSlotGlissanderBonus::scene,
    .background = "gx_bonus_background.jpg",
    .sounds = {.intro = "gx_bonus_trumpets.ogg",
               .loop = "gx_bonus_loop.ogg",
               .pick = "gx_bonus_shoot_arrow.ogg",
               .outro = "gx_bonus_outro.ogg",
               .others = kOtherSounds},
    .intro = {.kind = eIntro::kSheet, .art = {"gx_bonus_intro.plist", {512, 82}, kTopCentre, 1.6f}, .hold = 2},
    .prompt = {"gx_bonus_shoot_a_target.png", {512, 140}},
    .outro = {.art = {"gx_bonus_congrats.png"}, .amountY = 386, .formulaY = 532, .shade = 0, .seconds = 5.6f},
};

CSlotGlissanderBonus::CSlotGlissanderBonus() : CArcheryBonus(g_sGX_Bonus, kArchery) {}

// The hold counts from the sheet's last frame.
bool CSlotGlissanderBonus::IsIntroOver() {
    // Sets the timer back on each check while the sheet is still playing. Without this the hold of
    // 2 would run during the animation and could end the intro early.
    if (!Intro().HasPlayed())
        ResetTimer();
    return CArcheryBonus::IsIntroOver();
}
