/*
 * Runs the wheel screen as a state machine that update steps once a frame. The buttons only set
 * m_state, and the handler for that state does the work on a later update. A spin fixes its wedge
 * and prize first, then CWheelSpin turns the wheel onto it, and the collect states move m_unpaid
 * into the balance bit by bit. Whatever is still in m_unpaid when the scene is left is paid by
 * PayRest.
 */
#include "lobby/wheel/SceneDailySpin.h"

#include "framework/core/JovString.h"
#include "framework/core/JovTime.h"
#include "framework/widgets/JovButton.h"
#include "shell/SceneFactory.h"
#include "shell/Transitions.h"
#include "state/Globals.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr int kSpinTag = 4096;
constexpr int kExitTag = 4098;

constexpr int kBackgroundZ = 100;
constexpr int kDashZ = 101;
constexpr int kBalanceZ = 102;
// The frame and the wheel share one container, where 199 against 200 puts the frame behind the
// wheel.
constexpr int kFrameZ = 199;
constexpr int kWheelZ = 200;
constexpr int kOverWheelZ = 201;
constexpr int kWedgeLabelZ = 1; // on the wheel

constexpr engine::Color kRestingTint{32, 32, 255};
constexpr float kWheelRadius = 232;
constexpr float kLabelRadius = 206;
constexpr float kCountUpTicks = 23.333332f;
constexpr float kExitFadeSeconds = 1;

// Indexed by eSound, so the order must match it: kSound_Spin is 2 and plays the third file.
constexpr const char* kSoundFiles[] = {
    "bonus_round_intro.ogg",      "bonus_round_loop.ogg",  "bonus_round_wheel_spin.ogg", "bonus_round_spin_slow.ogg",
    "bonus_round_spin_slow2.ogg", "bonus_round_bling.ogg", "bonus_round_outro.ogg",
};

// The text reads from the rim inward.
bool LabelWedge(engine::Node& wheel, int position, int coins) {
    engine::Label* label =
        engine::Label::create(JovStrFormatValueWithCommas(coins, false), AppFont("impact_22_white_stroke_black.fnt"));
    if (!label)
        return false;
    // The angle runs clockwise from the top, hence sine for x and cosine for y. Position 0 lands
    // at (232, 438) and is turned by 90 degrees, so its text runs down towards the centre at (232,
    // 232).
    const float degrees = kSegmentDegrees * static_cast<float>(position);
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    label->setAnchor(kMiddleLeft);
    label->setPosition(
        {kWheelRadius + kLabelRadius * std::sin(radians), kWheelRadius + kLabelRadius * std::cos(radians)});
    label->setRotation(degrees + 90);
    wheel.addChild(label, kWedgeLabelZ);
    return true;
}

} // namespace

engine::Scene* CSceneDailySpin::scene() {
    return MakeScene<CSceneDailySpin>();
}

// The menu has to exist before CreateBonusRound, which puts the spin button in it. The exit button
// stays disabled until the first update reaches OnStateIdleEnter. If the wheel cannot be built,
// there is no spin button, but the exit still comes on and the player can leave.
void CSceneDailySpin::onEnter() {
    CSceneGeneric::onEnter();
    AddTitle("DAILY SPIN");
    m_menu = AddMenu(this, kOverWheelZ);
    m_exitButton = AddButton(
        m_menu, AppButtonArtWithDisabled("window_back"), {kDesignCentreX, 700, kTopCentre},
        [this](engine::MenuItem* sender) { ButtonCallback(sender); }, kExitTag);
    SetEnabled(m_exitButton, false);
    if (CreateBonusRound())
        CreateInfoBox();
    ShowBalance();
    StopMenuMusic();
    m_state = kState_IdleEnter;
    scheduleUpdate();
}

void CSceneDailySpin::onExit() {
    CSceneGeneric::onExit();
    PayRest();
    m_sounds = {};
}

// Leaving early does not cost the prize. It is paid first, so that the lobby shows the whole balance.
void CSceneDailySpin::ReturnToLastScene() {
    PayRest();
    SwitchSound(kSound_None);
    // A waiting state keeps update from going on with a spin or a count-up while the scene is
    // being left.
    m_state = kState_ExitWait;
    CSceneGeneric::ReturnToLastScene();
}

bool CSceneDailySpin::CreateBonusRound() {
    // Read once, so that the tint and the coin labels agree even if the spin falls due while the
    // scene is being built.
    const bool ready = FreeSpinReady();
    for (int sound = 0; sound < kNumSounds; ++sound)
        m_sounds[sound] = CSoundHandle(AppSound(kSoundFiles[sound]));

    m_stage.Open(this, {.shadeOpacity = 0});
    engine::Node* background =
        m_stage.AddWindow(AppImage("level_up/bonus_background.png"), {.y = 66, .anchor = kTopLeft, .z = kBackgroundZ});
    if (!ready)
        SetColor(background, kRestingTint);
    m_stage.AddWindow(AppImage("ui_bonus_round_dash_top.png"), {.anchor = kTopLeft, .z = kDashZ});
    m_stage.AddWindow(AppImage("ui_blank_box.png"), {.x = kDesignCentreX, .y = 1, .anchor = kTopCentre, .z = kDashZ});
    m_balance = m_stage.AddLabel("", "hatten_white_36.fnt", {.x = 254, .y = 10, .anchor = kTopRight, .z = kBalanceZ},
                                 engine::Alignment::Right);
    // The stage is checked after CreateWheel because that call adds more pieces to it.
    if (!CreateWheel(ready ? eSpin::Free : eSpin::Paid) || !m_stage.IsComplete())
        return false;
    CreateSpinButton();
    return m_spinButton != nullptr;
}

bool CSceneDailySpin::CreateWheel(eSpin spin) {
    const SPlace middle{.x = kDesignCentreX, .y = kDesignCentreY, .z = kWheelZ, .fit = kFit_None};
    engine::Node* container = m_stage.Add(engine::Node::create(), middle);
    container->setScale(JovLib::g_fCommonScaleY);
    container->addChild(CJovSprite::create(AppCommonImage("bonus_wheel_frame.png")), kFrameZ);
    // Only this sprite turns, and its labels turn with it as its children. The frame stays still
    // beside it.
    m_wheel = CJovSprite::create(AppCommonImage("bonus_wheel_empty.png"));
    if (!m_wheel)
        return false;
    container->addChild(m_wheel, kWheelZ);

    m_logo = m_stage.AddWindow(AppCommonImage("bonus_logo.png"), {kDesignCentreX, kDesignCentreY, kCentre,
                                                                  JovLib::g_fCommonScaleY, kOverWheelZ, kFit_None});
    // The logo has the same centre as the spin button and takes its place once StartSpin hides the
    // button.
    SetVisible(m_logo, false);
    // The wedge at position 10 reads 6,000 for a free spin (2000 x 3) and 48,000 for a paid one
    // (1600 x 10 x 3).
    for (const SWedge& wedge : kWedges) {
        if (!LabelWedge(*m_wheel, wedge.position, wedge.Coins(spin)))
            return false;
    }
    m_pointer = m_stage.AddWindow(AppImage("level_up/bonus_pointer.png"),
                                  {.x = kDesignCentreX, .y = 93, .anchor = kTopCentre, .z = kOverWheelZ});
    return true;
}

void CSceneDailySpin::CreateSpinButton() {
    const SButtonArt art = ButtonArt(AppCommonImage("btn_bonus_free_spin"));
    m_spinButton = CJovButton::createWithFile(art.up.c_str(), art.down.c_str(),
                                              [this](engine::MenuItem* sender) { ButtonCallback(sender); });
    if (!m_spinButton)
        return;
    AddNode(m_menu, m_spinButton,
            {.x = kDesignCentreX, .y = kDesignCentreY, .scale = JovLib::g_fCommonScaleY, .fit = kFit_None});
    m_spinButton->setTag(kSpinTag);
    m_spinButton->setBounceNormalScale(JovLib::g_fCommonScaleY);
    // Hidden at first; OnStateIdleEnter decides whether a spin is on offer.
    OfferSpin(false);
}

void CSceneDailySpin::CreateInfoBox() {
    constexpr int x = 140;
    constexpr char font[] = "futura_condensed_bold_white_30.fnt";
    m_stage.AddWindow(AppImage("ui_generic_window_slim.png"), {.x = x, .y = kDesignCentreY, .scale = {0.8f, 1}});
    m_stage.AddLabel("INFO", "futura_gold_bold_64.fnt", {.x = x, .y = 158, .scale = 0.5f});
    m_info =
        m_stage.AddLabel("Video Ads have\nbeen removed\n\nPress the Spin\nButton for your\nFREE Spin", font, {x, 304});
    m_countdown = m_stage.AddLabel("", font, {x, 448});
    m_stage.AddLabel("All wedges have\nan equal chance\nto win", font, {x, 576});
}

// One state handler runs per frame, so a state set by a handler is acted on in the next frame at
// the earliest.
void CSceneDailySpin::update(float dt) {
    AdvanceServerClock(dt);
    UpdateCountdown(dt);
    switch (m_state) {
    case kState_IdleEnter: return OnStateIdleEnter();
    case kState_FreeWheelSpinEnter: return OnStateFreeWheelSpinEnter();
    case kState_PaidWheelSpinEnter: return OnStatePaidWheelSpinEnter();
    case kState_FreeWheelSpin:
    case kState_PaidWheelSpin: return OnStateFreeWheelSpin(dt);
    case kState_CollectEnter: return OnStateCollectEnter();
    case kState_Collect: return OnStateCollect(dt);
    case kState_DisplayCommError: return OnStateDisplayCommError();
    case kState_Exit: return OnStateExit();
    case kState_Idle:
    case kState_DisplayMessageWait:
    case kState_ExitWait: return;
    }
}

void CSceneDailySpin::UpdateCountdown(float dt) {
    m_countdownTimer += dt;
    if (m_countdownTimer < 1)
        return;
    // Dropping the surplus does no harm, as the time left is worked out afresh from the clock and
    // not counted down here.
    m_countdownTimer = 0;
    // A free spin stamps its time as it starts, so the countdown would appear under a turning
    // wheel. It is held back until the prize is being collected.
    if (FreeSpinReady() || m_state == kState_FreeWheelSpinEnter || m_state == kState_FreeWheelSpin)
        return;
    const SClockFace left(GetSecondsToDailySpin(GetTimeInSeconds()));
    char text[48];
    std::snprintf(text, sizeof text, "Next SPIN in\n%d:%02d:%02d", left.hours, left.minutes, left.seconds);
    SetText(m_countdown, text);
}

void CSceneDailySpin::ButtonCallback(engine::MenuItem* sender) {
    const bool spin = sender->tag() == kSpinTag;
    // A spin is taken only from the idle state, so a second press cannot draw another prize. The
    // exit has no such test and relies on its button being disabled during a spin.
    if (spin && m_state != kState_Idle)
        return;
    PlayCommonSound(kCommonSound_GenericButton);
    m_state = spin ? kState_FreeWheelSpinEnter : kState_Exit;
}

void CSceneDailySpin::OnStateIdleEnter() {
    SetEnabled(m_exitButton, true);
    // Asked again on each return to idle, so the button stays hidden after a free spin has been
    // used.
    OfferSpin(FreeSpinReady());
    m_state = kState_Idle;
}

void CSceneDailySpin::OnStateFreeWheelSpinEnter() {
    StartSpin(eSpin::Free);
    // Stamped at the start, so leaving in mid-spin uses up the free spin. The prize is already in
    // m_unpaid by then and is still paid.
    g_dwLastDailySpinTime = GetTimeInSeconds();
    m_state = kState_FreeWheelSpin;
}

void CSceneDailySpin::OnStatePaidWheelSpinEnter() {
    StartSpin(eSpin::Paid);
    m_state = kState_PaidWheelSpin;
}

void CSceneDailySpin::StartSpin(eSpin spin) {
    const SWedge& wedge = DrawWedge(spin);
    // The prize is settled before the wheel moves. The top wedge gives 8000 x 3 = 24,000 coins on
    // a free spin, held here in the unit of the balance.
    m_prize = m_unpaid = wedge.Coins(spin) * kHundredths;
    m_spin = CWheelSpin(wedge.position);

    SetVisible(m_logo, true);
    OfferSpin(false);
    // CWheelSpin counts from position 0 under the pointer, so the turn left by an earlier spin
    // must be cleared.
    m_wheel->setRotation(0);
    SetEnabled(m_exitButton, false);
    SetText(m_info, "\n\nGood Luck!");
}

void CSceneDailySpin::OnStateFreeWheelSpin(float dt) {
    switch (m_spin.Advance(dt)) {
    case eWheelTick::None:
    case eWheelTick::Turned: break;
    case eWheelTick::Started: SwitchSound(kSound_Spin); break;
    case eWheelTick::Slowing: SwitchSound(kSound_Slowing); break;
    case eWheelTick::Crawling: SwitchSound(kSound_Crawling); break;
    case eWheelTick::Stopped:
        SwitchSound(kSound_None);
        m_state = kState_CollectEnter;
        break;
    }
    // Set after the switch, so the frame that reports the stop also shows the final angle.
    m_wheel->setRotation(m_spin.WheelRotation());
    m_pointer->setRotation(m_spin.PointerRotation());
}

void CSceneDailySpin::OnStateCollectEnter() {
    SetText(m_info, "You won\n" + FormatCredits(m_prize, false));
    m_countTimer = 0;
    m_countUp.Start(m_prize, kCountUpTicks);
    // Played directly and not through SwitchSound, so m_currentSound stays at none and a later
    // switch does not cut it off.
    m_sounds[kSound_Outro].Play();
    m_state = kState_Collect;
}

void CSceneDailySpin::OnStateCollect(float dt) {
    m_countTimer += dt;
    if (m_countTimer < CCountUp::kTickSeconds)
        return;
    m_countTimer = 0;
    // Each tick moves a part of m_unpaid into the balance. Leaving at any point therefore pays
    // just the remainder, and the parts add up to m_prize.
    Pay(m_countUp.Take(m_unpaid));
    if (m_unpaid == 0) {
        SetEnabled(m_exitButton, true);
        m_state = kState_IdleEnter;
    }
}

void CSceneDailySpin::OnStateDisplayCommError() {
    SetEnabled(m_exitButton, false);
    OfferSpin(false);
    // Closing the message goes through the idle entry, which turns the exit button back on.
    m_messageBox.OpenCommError(*this, [this] { m_state = kState_IdleEnter; });
    m_state = kState_DisplayMessageWait;
}

// The nodes go first, then the pointers to them are cleared and the sounds dropped. The purge
// comes after that, when this scene no longer holds on to the textures and fonts.
void CSceneDailySpin::OnStateExit() {
    m_stage.CloseWithoutPurge();
    Remove(m_spinButton);
    m_wheel = m_pointer = m_logo = nullptr;
    m_balance = m_info = m_countdown = nullptr;
    m_sounds = {};
    JovPurgeData(kJovPurge_Textures | kJovPurge_Fonts);

    m_state = kState_ExitWait;
    // With updates stopped, another press of the exit button changes m_state but starts no second
    // fade.
    unscheduleUpdate();
    FadeToScene(SceneClassFactory(kScene_Lobby), kExitFadeSeconds);
}

void CSceneDailySpin::OfferSpin(bool offered) {
    if (!m_spinButton)
        return;
    m_spinButton->setVisible(offered);
    m_spinButton->setEnabled(offered);
    m_spinButton->setBouncing(offered);
}

void CSceneDailySpin::Pay(std::uint64_t amount) {
    g_nCreditsAvailable += amount;
    ShowBalance();
}

void CSceneDailySpin::PayRest() {
    // The amount is set to zero as it is read, so ReturnToLastScene and then onExit can both call
    // this and the prize is paid once.
    Pay(std::exchange(m_unpaid, 0));
}

void CSceneDailySpin::ShowBalance() {
    SetText(m_balance, FormatCredits(g_nCreditsAvailable, false));
}

void CSceneDailySpin::SwitchSound(eSound sound) {
    // kSound_None is -1 and must not be used as an index.
    if (m_currentSound != kSound_None)
        m_sounds[m_currentSound].Stop();
    m_currentSound = sound;
    if (sound != kSound_None)
        m_sounds[sound].Play();
}
