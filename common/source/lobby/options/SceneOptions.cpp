/*
 * Builds the options screen and answers its controls. init lays out the slider, switches and
 * buttons, then starts the frame updates that drive m_state. The slider and switches write
 * straight into global settings, while the info and reinstall buttons only set m_state, so their
 * pop-ups are built later from update. The buttons and switches hang on m_optionsMenu, which has
 * to exist before they are added. Settings reach the saved player only when the exit button is
 * pressed.
 */
#include "lobby/options/SceneOptions.h"

#include "framework/core/JovLib.h"
#include "framework/core/JovString.h"
#include "framework/net/JovReachability.h"
#include "platform/engine/Slider.h"
#include "shell/SceneCredits.h"
#include "shell/Transitions.h"
#include "state/Globals.h"
#include "state/Volume.h"

#include <utility>

// An ON and an OFF button on one spot, of which the flag shows one.
struct SOptionSwitch {
    const char* label;
    int x; // of the buttons' left edge
    int y;
    // Points at the live global, so a press takes effect there at once.
    bool* flag;
    // SwitchCallback finds both buttons again by these two tags within m_optionsMenu.
    int onTag; // the OFF button has the next
    bool hasDisabledPicture = false;
};

namespace {

constexpr int kLeftColumn = 256;
constexpr int kRightColumn = 760;
constexpr int kLabelGap = 16;

// Each row uses up two tags, so the row with 13 also takes 14, and a new row needs a free pair
// such as 5 and 6. The button callbacks keep references to these rows, which works because the
// table lasts as long as the program.
constexpr SOptionSwitch kSwitches[] = {
    {"MUTE AUDIO", kLeftColumn, 212, &g_bMute, 1},
    {"TAP TO SPIN", kRightColumn, 212, &g_bTapToSpin, 3},
    {"POKER HINTS", kLeftColumn, 404, &g_bEnablePokerHints, 7, true},
    {"DOUBLE UP", kLeftColumn, 308, &g_bEnableDoubleUp, 9},
    {"SPACE SAVER", kRightColumn, 308, &g_bEnableSpaceSaver, 11, true},
    {"FEATURES", kLeftColumn, 500, &g_bEnableFeatures, 13, true},
};

constexpr char kLabelFont[] = "hatten_white_42.fnt";
constexpr int kLabelZ = 1;
constexpr int kSliderZ = 2;
constexpr int kMenuZ = 101;
constexpr int kSliderTag = 15;
// The slider runs from 0 to 10 notches, so a volume of 70 sits at 7.
constexpr float kPercentPerNotch = 10;
constexpr float kCreditsFadeSeconds = 0.4f;

} // namespace

engine::Scene* CSceneOptions::scene() {
    return MakeSceneOrEmpty<CSceneOptions>();
}

bool CSceneOptions::init() {
    const bool framed = CSceneGeneric::init();
    AddTitle("OPTIONS");
    AddVolumeSlider();
    // AddSwitch and AddButtons put their items into this menu, so it comes first.
    m_optionsMenu = AddMenu(this, kMenuZ);
    for (const SOptionSwitch& option : kSwitches)
        AddSwitch(option);
    AddButtons();
    AddLabel(this, JovFormat("Version %s Build %s", g_szVersion, g_szBuildVersion),
             AppFont("calibri_bold_white_36.fnt"), {.x = 1008, .y = 680, .anchor = kMiddleRight, .z = kLabelZ},
             engine::Alignment::Right);

    LogEvent("Entered", "Entered", "Options");
    // Support's answer is looked for only when the network is reachable and a tracking id is left
    // from an earlier request; otherwise the screen goes straight to idle.
    m_state = CheckReachability() && g_szSupportGUID[0] != '\0' ? kState_SupportFileEnter : kState_IdleEnter;
    scheduleUpdate();
    return framed;
}

void CSceneOptions::onExit() {
    unscheduleUpdate();
    JovPurgeData(kJovPurge_All);
    CSceneGeneric::onExit();
}

void CSceneOptions::AddVolumeSlider() {
    constexpr int x = 444;
    constexpr int y = 116;
    AddLabel(this, "VOLUME", AppFont(kLabelFont), {.x = 160, .y = y, .anchor = kMiddleLeft, .z = kLabelZ});
    AddSprite(this, AppImage("ui_options_slider_bar.png"), {.x = x, .y = y, .anchor = kMiddleLeft, .z = kLabelZ});

    const std::string track = AppImage("ui_options_fake_slider_bar.png");
    m_slider = engine::Slider::create(track, track, AppImage("ui_options_slider.png"));
    // m_slider stays null here, which is why EnableMenu tests it.
    if (!m_slider)
        return;
    // The knob's track is nudged to fit the bar picture: its left edge lands at 434 on a retina
    // display, 432 on a low resolution one and 457 otherwise.
    const int shift = JovLib::g_bIsRetinaDisplay ? -10 : JovLib::g_bIsLowRes ? -12 : 13;
    AddNode(this, m_slider, {.x = x + shift, .y = y, .anchor = kMiddleLeft, .z = kSliderZ});
    m_slider->setTag(kSliderTag);
    m_slider->setRange(0, 100 / kPercentPerNotch);
    // The value is set before the callback is attached, so showing the stored volume does not
    // count as a change by the player.
    m_slider->setValue(static_cast<float>(g_nVolumeSfx) / kPercentPerNotch);
    m_slider->setCallback([this](float value) { volumeSfxSliderCallback(value); });
}

void CSceneOptions::AddSwitch(const SOptionSwitch& option) {
    AddLabel(this, option.label, AppFont(kLabelFont),
             {.x = option.x - kLabelGap, .y = option.y, .anchor = kMiddleRight, .z = kLabelZ});
    const auto addButton = [&](const char* name, int tag) {
        SButtonArt art = AppButtonArt(name);
        // Both buttons borrow the disabled picture of "on", the OFF button included.
        if (option.hasDisabledPicture)
            art.disabled = AppButtonArtWithDisabled("on").disabled;
        return AddButton(
            m_optionsMenu, art, {option.x, option.y, kMiddleLeft}, [this, &option](auto*) { SwitchCallback(option); },
            tag);
    };
    SetVisible(addButton("on", option.onTag), *option.flag || (option.flag == &g_bMute && g_bExternalAudioPlaying));
    SetVisible(addButton("off", option.onTag + 1), !*option.flag);
}

void CSceneOptions::AddButtons() {
    const std::string credits = AppImage("buttons/ui_btn_credits.png");
    AddButton(m_optionsMenu, AppButtonArtWithDisabled("info"), {48, 30}, [this](auto*) { InfoButtonCallback(); });
    AddButton(m_optionsMenu, {credits, credits}, {16, 679, kMiddleLeft}, [this](auto*) { CreditsButtonCallback(); });
    AddButton(m_optionsMenu, AppButtonArtWithDisabled("reinstall"), {342, 576, kTopCentre},
              [this](auto*) { ReinstallButtonCallback(); });
}

// Locks or frees all the screen's own controls together, the exit button included, so that nothing
// behind a pop-up or a download can be pressed.
void CSceneOptions::EnableMenu(bool enabled) {
    JovSetMenuEnabled(m_optionsMenu, enabled);
    JovSetMenuEnabled(m_exitMenu, enabled);
    if (m_slider)
        m_slider->setEnabled(enabled);
}

void CSceneOptions::volumeSfxSliderCallback(float value) {
    // The cast drops the fraction: a slider value of 7.46 gives 74. While muted the number is only
    // stored, and the mute switch applies it when flipped.
    g_nVolumeSfx = static_cast<int>(value * kPercentPerNotch);
    if (!g_bMute)
        ApplyVolumeOptions();
}

void CSceneOptions::SwitchCallback(const SOptionSwitch& option) {
    engine::Node* on = m_optionsMenu->childByTag(option.onTag);
    engine::Node* off = m_optionsMenu->childByTag(option.onTag + 1);
    // Both buttons are looked up before the flag changes, so a missing one leaves the setting and
    // the picture as they were.
    if (!on || !off)
        return;
    *option.flag = !*option.flag;
    on->setVisible(*option.flag);
    off->setVisible(!*option.flag);
    PlayCommonSound(kCommonSound_GenericButton);
    if (option.flag == &g_bMute)
        ApplyVolumeOptions();
}

void CSceneOptions::InfoButtonCallback() {
    PlayCommonSound(kCommonSound_GenericButton);
    m_state = kState_ShowInfoPopupEnter;
}

void CSceneOptions::CreditsButtonCallback() {
    FadeToScene(CSceneCredits::scene(), kCreditsFadeSeconds);
}

void CSceneOptions::ReinstallButtonCallback() {
    m_state = kState_ConfirmReinstallEnter;
}

void CSceneOptions::FBLogoutButtonCallback() {
    PlayCommonSound(kCommonSound_GenericButton);
    m_state = kState_FBLogoutEnter;
}

// The exit button saves; the back key does not.
void CSceneOptions::onMenuButtonCallback(engine::MenuItem* sender) {
    if (sender) {
        // The first press finds false and goes on; a second one finds true and stops, so the
        // player is saved and the screen left only once. The back key arrives with a null sender
        // and skips this block.
        if (std::exchange(m_leaving, true))
            return;
        SavePlayer();
    }
    CSceneGeneric::onMenuButtonCallback(sender);
}
