// Seven footballs are kicked at the posts, until one goes wide.
#include "machines/thornquay/SlotThornquay.h"

namespace {

constexpr SSpot kTarget = {512, 272};
// This is 20 above kTarget, so an award shows just over the height at which the balls come down.
constexpr SSpot kAwardSpot = {512, 252};
constexpr int kGoalWidth = 128;
constexpr int kNearestMiss = 190;
constexpr int kMissSpread = 20;
constexpr float kFlightTime = 1;
constexpr float kLandingScale = 0.3f;
constexpr float kAwardFade = 1.5f;

constexpr SPickItem Football(int x) {
    return ItemAround({x, 695}, 92, 146);
}

constexpr SPickItem s_nTQ_Footballs[] = {
    Football(80), Football(224), Football(368), Football(512), Football(656), Football(800), Football(944),
};

// The control points of the curve that a ball flies along.
struct SKickPath {
    // Both points are in design coordinates and pass through ToScreen on use. A second point at y
    // = -220 lies above the top edge and pulls the flight upwards.
    SSpot first;
    SSpot second;
};

// StartReveal looks a path up by item.index, so the rows must keep the order of s_nTQ_Footballs.
// Sizing the table by that array makes a surplus row a build error, but a lacking one goes
// unnoticed.
constexpr SKickPath s_nTQ_KickPaths[std::size(s_nTQ_Footballs)] = {
    {{122, 240}, {344, -220}}, {{234, 564}, {336, -220}}, {{344, 574}, {370, -220}}, {{472, 588}, {492, -220}},
    {{686, 602}, {624, -220}}, {{824, 584}, {654, -220}}, {{900, 616}, {812, -220}},
};

constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 2, .maxPicks = 7},
    .items = s_nTQ_Footballs,
    .body = {.file = "tq_bonus_football.png", .z = 100},
    .glow = {.file = "tq_bonus_football_glow.png", .z = 105, .staysUnderOutro = true},
    .reveal = {.file = "tq_bonus_football_kicked.plist", .scale = 1.25f, .z = 105, .staysUnderOutro = true},
    .opening = {.collectSoundIfPaying = false},
    .values = {.scale = 0.8f, .decoyHidesItem = true},
};

// DrawBelow(128) gives 0 to 127, so a goal lands at x 448 to 575, around the target's 512.
int DrawGoalX() {
    return kTarget.x + DrawBelow(kGoalWidth) - kGoalWidth / 2;
}

// wide runs from 190 to 209, which puts a miss at 303 to 322 or 702 to 721, clear of the range of
// a goal.
int DrawMissX() {
    const int wide = kNearestMiss + DrawBelow(kMissSpread);
    return DrawBelow(2) == 1 ? kTarget.x + wide : kTarget.x - wide;
}

constexpr SBonusSounds s_szTQ_BonusSounds = {
    .intro = "tq_bonus_intro.ogg",
    .loop = "tq_bonus_loop.ogg",
    .pick = "tq_bonus_pick.ogg",
    .collect = "tq_bonus_collect.ogg",
    .outro = "tq_bonus_outro.ogg",
};

} // namespace

constexpr SBonusInfo g_sTQ_Bonus = {
    .gameScene = kScene_ThornquayGame,
    .scene = CSlotThornquayBonus::scene,
    .background = "tq_bonus_background.png",
    .needsArt = true,
    .clampsFrameTime = true,
    .sounds = s_szTQ_BonusSounds,
    .intro = {.art = {"tq_bonus_intro.png"}},
    .prompt = {"tq_bonus_choose.png", {512, 415}, kTopCentre},
    .outro = {.art = {"tq_bonus_outro.png"}, .amountY = 460, .formulaY = 604},
    .picks = &kPicks,
};

// The x of a miss is drawn once and kept, because the marker must later appear where the ball came
// down. That of a goal is not kept, as its value goes to the fixed kAwardSpot.
void CSlotThornquayBonus::StartReveal(SBoardItem& item) {
    CPickBonus::StartReveal(item);
    if (FindsMarker(item))
        m_nMissX = DrawMissX();
    const SSpot end = {FindsMarker(item) ? m_nMissX : DrawGoalX(), kTarget.y};
    const SKickPath& path = s_nTQ_KickPaths[item.index];
    // spawn runs the flight and the shrinking side by side for the same second, so they end
    // together.
    item.reveal.Run(engine::act::spawn(
        {engine::act::bezierTo(kFlightTime, ToScreen(path.first), ToScreen(path.second), ToScreen(end)),
         item.reveal.ScaleAction(kFlightTime, kLandingScale)}));
    item.reveal.Loop();
}

// The kicked ball's frames loop without an end, so the flight action decides when the reveal is
// over.
bool CSlotThornquayBonus::IsRevealOver(SBoardItem& item) {
    return item.reveal.IsActionDone();
}

// The result shows where the ball came down, not where it lay.
void CSlotThornquayBonus::FinishReveal(SBoardItem& item) {
    CPickBonus::FinishReveal(item);
    if (FindsMarker(item)) {
        Marker().MoveTo({m_nMissX, kAwardSpot.y});
    } else {
        // Goals share this one spot, so a value fades out over 1.5 seconds to clear it for the
        // next.
        ValueLabel(item).MoveTo(kAwardSpot);
        ValueLabel(item).Run(engine::act::fadeOut(kAwardFade));
    }
}
