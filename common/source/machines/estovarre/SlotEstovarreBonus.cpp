// One press of the button sends the wheel round, and it stops on the award.
#include "machines/estovarre/SlotEstovarre.h"

#include "framework/core/JovDebug.h"
#include "framework/core/JovString.h"
#include "machines/bonus/BonusPlans.h"
#include "state/Globals.h"

#include <algorithm>

namespace {

// Runs a bonus in which one spin of a wheel shows the award. Settle draws the award and hands the
// wheel's motion its target, so the button press only starts a turn whose end is already fixed.
// Play then moves m_nState from the button through the turning to the collect wait. While the
// wheel turns, UpdateWheel feeds timed ticks to m_motion, changes the sounds as it slows, and
// DrawWheel copies the angles to the pictures.
constexpr const char* kSpinSound = "ev_bonus_wheel_spin.ogg";
constexpr const char* kSlowSound = "ev_bonus_spin_slow.ogg";
constexpr const char* kCrawlSound = "ev_bonus_spin_slow2.ogg";
constexpr const char* kWheelSounds[] = {kSpinSound, kSlowSound, kCrawlSound};

constexpr int kZWheel = 100;
constexpr int kZHub = 101;
constexpr SBonusArt kPointer = {.file = "ev_bonus_pointer.png", .at = {512, 0}, .anchor = kTopCentre, .z = kZHub};
constexpr SBonusArt kLogo = {.file = "ev_bonus_logo.png", .at = {442, 314}, .anchor = kTopLeft, .z = kZHub};
// Names no file, because BeginPlay supplies the button's pictures itself.
constexpr SBonusArt kSpinButton = {.at = {823, 641}, .anchor = kTopLeft, .z = kZWheel};

constexpr float kCollectWait = 1;

// Both the prize search and the wheel's picture take their count from here, so the target always
// belongs to the wheel on screen. A win count of zero is raised to the fewest symbols a wheel has.
int BonusSymbols() {
    return std::clamp(g_nBonusWinCount, kFewestWheelSymbols, kMostWheelSymbols);
}

} // namespace

constexpr SBonusInfo g_sEV_Bonus = {
    .gameScene = kScene_EstovarreGame,
    .scene = CSlotEstovarreBonus::scene,
    .background = "ev_bonus_background.png",
    .needsArt = true,
    .sounds = {.intro = "ev_bonus_intro.ogg",
               .loop = "ev_bonus_loop.ogg",
               .collect = "ev_bonus_bling.ogg",
               .outro = "ev_bonus_outro.ogg",
               .others = kWheelSounds},
    .intro = {.kind = eIntro::kSheet, .art = {"ev_bonus_intro.plist", {512, 0}, kTopCentre}, .hold = 1.6f},
    .outro = {.art = {"ev_bonus_outro.png", {512, 152}, kTopCentre},
              .amountY = 352,
              .formulaY = 472,
              .shade = 0,
              .seconds = 5},
};

// The wheel is tested only once the base class has succeeded. Without a wheel the result is false.
bool CSlotEstovarreBonus::init() {
    return CBonusScreen::init() && m_wheel;
}

// Returns the award of the prize found on the wheel, not the drawn figure itself, so that what is
// paid agrees with where the wheel stops.
int CSlotEstovarreBonus::Settle() {
    const SWheelPrize prize = FindWheelPrize(DrawBonusAward(), BonusSymbols());
    m_motion = CWheelMotion(prize.target);
    JovDebugLogInfo("Bonus Award is: %d\n", prize.award);
    return prize.award;
}

void CSlotEstovarreBonus::BuildStage() {
    // The container takes the screen's stretch, so that the wheel keeps its outline while it turns inside.
    engine::Node* container = AddNode(this, engine::make<engine::Node>(),
                                      {.y = kDesignHeight, .anchor = kBottomLeft, .z = kZWheel, .fit = kFit_Common});
    // Needs a named string, since the art description below takes only a pointer to its
    // characters.
    const std::string file = JovFormat("ev_bonus_wheel_x%d.png", BonusSymbols());
    m_wheel = CBonusNode::FromArt({.file = file.c_str(), .fit = kFit_None, .common = true});
    m_wheel.SetPosition({kMidScreen.x, kMidScreen.y});
    // An empty wheel is not added to the container; init reports the failure.
    if (m_wheel)
        container->addChild(m_wheel.Node(), kZWheel);

    m_pointer = Keep(AddArt(kPointer));
    Keep(AddArt(kLogo));
}

void CSlotEstovarreBonus::BeginPlay() {
    m_spinButton =
        AddButton(ButtonArtWithDisabled(GameImage("ev_bonus_btn_spin")), kSpinButton, [this] { SpinButtonCallback(); });
}

void CSlotEstovarreBonus::Play(float) {
    switch (m_nState) {
    case kState_SpinButtonEnter: m_nState = kState_SpinButton; break;
    case kState_SpinButton:
        // With no button to press, the spin starts by itself, or the bonus would wait here for
        // good.
        if (!m_spinButton)
            SpinButtonCallback();
        break;
    case kState_AnimWaitEnter: m_nState = StartWait(kState_AnimWait); break;
    case kState_AnimWait: UpdateWheel(); break;
    case kState_CollectEnter:
        PlaySound(Info().sounds.collect);
        m_nState = StartWait(kState_Collect);
        break;
    case kState_Collect:
        if (Waited(kCollectWait)) {
            ClearBoard();
            EndPlay();
        }
        break;
    }
}

// A second press finds the state already changed and does nothing.
void CSlotEstovarreBonus::SpinButtonCallback() {
    if (m_nState != kState_SpinButton)
        return;
    m_spinButton.SetEnabled(false);
    m_nState = kState_AnimWaitEnter;
}

// A tick is due once kTickSeconds have passed, and the wheel is drawn on the calls in between too.
// None and Started return before the timer is reset, so the next call ticks again at once.
void CSlotEstovarreBonus::UpdateWheel() {
    if (Timer() >= CWheelMotion::kTickSeconds) {
        switch (m_motion.Tick()) {
        case eWheelTick::None: return;
        case eWheelTick::Started: PlaySound(kSpinSound); return;
        case eWheelTick::Turned: break;
        case eWheelTick::Slowing: SwitchSlowSound(kSlowSound); break;
        case eWheelTick::Crawling: SwitchSlowSound(kCrawlSound); break;
        case eWheelTick::Stopped:
            SwitchSlowSound(nullptr);
            m_nState = kState_CollectEnter;
            return;
        }
        ResetTimer();
    }
    DrawWheel();
}

// Until the first tick the pointer rests in its cocked position, as the motion has no pointer
// angle to follow yet.
void CSlotEstovarreBonus::DrawWheel() {
    m_wheel.SetRotation(m_motion.Rotation());
    m_pointer.SetRotation(m_motion.HasTicked() ? m_motion.PointerRotation() : CWheelMotion::kCockedPointer);
}

// Stops the sound it started last before playing the next, so the slow and the crawling sound
// don't overlap.
void CSlotEstovarreBonus::SwitchSlowSound(const char* sound) {
    StopSound(m_slowSound);
    m_slowSound = sound;
    PlaySound(m_slowSound);
}
