// Six horseshoes lie ready; a picked one is thrown at the stake.
#include "machines/yarrowgate/SlotYarrowgate.h"

namespace {

// Places a horseshoe on the common line at y 678. Whatever its x, the throw is shown at {512,
// 512}, so all six fly to the same stake.
constexpr SPickItem Horseshoe(int x) {
    SPickItem horseshoe = ItemAround({x, 678}, 128, 180);
    horseshoe.revealAt = SSpot{512, 512};
    return horseshoe;
}

// The boxes are 128 wide and 128 apart, so neighbours touch without overlapping: 64 to 192, then
// 192 to 320. Between 448 and 576 the middle stays free.
constexpr SPickItem kHorseshoes[] = {
    Horseshoe(128), Horseshoe(256), Horseshoe(384), Horseshoe(640), Horseshoe(768), Horseshoe(896),
};

// maxPicks equals the number of horseshoes, so a round can use up the whole row.
constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 3,
              .maxPicks = 6,
              .picksFirst = false,
              .timesLines = true,
              .ending = eEnding::kAlways,
              .tinyTotalSpare = 2,
              .decoys = {.leastSpan = 10}},
    .items = kHorseshoes,
    .body = {.file = "ygt_bonus_horseshoe_idle.plist"},
    .idle = eIdle::kLoopOutOfStep,
    .reveal = {.file = "ygt_bonus_horseshoe_throw.plist", .z = 220},
    .values = {.scale = 0.7f, .logged = true},
    .marker = {.scale = 0.7f},
    .waits = {.startRound = 0.2f, .choose = 0.1f, .prompt = 0.3f, .collect = 1},
    .promptStart = ePromptStart::kWithChoosing,
};

} // namespace

// The scene comes from a template that takes this very record as its argument. That works because
// the header declares the record before it is defined here.
constexpr SBonusInfo g_sYGT_Bonus = {
    .gameScene = kScene_YarrowgateGame,
    .scene = CSlotYarrowgateBonus::scene,
    .background = "ygt_bonus_background.png",
    .sounds = {.intro = "ygt_bonus_intro.ogg",
               .loop = "ygt_bonus_loop.ogg",
               .pick = "ygt_bonus_pick.ogg",
               .collect = "ygt_bonus_collect.ogg",
               .outro = "ygt_bonus_outro.ogg"},
    .intro = {.kind = eIntro::kFade, .art = {"ygt_bonus_intro.png"}, .playFollowsAtOnce = false},
    .prompt = {"ygt_bonus_pick_text.png", {512, 0}, kTopCentre},
    .outro = {.art = {"ygt_bonus_outro.png"}, .amountY = 458, .formulaY = 602, .staysToTheEnd = true},
    .picks = &kPicks,
};
