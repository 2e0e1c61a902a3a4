// Fifteen jars. The creature in each flies into the cauldron, and the first kind to get there three times wins.
#include "framework/core/JovString.h"
#include "machines/loranthe/SlotLoranthe.h"

namespace {

// A runner in the race. The name completes the file name of its reveal sheet, firstCheck is the
// leftmost of its marks, and valueAt is where its prize is written.
struct SCreature {
    const char* name;
    SSpot firstCheck;
    SSpot valueAt;
};

constexpr SCreature kCreatures[] = {
    {.name = "bat", .firstCheck = {325, 600}, .valueAt = {600, 100}},
    {.name = "spider", .firstCheck = {155, 635}, .valueAt = {600, 154}},
    {.name = "newt", .firstCheck = {303, 682}, .valueAt = {600, 208}},
    {.name = "snail", .firstCheck = {646, 602}, .valueAt = {600, 262}},
    {.name = "frog", .firstCheck = {782, 682}, .valueAt = {600, 316}},
};

struct SJar {
    int style; // from 1; it names the jar's sheets
    SSpot glowAt;
    SSpot revealAt;
    SDesignRect box;
};

// The index is the item number used by BoxOf, Uncover and m_jars, so reordering this list
// renumbers the jars in all of them.
constexpr SJar kJars[] = {
    {.style = 2, .glowAt = {69, 12}, .revealAt = {44, 10}, .box = {93, 18, 90, 96}},
    {.style = 2, .glowAt = {170, 20}, .revealAt = {145, 19}, .box = {194, 26, 90, 96}},
    {.style = 1, .glowAt = {266, 0}, .revealAt = {252, 5}, .box = {286, 6, 88, 116}},
    {.style = 2, .glowAt = {42, 173}, .revealAt = {17, 172}, .box = {66, 180, 90, 96}},
    {.style = 3, .glowAt = {141, 148}, .revealAt = {89, 148}, .box = {149, 156, 74, 124}},
    {.style = 2, .glowAt = {220, 170}, .revealAt = {195, 169}, .box = {244, 178, 90, 96}},
    {.style = 3, .glowAt = {320, 232}, .revealAt = {268, 232}, .box = {328, 240, 74, 124}},
    {.style = 4, .glowAt = {653, 10}, .revealAt = {655, 5}, .box = {664, 16, 88, 116}},
    {.style = 6, .glowAt = {751, 14}, .revealAt = {742, 6}, .box = {760, 18, 74, 124}},
    {.style = 4, .glowAt = {830, 22}, .revealAt = {832, 17}, .box = {841, 28, 88, 116}},
    {.style = 6, .glowAt = {925, 1}, .revealAt = {916, -8}, .box = {936, 8, 74, 124}},
    {.style = 6, .glowAt = {723, 154}, .revealAt = {714, 146}, .box = {734, 160, 74, 124}},
    {.style = 4, .glowAt = {828, 160}, .revealAt = {830, 155}, .box = {840, 166, 88, 116}},
    {.style = 5, .glowAt = {608, 287}, .revealAt = {571, 290}, .box = {616, 294, 90, 96}},
    {.style = 4, .glowAt = {722, 294}, .revealAt = {724, 289}, .box = {734, 302, 88, 90}},
};

// By style: where the top left corner of a reveal ends, with its creature over the cauldron.
constexpr SSpot kLandings[] = {{442, 450}, {434, 452}, {414, 438}, {458, 436}, {420, 454}, {458, 430}};

constexpr int kZText = 10;
constexpr int kZJar = 200;
constexpr int kZCauldron = 201;
constexpr int kZCreature = 400;
constexpr int kZCheck = 501;
// Above the board and its checks but below the banner, so the shade covers the one and not the
// other.
constexpr int kZShade = 899;
constexpr int kZBanner = 900;

constexpr float kJarScale = 1.28f;
constexpr int kCheckSpacing = 44;
constexpr int kShade = 160;
constexpr float kFlightSeconds = 0.24f;
constexpr float kSinkSeconds = 0.8f;

constexpr const char* kCheckSound = "ln_bonus_checkmark_ding.ogg";
constexpr const char* kOtherSounds[] = {kCheckSound};
constexpr SBonusArt kScenery[] = {{"ln_bonus_paytable.png", {0, 568}, kTopLeft}};
// Fifteen, counted from the table, so the base class and the jars cannot disagree.
constexpr SRaceInfo kRace = {.items = std::ssize(kJars)};

// Both cauldron sheets get the same spot, scale and depth, so that one can replace the other in
// place.
constexpr SBonusArt CauldronArt(const char* file) {
    return {.file = file, .at = {0, 40}, .anchor = kTopLeft, .scale = 2.56f, .z = kZCauldron};
}

} // namespace

constexpr SBonusInfo g_sLN_Bonus = {
    .gameScene = kScene_LorantheGame,
    .scene = CSlotLorantheBonus::scene,
    .background = "ln_bonus_background.png",
    .scenery = kScenery,
    .sounds = {.loop = "ln_bonus_loop.ogg",
               .pick = "ln_bonus_jar_picked.ogg",
               .outro = "ln_bonus_outro.ogg",
               .others = kOtherSounds,
               .loopStart = eLoopStart::kAtOnce},
    .intro =
        {.kind = eIntro::kFade,
         .art = {.file = "ln_bonus_intro.png", .at = {512, 340}, .anchor = kTopCentre, .scale = 1.28f, .z = kZBanner},
         .enter = 0.6f,
         .hold = 2,
         .fade = 0.6f,
         .shade = kShade,
         .shadeZ = kZShade,
         .lingers = true},
    .prompt = {.file = "ln_bonus_choose_item.png", .at = {362, 0}, .anchor = kTopLeft, .z = kZText},
    .outro = {.art = {.file = "ui_bonus_congrats.png", .z = kZBanner},
              .amountY = 490,
              .formulaY = 606,
              .shade = kShade,
              .shadeZ = kZShade,
              .staysToTheEnd = true},
};

CSlotLorantheBonus::CSlotLorantheBonus() : CRaceBonus(g_sLN_Bonus, kRace) {}

// The item must be from 0 to 14, as the index is not checked.
SDesignRect CSlotLorantheBonus::BoxOf(int item) const {
    return kJars[item].box;
}

// Each creature is a runner, so the plan's runner numbers index kCreatures.
SRacePlan CSlotLorantheBonus::PlanRace(int award) {
    return PlanLadderRace(award, std::ssize(kCreatures));
}

// Reads Plan(), so the plan must be made before the intro begins, with a prize for each of the
// five creatures.
void CSlotLorantheBonus::BeginIntro() {
    CBonusScreen::BeginIntro();
    for (int creature = 0; creature < std::ssize(kCreatures); ++creature)
        AddLabel({.at = kCreatures[creature].valueAt, .font = "hatten_white_42.fnt", .z = kZText},
                 std::to_string(Plan().prizes[creature]));
    for (const SJar& jar : kJars) {
        const std::string file = JovFormat("ln_bonus_jar%d_glow.plist", jar.style);
        m_jars.push_back(
            AddArt({.file = file.c_str(), .at = jar.glowAt, .anchor = kTopLeft, .scale = kJarScale, .z = kZJar}));
    }
    m_cauldron = AddArt(CauldronArt("ln_bonus_cauldron_loop.plist"));
    m_splash = AddHiddenArt(CauldronArt("ln_bonus_cauldron_bat.plist"));
    // One flag for each step of the plan, false until that pick's creature takes off.
    m_flying.resize(Plan().steps.size());
}

// The sheets are added in BeginIntro but are set looping only when play begins.
void CSlotLorantheBonus::BeginPlay() {
    m_cauldron.Loop();
    for (CBonusNode& jar : m_jars)
        jar.Loop();
}

// Ends a splash: once it has played through, it gives way to the cauldron, which has to be looped
// again because Splash put it away.
void CSlotLorantheBonus::UpdateBoard() {
    if (!m_splash.IsVisible() || !m_splash.HasPlayed())
        return;
    m_splash.PutAway();
    m_cauldron.Show();
    m_cauldron.Loop();
}

// Swaps the glowing jar for the sheet that matches both its style and the creature: item 2 with
// runner 4 gives ln_bonus_jar1_frog.plist.
CBonusNode CSlotLorantheBonus::Uncover(const SPick& pick) {
    const SJar& jar = kJars[pick.item];
    m_jars[pick.item].PutAway();
    const std::string file = JovFormat("ln_bonus_jar%d_%s.plist", jar.style, kCreatures[pick.runner].name);
    return AddArt({.file = file.c_str(), .at = jar.revealAt, .anchor = kTopLeft, .scale = kJarScale, .z = kZCreature});
}

// Expects to be called until it returns true. The first call starts the flight and answers false;
// later ones report whether the 0.24 second flight and the 0.8 second fade are over.
bool CSlotLorantheBonus::FinishReveal(SPick& pick) {
    if (m_flying[pick.order])
        return pick.reveal.IsActionDone();
    m_flying[pick.order] = true;
    // Styles count from 1, hence the minus 1: item 0 has style 2 and lands at 434, 452. A new
    // style needs its own entry in kLandings.
    const engine::Vec2 landing = ToScreen(kLandings[kJars[pick.item].style - 1]);
    pick.reveal.Run(
        engine::act::sequence({engine::act::moveTo(kFlightSeconds, landing), engine::act::fadeOut(kSinkSeconds)}));
    return false;
}

// The check joins the row of its creature, 44 further right for each mark: mark 2 for the bat is
// at 325 + 2 * 44, 600, which is 413, 600.
void CSlotLorantheBonus::ShowMark(SPick& pick, int mark) {
    pick.reveal.Hide();
    Splash();
    const SSpot at = kCreatures[pick.runner].firstCheck + SSpot{kCheckSpacing * mark, 0};
    AddArt({.file = "ln_bonus_check.plist", .at = at, .anchor = kTopLeft, .z = kZCheck}).Play();
    PlaySound(kCheckSound);
}

// A creature that lands during a splash shares it, as starting again would cut the running one
// short.
void CSlotLorantheBonus::Splash() {
    if (m_splash.IsVisible())
        return;
    m_cauldron.PutAway();
    m_splash.Show();
    m_splash.Play();
}
