// Twelve dreidels stand in three rows; a picked one spins once.
#include "machines/berenquist/SlotBerenquist.h"

namespace {

// The offset runs from the picture's corner to the touch box and is not scaled here, so it has to
// suit the scale it is given with; only the box's size is scaled. Dreidel("2", 0.7f, {46, 98},
// {10, 76}) gets a box at (56, 174) of 123.2 by 100.8.
constexpr SPickItem Dreidel(const char* number, float scale, SSpot corner, SSpot boxOffset) {
    const SSpot box = corner + boxOffset;
    return {.at = corner,
            .box = {static_cast<float>(box.x), static_cast<float>(box.y), 176 * scale, 144 * scale},
            .scale = scale,
            .name = number};
}

// Listed from the back row to the front: BuildItem raises the depth with the index, so another
// order would put rear dreidels over nearer ones.
constexpr SPickItem s_nBQ_Dreidels[] = {
    Dreidel("2", 0.7f, {46, 98}, {10, 76}),    Dreidel("1", 0.7f, {245, 98}, {10, 76}),
    Dreidel("3", 0.7f, {419, 98}, {26, 76}),   Dreidel("2", 0.7f, {637, 98}, {10, 76}),
    Dreidel("1", 0.7f, {821, 98}, {10, 76}),   Dreidel("3", 0.85f, {29, 258}, {30, 94}),
    Dreidel("2", 0.85f, {290, 258}, {14, 94}), Dreidel("1", 0.85f, {560, 258}, {10, 94}),
    Dreidel("2", 0.85f, {790, 258}, {14, 94}), Dreidel("1", 1, {97, 438}, {10, 108}),
    Dreidel("2", 1, {405, 438}, {20, 108}),    Dreidel("3", 1, {706, 438}, {32, 108}),
};

constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 5, .maxPicks = 12, .rounds = eAwardRounds::kTwo},
    .items = s_nBQ_Dreidels,
    .body = {.file = "bq_bonus_dreidel_%s.plist", .anchor = kTopLeft, .scale = 1.25f, .z = 400},
    .values = {.decoyHidesItem = true},
    .waits = {.prompt = 0.8f, .collect = 3},
    .promptStart = ePromptStart::kWithBoard,
};

constexpr SBonusSounds s_szBQ_BonusSounds = {
    .intro = "bq_bonus_intro.ogg",
    .loop = "bq_bonus_loop.ogg",
    .pick = "bq_bonus_pick.ogg",
    .collect = "bq_bonus_collect.ogg",
    .outro = "bq_bonus_outro.ogg",
};

} // namespace

// The intro takes 0.8 s to slide in, 1.2 s to hold and 1 s to fade, 3 s in all. A shade of 0 means
// that CreateOutro adds no veil.
constexpr SBonusInfo g_sBQ_Bonus = {
    .gameScene = kScene_BerenquistGame,
    .scene = CSlotBerenquistBonus::scene,
    .background = "bq_bonus_background.png",
    .sounds = s_szBQ_BonusSounds,
    .intro = {.art = {"bq_bonus_intro.png"}, .hold = 1.2f},
    .prompt = {"bq_bonus_choose_text.png", {512, 58}},
    .outro = {.art = {"bq_bonus_outro.png", {512, 364}}, .amountY = 408, .formulaY = 554, .shade = 0, .seconds = 5},
    .picks = &kPicks,
};

// Each dreidel stands in front of those before it.
void CSlotBerenquistBonus::BuildItem(SBoardItem& item) {
    // A copy, because kPicks is constant and shared by all items. Depths run from 400 to 411,
    // which keeps the dreidels below the banners at 500.
    SItemLayer layer = kPicks.body;
    layer.z += item.index;
    item.body = AddLayer(layer, *item.place, item.place->at);
}

// A dreidel shrinks as it starts to spin.
void CSlotBerenquistBonus::StartReveal(SBoardItem& item) {
    // This sets the scale outright, so a dreidel of 0.7 ends at 0.7 times the screen's factors,
    // whatever its layer had before.
    item.body.SetScale(item.place->scale);
    CPickBonus::StartReveal(item);
}
