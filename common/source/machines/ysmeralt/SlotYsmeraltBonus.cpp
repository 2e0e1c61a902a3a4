// Eleven mounds in three rows. Each hides one of three animals, until one is empty.
#include "machines/ysmeralt/SlotYsmeralt.h"

namespace {

// The three rows grow towards the front. Applied to 256 by 128, the scales give whole sizes: 184
// by 92 at the back and 216 by 108 in the middle.
constexpr float kBack = 0.71875f;
constexpr float kMiddle = 0.84375f;
constexpr float kFront = 1;

// x and y are the top left corner, and the box shrinks with the picture, so the touchable area
// matches what is drawn.
constexpr SPickItem Mound(float x, float y, float scale) {
    return ItemInBox({x, y, 256 * scale, 128 * scale}, scale);
}

// The front row fills its line edge to edge: four mounds of 256 from x 0 to 1024. A wider one
// would overlap its neighbour.
constexpr SPickItem kMounds[] = {
    Mound(39, 381, kBack),    Mound(293, 381, kBack),   Mound(547, 381, kBack),   Mound(801, 381, kBack),
    Mound(142, 481, kMiddle), Mound(404, 481, kMiddle), Mound(666, 481, kMiddle), Mound(0, 615, kFront),
    Mound(256, 615, kFront),  Mound(512, 615, kFront),  Mound(768, 615, kFront),
};

// A std::array, so that BuildItem can ask for its size and a new sheet joins the draw by itself.
constexpr std::array kMoundSheets = {"ys_bonus_mound_1.plist", "ys_bonus_mound_2.plist", "ys_bonus_mound_3.plist"};

// maxPicks equals the eleven mounds. The empty mound's z of 221 puts it just over the bodies at
// 220.
constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 5, .maxPicks = 11, .picksFirst = false, .ending = eEnding::kAlways, .decoys = {.step = 25}},
    .items = kMounds,
    .markerReveal = {.file = "ys_bonus_mound_empty.plist", .anchor = kTopLeft, .z = 221},
    .values = {.logged = true},
    .marker = {.scale = 1.2f},
    .waits = {.startRound = 0.2f, .choose = 0.2f, .prompt = 0.3f, .collect = 1, .congrats = 2},
    .promptStart = ePromptStart::kWithChoosing,
    .boardLeavesEarly = true,
};

} // namespace

constexpr SBonusInfo g_sYS_Bonus = {
    .gameScene = kScene_YsmeraltGame,
    .scene = CSlotYsmeraltBonus::scene,
    .background = "ys_bonus_background.png",
    .sounds = {.intro = "ys_bonus_intro.ogg",
               .loop = "ys_bonus_loop.ogg",
               .pick = "ys_bonus_pick.ogg",
               .outro = "ys_bonus_outro.ogg"},
    .intro = {.art = {"ys_bonus_intro.png", {0, 0}, kTopLeft}, .from = {0, -360}, .playFollowsAtOnce = false},
    .prompt = {"ys_bonus_pick.png", {512, 0}, kTopCentre},
    .outro = {.art = {"ys_bonus_outro.png", {0, 96}, kTopLeft}, .amountY = 482, .formulaY = 628},
    .picks = &kPicks,
};

// Each mound draws its sheet on its own, so animals repeat freely and the looks say nothing about
// the values. The top left anchor matches the corner stored in item.place.
void CSlotYsmeraltBonus::BuildItem(SBoardItem& item) {
    const char* sheet = kMoundSheets[DrawBelow(kMoundSheets.size())];
    item.body = AddLayer({.file = sheet, .anchor = kTopLeft, .z = 220}, *item.place, item.place->at);
}
