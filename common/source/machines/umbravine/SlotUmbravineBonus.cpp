// The outlaws' archery contest.
#include "machines/umbravine/SlotUmbravine.h"

namespace {

// The arrow files come in pairs, left before right, and the flaming pair must keep the same order
// as the plain one.
constexpr SArcheryInfo kArchery = {
    .target = "ub_bonus_target.png",
    .arrows = {"ub_bonus_arrow_left.plist", "ub_bonus_arrow_right.plist"},
    .flamingArrows = {"ub_bonus_flaming_arrow_left.plist", "ub_bonus_flaming_arrow_right.plist"},
    .finalPrompt = "ub_bonus_final_shot.png",
    .banner = "ub_bonus_bullseye_advance.png",
    .bullseye = "ub_bonus_bullseye.png",
    .bullseyeSound = "ub_bonus_bullseye.ogg",
    .flamingSound = "ub_bonus_flaming_arrow.ogg",
};
// SBonusSounds gets these two through its list of others, since they fill none of the named fields
// set below. Taking them from kArchery keeps both places on the same file names.
constexpr const char* kOtherSounds[] = {kArchery.bullseyeSound, kArchery.flamingSound};

} // namespace

// The intro takes 0.6 + 2.4 + 0.6 = 3.6 seconds to enter, hold and fade. No picks are set, because
// the contest is described by kArchery instead.
constexpr SBonusInfo g_sUB_Bonus = {
    .gameScene = kScene_UmbravineGame,
    .scene = CSlotUmbravineBonus::scene,
    .background = "ub_bonus_background.png",
    .sounds = {.intro = "ub_bonus_intro.ogg",
               .loop = "ub_bonus_loop.ogg",
               .pick = "ub_bonus_shoot_arrow.ogg",
               .outro = "ub_bonus_outro.ogg",
               .others = kOtherSounds},
    .intro = {.kind = eIntro::kStill,
              .art = {.file = "ub_bonus_intro.png", .at = {512, 332}, .fit = kFit_Height},
              .fromScale = 0.2f,
              .enter = 0.6f,
              .hold = 2.4f,
              .fade = 0.6f},
    .prompt = {"ub_bonus_shoot_a_target.png", {512, 140}},
    .outro = {.art = {"ub_bonus_congrats.png"}, .amountY = 386, .formulaY = 532, .seconds = 5.6f},
};

CSlotUmbravineBonus::CSlotUmbravineBonus() : CArcheryBonus(g_sUB_Bonus, kArchery) {}
