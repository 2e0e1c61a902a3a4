// Day turns to night, and a witch sends out nine flying monkeys.
#include "machines/drumwallow2/SlotDrumwallow2.h"

namespace {

constexpr float kDuskSeconds = 1.6f;
constexpr float kBreathSeconds = 1;
constexpr float kBreathScale = 0.9f;

// Lies over the night picture that g_sDR2_Bonus names as its background, so fading this one out is
// what brings on the night.
constexpr SBonusArt kDay = {.file = "dr2_bonus_background.png", .at = {0, 0}, .anchor = kTopLeft, .z = 1};
constexpr SBonusArt kWitch = {.file = "dr2_bonus_witch.png", .at = {0, 442}, .anchor = kTopLeft, .z = 490};

constexpr SPickItem Monkey(int x, int y, float scale) {
    return ItemAround({x, y}, 220, 192, scale);
}

// Three rows of four, three and two, growing from 0.6 to full size towards the bottom, so that the
// lower monkeys look nearer.
constexpr SPickItem kMonkeys[] = {
    Monkey(140, 98, 0.6f),   Monkey(368, 129, 0.6f),  Monkey(622, 97, 0.6f),
    Monkey(894, 108, 0.6f),  Monkey(175, 266, 0.75f), Monkey(514, 295, 0.75f),
    Monkey(864, 270, 0.75f), Monkey(356, 471, 1),     Monkey(795, 484, 1),
};

// The nine picks allowed at most match the nine monkeys; a change to the list above needs maxPicks
// to follow. The witch, at z 490, stands in front of the monkeys at 301.
constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 2, .maxPicks = 9},
    .items = kMonkeys,
    .body = {.file = "dr2_bonus_monkey_loop.plist", .scale = 1.25f, .z = 301},
    .idle = eIdle::kLoopOutOfStep,
    .reveal = {.file = "dr2_bonus_monkey_outro.plist", .scale = 1.25f},
    .opening = {.showsUntilWaking = true},
    .values = {.scale = FixedScale(0.8f)},
    .marker = {.scale = FixedScale(1)},
    .runningTotal = SBonusLabel{.at = {821, 716}, .scale = 0.8f, .z = kBonusZTotals},
    .waits = {.choose = 0.1f},
    .promptStays = true,
};

} // namespace

constexpr SBonusInfo g_sDR2_Bonus = {
    .gameScene = kScene_Drumwallow2Game,
    .scene = CSlotDrumwallow2Bonus::scene,
    .background = "dr2_bonus_background_night.png",
    .needsArt = true,
    .clampsFrameTime = true,
    .sounds = {.intro = "dr2_bonus_intro.ogg",
               .loop = "dr2_bonus_loop.ogg",
               .pick = "dr2_bonus_pick.ogg",
               .collect = "dr2_bonus_collect.ogg",
               .outro = "dr2_bonus_outro.ogg"},
    .intro = {.art = {.file = "dr2_bonus_intro.png", .scale = 0.9f}},
    .prompt = {.file = "dr2_bonus_choose.png", .at = {432, 668}, .scale = 0.8f},
    .outro = {.art = {"dr2_bonus_outro.png"}, .amountY = 416},
    .picks = &kPicks,
};

void CSlotDrumwallow2Bonus::BuildStage() {
    m_day = AddArt(kDay);
}

// The base intro starts first, and the dusk then runs beside it for 1.6 s on its own node.
void CSlotDrumwallow2Bonus::BeginIntro() {
    CPickBonus::BeginIntro();
    m_day.Run(engine::act::fadeOut(kDuskSeconds));
}

void CSlotDrumwallow2Bonus::BuildBoard() {
    CPickBonus::BuildBoard();
    Keep(AddArt(kWitch));
}

// The prompt breathes.
void CSlotDrumwallow2Bonus::OfferPick() {
    CPickBonus::OfferPick();
    CBonusNode& prompt = Prompt();
    // A new breath waits for the last to end, so repeated calls do not pile up scale actions. One
    // breath takes two seconds, from 0.8 to 0.9 and back to the scale given in the prompt's
    // description.
    if (prompt && prompt.IsActionDone())
        prompt.Run(engine::act::sequence({prompt.ScaleAction(kBreathSeconds, kBreathScale),
                                          prompt.ScaleAction(kBreathSeconds, Info().prompt.scale)}));
}
