/*
 * Plays the logo as a chain of states, one handler to an update, called from CStartupScreen
 * through RunState. An Enter handler moves the state on, for the pieces after starting an action;
 * the handler after it waits, with AwaitAction for an action or on m_time for a pause. The pieces
 * stay hidden until their turn: top, bottom, then centre.
 */
#include "shell/SceneLogo.h"

#include "framework/widgets/JovPlace.h"
#include "shell/SceneFactory.h"
#include "shell/Transitions.h"
#include "state/AssetPaths.h"

namespace {
constexpr int kCentreZ = 10;
constexpr int kHalvesZ = 100;
constexpr float kIdleSeconds = 0.2f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kFadeSeconds = 0.6f;
// Idle, two slides, fade and hold add up to 0.2 + 0.3 + 0.3 + 0.6 + 3 = 4.4 seconds, plus the
// frames between states.
constexpr float kHoldSeconds = 3;
} // namespace

engine::Scene* CSceneLogo::scene() {
    return MakeSceneOrEmpty<CSceneLogo>();
}

bool CSceneLogo::AddContent() {
    const auto addHidden = [this](const char* file, int z) {
        engine::Node* piece = AddSprite(this, AppImage(file), {.x = kDesignCentreX, .y = kDesignCentreY, .z = z});
        SetVisible(piece, false);
        return piece;
    };
    m_top = addHidden("ui_quorvane_logo_top.png", kHalvesZ);
    m_centre = addHidden("ui_quorvane_logo_center.png", kCentreZ);
    m_bottom = addHidden("ui_quorvane_logo_bottom.png", kHalvesZ);
    // The state handlers use the three pieces unchecked, so a missing one has to fail init.
    return m_top && m_centre && m_bottom;
}

void CSceneLogo::onEnter() {
    CStartupScreen::onEnter();
    scheduleUpdate();
}

void CSceneLogo::RunState() {
    switch (m_state) {
    case kIdleEnter: OnStateIdleEnter(); break;
    case kIdle: OnStateIdle(); break;
    case kTopEnter: OnStateTopEnter(); break;
    case kTop: OnStateTop(); break;
    case kBottomEnter: OnStateBottomEnter(); break;
    case kBottom: OnStateBottom(); break;
    case kCentreEnter: OnStateCentreEnter(); break;
    case kCentreFade: OnStateCentre(); break;
    case kHold: OnStateHold(); break;
    case kExitWait: break;
    }
}

void CSceneLogo::SlideIn(engine::Node* piece, int fromY, eState next) {
    SetPosition(piece, kDesignCentreX, fromY);
    piece->setVisible(true);
    m_action = piece->runAction(engine::act::moveTo(kSlideSeconds, JovDesignToScreen(kDesignCentreX, kDesignCentreY)));
    m_state = next;
}

void CSceneLogo::AwaitAction(eState next) {
    if (!engine::isDone(m_action))
        return;
    m_action.reset();
    // Starts the timer afresh, so that the hold is counted from the end of the fade.
    m_time = 0;
    m_state = next;
}

void CSceneLogo::OnStateIdle() {
    if (m_time >= kIdleSeconds)
        m_state = kTopEnter;
}

void CSceneLogo::OnStateCentreEnter() {
    // The fade starts from the present opacity; without this the centre would show in full at
    // once.
    m_centre->setOpacity(0);
    m_centre->setVisible(true);
    m_action = m_centre->runAction(engine::act::fadeTo(kFadeSeconds, engine::kOpaque));
    m_state = kCentreFade;
}

void CSceneLogo::OnStateHold() {
    if (m_time < kHoldSeconds)
        return;
    m_state = kExitWait;
    unscheduleUpdate();
    ReplaceScene(SceneClassFactory(kScene_Lobby));
}
