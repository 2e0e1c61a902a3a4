// The captain shows a map with twelve spots to dig at; a rich haul leads on to the four chests of his cove.
#include "machines/ferrimund/SlotFerrimund.h"

namespace {

// Sets out a bonus of two stages with a talking host, and adjusts how the host behaves. The shared
// hosted bonus runs the stages from kHosted, while the overrides here cut his opening speech
// short, make him wink now and then, and hold the last picture for a moment. The wink counter is
// drawn afresh at a welcome and after each wink.
constexpr SHostLine kWink = {"fz_bonus_mc_wink.plist"};
constexpr SHostLine kFindGold = {"fz_bonus_mc_find_gold.plist", "fz_bonus_find_your_gold.ogg"};
constexpr SHostLine kWellDone = {"fz_bonus_mc_well_done_matey.plist", "fz_bonus_well_done_matey.ogg"};
constexpr SHostLine kToTheCove = {"fz_bonus_mc_go_treasure_cove.plist", "fz_bonus_go_to_treasure_cove.ogg"};
constexpr const char* kSpeeches[] = {kFindGold.sound, kWellDone.sound, kToTheCove.sound};

constexpr int kPicksBetweenWinks = 4;
constexpr float kLastLook = 2;

// The touch box is smaller than the picture's offset suggests and lies away from its corner:
// Spot(159, 34) takes touches in a box of 94 by 92 at (299, 159).
constexpr SHostedItem Spot(int x, int y) {
    return {.at = {x, y}, .box = {x + 140.0f, y + 125.0f, 94, 92}};
}

constexpr SHostedItem kSpots[] = {
    Spot(159, 34), Spot(389, 12),  Spot(696, -2),  Spot(150, 173), Spot(356, 143), Spot(548, 96),
    Spot(35, 298), Spot(294, 285), Spot(515, 245), Spot(24, 472),  Spot(205, 422), Spot(427, 393),
};

// Their boxes overlap, and the first that holds a touch takes it.
constexpr SHostedItem kChests[] = {
    {.at = {401, 401}, .box = {401, 401, 307, 298}, .scale = 0.6f, .valueScale = 0.8f},
    {.at = {157, 404}, .box = {157, 404, 384, 373}, .scale = 0.75f},
    {.at = {614, 404}, .box = {614, 404, 384, 373}, .scale = 0.75f},
    {.at = {329, 394}, .box = {329, 394, 512, 497}},
};

// The item count in the rules is taken from kSpots, so adding a spot there carries over by itself.
constexpr SHostedInfo kHosted = {
    .rules = {.minPicks = 5, .items = std::ssize(kSpots)},
    .first = {.background = "fz_bonus_background_1.png",
              .itemSheet = "fz_bonus_pick_x.plist",
              .sheetScale = 1.25f,
              .itemsInBackground = true,
              .items = kSpots,
              .hostAt = {602, 307},
              .welcome = kFindGold},
    .second = {.background = "fz_bonus_background_2.png",
               .itemSheet = "fz_bonus_chest.plist",
               .sheetScale = 1.6f,
               .items = kChests,
               .hostAt = {-133, 307},
               .welcome = kWellDone},
    .hostScale = 1.6f,
    .leadOn = kToTheCove,
    .wellDone = kWellDone,
};

} // namespace

constexpr SBonusInfo g_sFZ_Bonus = {
    .gameScene = kScene_FerrimundGame,
    .scene = CSlotFerrimundBonus::scene,
    .sounds = {.loop = "fz_bonus_loop.ogg",
               .pick = "fz_bonus_pick.ogg",
               .outro = "fz_bonus_outro.ogg",
               .others = kSpeeches,
               .loopStart = eLoopStart::kAtOnce},
    .intro = {.art = {"fz_bonus_intro.png"}},
    .prompt = {"fz_bonus_choose_prizes.png", {512, 80}},
    .outro = {.art = {"fz_bonus_outro.png", {512, 103}, kTopCentre},
              .amountY = 448,
              .formulaY = 568,
              .shade = 0,
              .staysToTheEnd = true},
};

CSlotFerrimundBonus::CSlotFerrimundBonus() : CHostedBonus(g_sFZ_Bonus, kHosted) {}

// Drawn before the base class starts the welcome, so the count is ready ahead of the first reveal.
void CSlotFerrimundBonus::BeginWelcome() {
    m_nWinkCounter = DrawBelow(2);
    CHostedBonus::BeginWelcome();
}

// Silences only the first stage's greeting; the line that welcomes the player to the cove is left
// to finish.
void CSlotFerrimundBonus::EndWelcome() {
    StopSound(kFindGold.sound);
}

// A touch during the choosing breaks off the greeting and sets the host back to his start. If he
// has said something else since, nothing is interrupted.
void CSlotFerrimundBonus::OnChoosingTouch() {
    if (!WasLastToSay(kFindGold))
        return;
    StopSound(kFindGold.sound);
    RewindHost();
}

void CSlotFerrimundBonus::StartReveal(SStageItem& item) {
    CHostedBonus::StartReveal(item);
    // A start of 0 brings the wink on the fifth reveal, a start of 1 on the fourth. With no picks
    // left he doesn't wink, and the counter stays high.
    if (++m_nWinkCounter > kPicksBetweenWinks && PicksRemain()) {
        m_nWinkCounter = DrawBelow(2);
        Say(kWink);
    }
}

void CSlotFerrimundBonus::EndLastStage() {
    Linger(kLastLook);
}
