// Seven money bags lie around a burrow, whose owner pops out when the picking is over.
#include "machines/rindlewort/SlotRindlewort.h"

namespace {

// The point is the middle of the bag, and the touch area is a square that reaches 84 to each side
// of it.
constexpr SPickItem Bag(int x, int y) {
    return ItemAround({x, y}, 168, 168);
}

// The squares don't overlap, though the nearest bags are only 172 apart from side to side, against
// a width of 168. Moving one closer could make a touch fall on two.
constexpr SPickItem kBags[] = {
    Bag(282, 435), Bag(738, 432), Bag(110, 558), Bag(932, 530), Bag(320, 636), Bag(546, 660), Bag(760, 636),
};

constexpr SBonusArt kPopout = {.file = "rj_bonus_popout.plist", .at = {500, 380}, .z = 300};

// maxPicks equals the number of bags and must change with it. The glow lies at 200, just below the
// bags at 210, so it shows around their edges.
constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 4, .maxPicks = 7, .picksFirst = false, .ending = eEnding::kAlways, .decoys = {.step = 25}},
    .items = kBags,
    .body = {.file = "rj_bonus_moneybag.png", .z = 210},
    .glow = {.file = "rj_bonus_moneybag_glow.png", .z = 200},
    .pulse = {.from = 255, .to = 128, .seconds = 0.5f, .startsWithBoard = true, .freezesAtEnd = true},
    .values = {.logged = true},
    .marker = {.scale = 1.2f},
    .waits = {.choose = 0.2f, .prompt = 0.3f, .collect = 1, .congrats = 2},
    .boardLeavesEarly = true,
};

} // namespace

// The intro starts at -252, above the screen, and drops straight down to 210, as both points share
// the same x.
constexpr SBonusInfo g_sRJ_Bonus = {
    .gameScene = kScene_RindlewortGame,
    .scene = CSlotRindlewortBonus::scene,
    .background = "rj_bonus_background.png",
    .sounds = {.loop = "rj_bonus_loop.ogg",
               .pick = "rj_bonus_pick.ogg",
               .collect = "rj_bonus_collect.ogg",
               .outro = "rj_bonus_outro.ogg",
               .loopStart = eLoopStart::kWithIntro},
    .intro = {.art = {"rj_bonus_intro.png", {512, 210}, kTopCentre},
              .from = {512, -252},
              .enter = 1,
              .hold = 2,
              .playFollowsAtOnce = false},
    .prompt = {"rj_bonus_select.png", {512, 142}},
    .outro = {.art = {"rj_bonus_outro.png"}, .amountY = 466, .formulaY = 610},
    .picks = &kPicks,
};

// The figure is made along with the board but hidden, so FinishReveal only has to show it and
// start it.
void CSlotRindlewortBonus::BuildBoard() {
    CPickBonus::BuildBoard();
    m_popout = AddHiddenArt(kPopout);
}

// The base class finishes the reveal first. The figure then appears only if this item finds the
// marker, so paying bags leave it hidden.
void CSlotRindlewortBonus::FinishReveal(SBoardItem& item) {
    CPickBonus::FinishReveal(item);
    if (FindsMarker(item)) {
        m_popout.Show();
        m_popout.Play();
    }
}
