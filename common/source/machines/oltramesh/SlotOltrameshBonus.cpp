// Five spins of three rings. Each landing lights a mark of its colour, and the first colour with four marks pays.
#include "machines/oltramesh/SlotOltramesh.h"

#include "machines/bonus/BonusPlans.h"
#include "state/AssetPaths.h"

#include <algorithm>

namespace {

constexpr const char* kPressSound = "ot_bonus_press_to_spin.ogg";
constexpr const char* kSpinSound = "ot_bonus_wheel_spin.ogg";
constexpr const char* kStopSound = "ot_bonus_wheel_stop.ogg";
constexpr const char* kDiscSounds[] = {kPressSound, kSpinSound, kStopSound};

constexpr SSpot kDiscCentre = {360, 384};
constexpr int kZSpinShade = 99;
constexpr int kZButton = 100;
constexpr int kZLights = 500;
constexpr int kZValues = 600;

// The disc stays round on any screen.
constexpr SBonusArt DiscPart(const char* file, int z) {
    return {.file = file, .at = kDiscCentre, .z = z, .fit = kFit_Height, .common = true};
}

// Indexed by ring as in the plan: back, inner, outer. The depths run in another order, with the
// outer ring at 11 between the back one at 10 and the inner one at 12.
constexpr SBonusArt kRings[kDiscRings] = {
    DiscPart("ot_bonus_ring_back.png", 10),
    DiscPart("ot_bonus_ring_inner.png", 12),
    DiscPart("ot_bonus_ring_outer.png", 11),
};
constexpr SBonusArt kScenery[] = {
    {.file = "ot_bonus_scorewindow.png", .at = {855, 384}, .z = 1},
    DiscPart("ot_bonus_ring_front.png", 15),
};
constexpr SBonusArt kPressButton = DiscPart("ot_bonus_press.png", kZButton);

struct SColourPlaces {
    const char* glow = nullptr;
    // Measured from the disc's centre with y growing downwards, so blue's {220, -220} is up and to
    // the right.
    SSpot glowOffset;
    const char* mark = nullptr;
    int valueY = 0;
    int markY[2] = {};
};

// A landing's colour number indexes this table directly, so the rows must keep the order blue,
// green, yellow, red.
constexpr SColourPlaces kColours[kDiscColours] = {
    {"ot_bonus_rock_blue_glow.png", {220, -220}, "ot_bonus_symbol_blue.png", 216, {274, 342}},
    {"ot_bonus_rock_green_glow.png", {220, 220}, "ot_bonus_symbol_green.png", 598, {656, 724}},
    {"ot_bonus_rock_yellow_glow.png", {-220, 220}, "ot_bonus_symbol_yellow.png", 408, {465, 533}},
    {"ot_bonus_rock_red_glow.png", {-220, -220}, "ot_bonus_symbol_red.png", 26, {83, 151}},
};
constexpr int kValueX = 855;
constexpr float kValueScale = 0.45f;
constexpr int kMarkX[] = {803, 923};

constexpr int kSpinShade = 128;
constexpr int kFullGlow = 255;
constexpr int kDimGlow = 64;
constexpr float kShrunkButton = 0.8f;
constexpr float kHalfPulse = 0.6f;
// The disc moves by ticks and not by frame time: at 15 ticks a second, a ring with a step of 5
// degrees turns at most 75 degrees a second.
constexpr float kTickSeconds = 1.0f / 15;
constexpr float kShowAwardWait = 0.6f;
constexpr float kCollectWait = 2;

// Each starts a pulse unless one is under way.
void PulseGlow(CBonusNode& glow) {
    // An empty glow, or one still fading, is left alone, so this can be called every frame. One
    // pulse takes 1.2 seconds, down to 64 and back to 255.
    if (!glow || !glow.IsActionDone())
        return;
    glow.SetOpacity(kFullGlow);
    glow.Run(
        engine::act::sequence({engine::act::fadeTo(kHalfPulse, kDimGlow), engine::act::fadeTo(kHalfPulse, kFullGlow)}));
}

void PulseButton(CBonusNode& button) {
    if (button.IsActionDone())
        button.Run(
            engine::act::sequence({button.ScaleAction(kHalfPulse, kShrunkButton), button.ScaleAction(kHalfPulse, 1)}));
}

} // namespace

// The header's extern declaration makes this constant visible to other files. Its sounds include
// the three that the spins play by name.
constexpr SBonusInfo g_sOT_Bonus = {
    .gameScene = kScene_OltrameshGame,
    .scene = CSlotOltrameshBonus::scene,
    .background = "ot_bonus_background.png",
    .scenery = kScenery,
    .sounds = {.intro = "ot_bonus_intro.ogg",
               .loop = "ot_bonus_loop.ogg",
               .outro = "ot_bonus_outro.ogg",
               .others = kDiscSounds},
    .intro = {.art = {"ot_bonus_intro.png"}, .shade = 128},
    .outro = {.art = {"ot_bonus_congrats.png", {512, 448}}, .amountY = 450, .formulaY = 596, .seconds = 5},
};

// The award is drawn first and the plan is built to suit it, so the spins only act out a result
// that is already fixed.
int CSlotOltrameshBonus::Settle() {
    const int award = DrawBonusAward();
    m_plan = PlanDisc(award);
    return award;
}

void CSlotOltrameshBonus::BuildStage() {
    for (int ring = 0; ring < kDiscRings; ++ring)
        m_rings[ring] = Keep(AddArt(kRings[ring]));
    m_spinShade = AddShade(kSpinShade, kZSpinShade);
    m_spinShade.Hide();

    const std::string picture = GameCommonImage(kPressButton.file);
    m_pressButton = AddButton({picture, picture, picture}, kPressButton, [this] { SpinButtonCallback(); });
    // The button waits out of sight until OfferSpin brings it out. SpinButtonCallback puts it away
    // again, so that no press is on offer while the rings turn.
    m_pressButton.SetEnabled(false);
    m_pressButton.Hide();
}

// The value labels show numbers from the plan, so this has to run after Settle.
void CSlotOltrameshBonus::BeginPlay() {
    for (int colour = 0; colour < kDiscColours; ++colour)
        BuildColour(colour);
}

void CSlotOltrameshBonus::BuildColour(int colour) {
    const SColourPlaces& places = kColours[colour];
    SColourNodes& nodes = m_colours[colour];
    AddLabel({.at = {kValueX, places.valueY}, .scale = kValueScale, .z = kZValues}).SetNumber(m_plan.values[colour]);

    nodes.glow = AddHiddenArt(DiscPart(places.glow, kZLights));
    // The table's y grows downwards and the screen's upwards, hence the change of sign: blue's
    // (220, -220) becomes (220, 220).
    const SScale offset(places.glowOffset.x, -places.glowOffset.y);
    // The offset is fitted by height, as the disc's own art is, so that the glow keeps its place
    // on the stone when the screen's shape changes.
    nodes.glow.SetPosition(ToScreen(kDiscCentre) + FittedScale(offset, kFit_Height));

    // Marks fill two columns by two rows: mark % 2 picks the column and mark / 2 the row. Blue's
    // mark 2 therefore stands at x 803, y 342.
    for (int mark = 0; mark < kMarksToWin; ++mark)
        nodes.marks[mark] =
            AddHiddenArt({.file = places.mark, .at = {kMarkX[mark % 2], places.markY[mark / 2]}, .z = kZLights});
}

void CSlotOltrameshBonus::Play(float dt) {
    switch (m_nState) {
    case kState_IdleEnter:
        OfferSpin();
        m_nState = kState_Idle;
        break;
    case kState_Idle:
        // Without a button there is nothing to press, so the spin starts by itself.
        if (m_pressButton)
            PulseButton(m_pressButton);
        else
            SpinButtonCallback();
        break;
    case kState_AnimWaitEnter:
        // m_nSpinsDone is still this spin's index here, as it goes up only once the rings have
        // stopped. The fifth spin passes 4 and gets the one landing that is left.
        m_disc.Spin(m_plan.LandingsOf(m_nSpinsDone));
        m_sinceTick = 0;
        LoopSound(kSpinSound);
        m_nState = kState_AnimWait;
        break;
    case kState_AnimWait: TurnRings(dt); break;
    case kState_ShowAwardEnter:
        StopSound(kSpinSound);
        ++m_nSpinsDone;
        m_nState = StartWait(kState_ShowAward);
        break;
    case kState_ShowAward:
        // The count has already gone up, so after the fifth spin it equals kDiscSpins and the game
        // moves on to collect.
        if (Waited(kShowAwardWait))
            m_nState = m_nSpinsDone < kDiscSpins ? kState_IdleEnter : kState_CollectEnter;
        break;
    case kState_CollectEnter: m_nState = StartWait(kState_Collect); break;
    case kState_Collect:
        if (Waited(kCollectWait))
            EndPlay();
        break;
    }
}

void CSlotOltrameshBonus::OfferSpin() {
    // Only the glows are put out. The marks stay lit, because they count a colour's landings
    // across all the spins.
    for (SColourNodes& colour : m_colours) {
        colour.glow.StopAction();
        colour.glow.Hide();
    }
    m_spinShade.Show();
    m_pressButton.SetEnabled(true);
    m_pressButton.Show();
    // A press can stop the pulse part of the way down, so the button may come back at any size
    // between 0.8 and 1.
    m_pressButton.SetScale(1);
    PulseButton(m_pressButton);
}

// Runs on a press, or from Play when there is no button. It only changes the state; the disc gets
// its targets in the next Play call.
void CSlotOltrameshBonus::SpinButtonCallback() {
    m_spinShade.Hide();
    m_pressButton.StopAction();
    m_pressButton.SetEnabled(false);
    m_pressButton.Hide();
    PlaySound(kPressSound);
    m_nState = kState_AnimWaitEnter;
}

void CSlotOltrameshBonus::TurnRings(float dt) {
    for (SColourNodes& colour : m_colours) {
        // OfferSpin hid every glow, so the visible ones belong to colours landed on in this spin.
        // Calling on each frame keeps them pulsing.
        if (colour.glow.IsVisible())
            PulseGlow(colour.glow);
    }
    // A long frame counts as one tick at most, so a stall delays the rings instead of making them
    // jump. With frames of 0.05 seconds, the second brings the sum to 0.1, runs a tick and leaves
    // about 0.033 for the next.
    m_sinceTick += std::min(dt, kTickSeconds);
    if (m_sinceTick <= kTickSeconds)
        return;
    m_sinceTick -= kTickSeconds;

    const CStoneDisc::STick tick = m_disc.Tick();
    for (int ring = 0; ring < kDiscRings; ++ring) {
        m_rings[ring].SetRotation(m_disc.Rotation(ring));
        if (tick.landed[ring])
            Light(m_colours[*tick.landed[ring]]);
    }
    // A ring reports its landing on the tick after it reaches its target. For the last ring that
    // is the first tick in which nothing turns, so its mark has been lit by the time the state
    // changes.
    if (!tick.turned)
        m_nState = kState_ShowAwardEnter;
}

void CSlotOltrameshBonus::Light(SColourNodes& colour) {
    colour.glow.Show();
    PulseGlow(colour.glow);
    // The count picks the mark and then goes up, so marks light from index 0. The array holds
    // four, as many as the winning colour needs.
    colour.marks[colour.marksLit++].Show();
    PlaySound(kStopSound);
}
