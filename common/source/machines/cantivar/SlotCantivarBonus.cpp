// Twelve wells, which gush until one runs dry.
#include "machines/cantivar/SlotCantivar.h"

#include <utility>

namespace {

// The pictures leave room above the box for the gusher.
constexpr SPickItem Well(int x, int y) {
    // Works out the touch box from the picture's top left corner: Well(275, 72) gives a box of 126
    // by 130 at {297, 184}.
    return {.at = {x, y}, .box = {x + 22.0f, y + 112.0f, 126, 130}};
}

constexpr SPickItem kWells[] = {
    Well(275, 72),  Well(519, 65),  Well(735, 54),  Well(141, 169), Well(417, 178), Well(621, 168),
    Well(824, 166), Well(276, 294), Well(520, 292), Well(737, 292), Well(417, 409), Well(638, 403),
};

// The most picks equal the number of wells, so the longest game opens the whole board; raise one
// only with the other.
constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 5, .maxPicks = 12, .rounds = eAwardRounds::kTwo},
    .items = kWells,
    .body = {.file = "cq_bonus_well.png", .anchor = kTopLeft, .z = 220},
    .reveal = {.file = "cq_bonus_well.plist", .anchor = kTopLeft},
    .markerReveal = {.file = "cq_bonus_well_empty.plist", .anchor = kTopLeft, .scale = 1.25f},
    .opening = {.collectSoundIfPaying = false},
    .values = {.z = 300, .decoyHidesItem = true},
    .marker = {.file = "cq_bonus_dry.png", .z = 100, .offset = {0, -52}},
    .waits = {.collect = 3},
    .promptStart = ePromptStart::kWithBoard,
};

} // namespace

constexpr SBonusInfo g_sCQ_Bonus = {
    .gameScene = kScene_CantivarGame,
    .scene = CSlotCantivarBonus::scene,
    .background = "cq_bonus_background.png",
    .needsArt = true,
    .sounds = {.intro = "cq_bonus_intro.ogg",
               .loop = "cq_bonus_loop.ogg",
               .pick = "cq_bonus_pick.ogg",
               .collect = "cq_bonus_pick_empty.ogg",
               .outro = "cq_bonus_outro.ogg"},
    .intro = {.art = {"cq_bonus_intro.png", {512, 21}, kTopCentre}, .from = {512, -202}, .enter = 0.4f},
    .prompt = {"cq_bonus_choose.png", {512, 0}, kTopCentre},
    .outro = {.art = {"cq_bonus_outro.png", {512, 114}, kTopCentre},
              .amountY = 460,
              .formulaY = 582,
              .shade = 0,
              .seconds = 5},
    .picks = &kPicks,
};

void CSlotCantivarBonus::BuildItem(SBoardItem& item) {
    CPickBonus::BuildItem(item);
    // The base has to build the item first, so that there is a reveal to take. The exchange leaves
    // the item's own empty until it is picked.
    m_gushers.push_back(std::exchange(item.reveal, {}));
}

void CSlotCantivarBonus::StartReveal(SBoardItem& item) {
    // Taken by order, not by the well's place on the board: the third well picked gets
    // m_gushers[2], which was built for another spot and so has to be moved. This must come before
    // the base starts the reveal, and needs the order to be set.
    item.reveal = m_gushers[item.order];
    item.reveal.MoveTo(item.place->at);
    CPickBonus::StartReveal(item);
}
