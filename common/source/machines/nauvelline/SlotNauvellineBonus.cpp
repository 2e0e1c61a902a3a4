// Six chests on the sea bed. Those on the left are mirror images of those on the right.
#include "machines/nauvelline/SlotNauvelline.h"

namespace {

enum eFacing { kMirrored = -1, kPlain = 1 };

// A chest stands in the lower part of its picture, which reaches to the left when it is mirrored.
constexpr SPickItem Chest(int x, int y, float scale, eFacing facing) {
    const float centreX = x + int{facing} * scale * 129;
    return {.at = {x, y},
            .box = {centreX - scale * 93, y + scale * 188, scale * 186, scale * 146},
            .scale = scale,
            .mirrored = facing == kMirrored};
}

constexpr SPickItem kChests[] = {
    Chest(256, 330, 0.8f, kMirrored), Chest(448, 310, 0.7f, kMirrored), Chest(576, 310, 0.7f, kPlain),
    Chest(768, 330, 0.8f, kPlain),    Chest(404, 430, 1, kMirrored),    Chest(620, 430, 1, kPlain),
};

constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 5, .maxPicks = 6, .picksFirst = false, .ending = eEnding::kAlways, .decoys = {.step = 25}},
    .items = kChests,
    .body = {.file = "nv_bonus_chest_win.plist", .anchor = kTopLeft, .scale = 1.25f, .z = 220},
    .markerReveal = {.file = "nv_bonus_chest_lose.plist", .anchor = kTopLeft, .scale = 1.25f, .z = 221},
    .values = {.logged = true},
    .marker = {.scale = 1.2f},
    .waits = {.startRound = 0.2f, .choose = 0.2f, .prompt = 0.3f, .collect = 1, .congrats = 0.8f},
    .promptStart = ePromptStart::kWithChoosing,
    .boardLeavesEarly = true,
};

} // namespace

constexpr SBonusInfo g_sNV_Bonus = {
    .gameScene = kScene_NauvellineGame,
    .scene = CSlotNauvellineBonus::scene,
    .background = "nv_bonus_background.png",
    .sounds = {.intro = "nv_bonus_intro.ogg",
               .loop = "nv_bonus_loop.ogg",
               .pick = "nv_bonus_pick.ogg",
               .outro = "nv_bonus_outro.ogg"},
    .intro = {.art = {"nv_bonus_intro.png", {0, 0}, kTopLeft}, .from = {0, -360}, .playFollowsAtOnce = false},
    .prompt = {"nv_bonus_pick.png", {512, 0}, kTopCentre},
    .outro = {.art = {"nv_bonus_outro.png", {0, 96}, kTopLeft}, .amountY = 482, .formulaY = 628},
    .picks = &kPicks,
};
