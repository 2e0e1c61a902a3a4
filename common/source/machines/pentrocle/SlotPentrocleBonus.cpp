// Nine rings ripple on a lake; a fish leaps from the one that is picked.
#include "machines/pentrocle/SlotPentrocle.h"

namespace {

// Takes the box and scale from ItemInBox and then sets where the reveal art goes. That art is
// anchored by its top left corner, so catchCorner is a corner and not a middle.
constexpr SPickItem Spot(SDesignRect box, float scale, SSpot catchCorner) {
    SPickItem spot = ItemInBox(box, scale);
    spot.revealAt = catchCorner;
    return spot;
}

// Each box is the full ring of 450 by 152 times its scale, rounded: 0.7 gives 315 by 106. A new
// scale therefore needs a new box, or the touch area won't fit the ring. The reveal corners lie
// well above their boxes, as with the last ring, whose box starts at 504 and its reveal at 129.
constexpr SPickItem kSpots[] = {
    Spot({5, 354, 225, 76}, 0.5f, {0, 144}),      Spot({245, 312, 225, 76}, 0.5f, {238, 103}),
    Spot({530, 299, 225, 76}, 0.5f, {523, 88}),   Spot({793, 298, 225, 76}, 0.5f, {786, 90}),
    Spot({5, 436, 360, 122}, 0.8f, {0, 101}),     Spot({370, 393, 315, 106}, 0.7f, {365, 100}),
    Spot({703, 379, 315, 106}, 0.7f, {698, 89}),  Spot({8, 562, 450, 152}, 1, {0, 147}),
    Spot({461, 504, 405, 137}, 0.9f, {447, 129}),
};

// maxPicks equals the number of entries in kSpots, so the two must change together.
constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 5,
              .maxPicks = 9,
              .picksFirst = false,
              .timesLines = true,
              .ending = eEnding::kAlways,
              .decoys = {.leastSpan = 10}},
    .items = kSpots,
    .body = {.file = "ptc_bonus_water.plist", .anchor = kTopLeft, .scale = 1.6f, .z = 220},
    .idle = eIdle::kLoopOutOfStep,
    .reveal = {.file = "ptc_bonus_quistle_small.plist", .anchor = kTopLeft, .scale = 1.6f},
    .values = {.logged = true},
    .marker = {.scale = 1.2f},
    .waits = {.startRound = 0.2f, .choose = 0.1f, .prompt = 0.3f, .collect = 1},
    .promptStart = ePromptStart::kWithChoosing,
};

constexpr SBonusSounds s_szPTC_BonusSounds = {
    .intro = "ptc_bonus_intro.ogg",
    .loop = "ptc_bonus_loop.ogg",
    .pick = "ptc_bonus_pick.ogg",
    .collect = "ptc_bonus_collect.ogg",
    .outro = "ptc_bonus_outro.ogg",
};

} // namespace

// The record holds the scene function of CSlotPentrocleBonus, and that class takes the record as
// its template argument. The extern declaration in the header lets each refer to the other.
constexpr SBonusInfo g_sPTC_Bonus = {
    .gameScene = kScene_PentrocleGame,
    .scene = CSlotPentrocleBonus::scene,
    .background = "ptc_bonus_background.png",
    .sounds = s_szPTC_BonusSounds,
    .intro = {.kind = eIntro::kFade, .art = {"ptc_bonus_intro.png", {0, 0}, kTopLeft}, .playFollowsAtOnce = false},
    .prompt = {"ptc_bonus_pick_text.png", {512, 0}, kTopCentre},
    .outro = {.art = {"ptc_bonus_outro.png"}, .amountY = 448, .formulaY = 594},
    .picks = &kPicks,
};
