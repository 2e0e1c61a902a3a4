// A leprechaun offers twelve pots of gold; the rainbow pot leads on to four more at the rainbow's end.
#include "machines/orvistane/SlotOrvistane.h"

namespace {

constexpr SHostLine kWelcome = {"ov_bonus_lep_welcome.plist", "ov_bonus_round1_welcome.ogg"};
constexpr SHostLine kShamrocks = {"ov_bonus_lep_shamrocks_lucky.plist", "ov_bonus_shamrocks_lucky.ogg"};
constexpr SHostLine kLuckyDay = {"ov_bonus_lep_lucky_day.plist", "ov_bonus_lucky_day.ogg"};
constexpr SHostLine kToTheRainbow = {"ov_bonus_lep_find_treasure.plist", "ov_bonus_go_to_rainbow.ogg"};
constexpr SHostLine kRainbowWelcome = {"ov_bonus_lep_welcome_rainbow.plist", "ov_bonus_round2_welcome.ogg"};
constexpr const char* kOutroSound = "ov_bonus_outro.ogg";
constexpr const char* kOtherSounds[] = {kWelcome.sound,      kShamrocks.sound,      kLuckyDay.sound,
                                        kToTheRainbow.sound, kRainbowWelcome.sound, kOutroSound};

constexpr const char* kPot = "ov_bonus_potofgold.plist";
constexpr const char* kRainbowPot = "ov_bonus_potofgold_rainbow.plist";
// Shared by the pot sheets and the host. StartReveal applies it by hand to the rainbow pot.
constexpr float kSheetScale = 2.56f;

// A size of pot. Its box is measured from the sheet's corner, and is as wide and high as at scale 1.
struct SPotSize {
    float scale;
    SDesignRect box;
    // Follows the pot's scale unless it is given: kNearest draws the pot at 1.19 but its value at
    // 0.8.
    float valueScale = scale;

    // The box's offset is added as it stands, and only its width and height are scaled.
    // kBack.At(137, 338) gives a box at 177, 396 that is about 121 wide and 82 high.
    constexpr SHostedItem At(int x, int y, int z = 400) const {
        return {.at = {x, y},
                .box = {x + box.x, y + box.y, box.width * scale, box.height * scale},
                .scale = scale,
                .valueScale = valueScale,
                .z = z};
    }
};

constexpr SPotSize kBack = {0.63f, {40, 58, 192, 130}};
constexpr SPotSize kMiddle = {0.8f, {54, 76, 188, 130}};
constexpr SPotSize kFront = {1, {72, 96, 176, 130}};
// Five pots at the back, four in the middle and three in front, all at the default depth of 400.
// StartReveal looks a pot up here by its item index.
constexpr SHostedItem kMeadowPots[] = {
    kBack.At(-33, 338),   kBack.At(137, 338),  kBack.At(306, 338),   kBack.At(476, 338),
    kBack.At(645, 338),   kMiddle.At(20, 414), kMiddle.At(191, 414), kMiddle.At(364, 414),
    kMiddle.At(535, 414), kFront.At(64, 520),  kFront.At(250, 520),  kFront.At(436, 520),
};

constexpr SPotSize kNearest = {1.19f, {92, 116, 166, 120}, 0.8f};
constexpr SPotSize kBeside = {1, {74, 96, 168, 120}};
constexpr SPotSize kFarthest = {0.8f, {56, 76, 180, 120}};
// Each of these pots has its own depth, from 404 for the nearest to 401 for the farthest, so their
// drawing order doesn't rest on a tie.
constexpr SHostedItem kRainbowPots[] = {
    kNearest.At(359, 478, 404),
    kBeside.At(200, 419, 403),
    kBeside.At(584, 419, 402),
    kFarthest.At(425, 387, 401),
};

// The number of items is taken from the meadow table, so adding a pot there changes the rule with
// it. Both stages use the same pot sheet and differ in places, background, host position and
// welcome.
constexpr SHostedInfo kHosted = {
    .rules = {.minPicks = 5,
              .items = std::ssize(kMeadowPots),
              .secondPrize = eSecondPrize::kFromModel,
              .tieStep = 5,
              .decoys = {.step = 5, .leastSpan = 10}},
    .first = {.background = "ov_bonus_background_1.png",
              .itemSheet = kPot,
              .sheetScale = kSheetScale,
              .items = kMeadowPots,
              .hostAt = {713, 344},
              .welcome = kWelcome},
    .second = {.background = "ov_bonus_background_2.png",
               .itemSheet = kPot,
               .sheetScale = kSheetScale,
               .items = kRainbowPots,
               .hostAt = {-24, 344},
               .welcome = kRainbowWelcome},
    .hostScale = kSheetScale,
    .leadOn = kToTheRainbow,
    .wellDone = kShamrocks,
};

} // namespace

constexpr SBonusInfo g_sOV_Bonus = {
    .gameScene = kScene_OrvistaneGame,
    .scene = CSlotOrvistaneBonus::scene,
    .sounds = {.loop = "ov_bonus_loop.ogg",
               .pick = "ov_bonus_pick.ogg",
               .others = kOtherSounds,
               .loopStart = eLoopStart::kAtOnce},
    .intro = {.art = {"ov_bonus_intro.png"}, .hold = 1.2f},
    .prompt = {"ov_bonus_choose_prizes.png", {512, 108}},
    .outro = {.art = {"ui_bonus_congrats.png", {512, 366}}, .amountY = 476, .formulaY = 586, .shade = 0},
};

CSlotOrvistaneBonus::CSlotOrvistaneBonus() : CHostedBonus(g_sOV_Bonus, kHosted) {}

// The base class builds the ordinary pots. The rainbow pot waits hidden at 0, 0, because its place
// is known only once the last pot is picked.
void CSlotOrvistaneBonus::BuildItems() {
    CHostedBonus::BuildItems();
    if (LeadsOn())
        m_rainbowPot = AddHiddenArt({.file = kRainbowPot, .at = {0, 0}, .anchor = kTopLeft, .z = kZItems});
}

// Screen() supplies the welcome line, so the same code serves both stages.
void CSlotOrvistaneBonus::EndWelcome() {
    StopSound(Screen().welcome.sound);
    RewindHost();
}

void CSlotOrvistaneBonus::StartReveal(SStageItem& item) {
    CHostedBonus::StartReveal(item);
    // The swap is only for the last pick of a stage that leads on. Any other pick keeps the base
    // class's reveal as it is.
    if (!LeadsOn() || PicksRemain() || !m_rainbowPot)
        return;
    const SHostedItem& place = Screen().items[item.index];
    m_rainbowPot.MoveTo(place.at);
    // The rainbow pot takes the size of the pot it replaces: a back pot gives 0.63 * 2.56, about
    // 1.61, and a front one 2.56.
    m_rainbowPot.SetScale(place.scale * kSheetScale);
    // Hide the old pot before the handle is replaced; afterwards the item no longer leads to it,
    // and it would stay on screen under the rainbow pot.
    item.actor.Hide();
    item.actor = m_rainbowPot;
}

// The pots at the rainbow's end keep their secrets.
void CSlotOrvistaneBonus::ShowDecoy(SStageItem& item) {
    if (IsSecondStage())
        return;
    // In the meadow the value stands in place of the pot, which is why the pot is hidden first.
    item.actor.Hide();
    ShowValue(item);
}

// The base class sets up the outro, then the host speaks. IsOutroOver holds the tune back until
// that line has played.
void CSlotOrvistaneBonus::BeginOutro() {
    CHostedBonus::BeginOutro();
    Say(kLuckyDay);
}

// The outro's tune and its wait begin when the leprechaun has had his say.
bool CSlotOrvistaneBonus::IsOutroOver() {
    // Asked again and again until it returns true. Each call takes one step at most, and only the
    // last step can end the outro.
    switch (m_outroStep) {
    case eOutro::kSpeech:
        if (Host().HasPlayed())
            m_outroStep = eOutro::kTuneEnter;
        break;
    case eOutro::kTuneEnter:
        PlaySound(kOutroSound);
        // Without the reset, the seconds spent on the speech would count towards the wait and
        // could cut the tune short.
        ResetTimer();
        m_outroStep = eOutro::kTune;
        break;
    case eOutro::kTune: return CHostedBonus::IsOutroOver();
    }
    return false;
}
