/*
 * Builds the common frame and leads the player out of it again. The exit button and the back key
 * meet in onMenuButtonCallback, which plays the click and calls ReturnToLastScene. There
 * g_bGameOpenStore decides the way: when it is unset, the lobby comes in with the last transition
 * reversed; when it is set, CSceneChangeBlack takes over and builds the machine named in
 * g_eNextScene.
 */
#include "shell/SceneGeneric.h"

#include "shell/Popup.h"
#include "shell/SceneChangeBlack.h"
#include "shell/SceneFactory.h"
#include "shell/Transitions.h"
#include "state/Globals.h"

namespace {
constexpr int kDashZ = 100;
constexpr int kTitleBoxZ = 101;
constexpr int kMenuZ = 101;
constexpr int kTitleZ = 105;
} // namespace

engine::Scene* CSceneGeneric::scene() {
    return MakeSceneOrEmpty<CSceneGeneric>();
}

bool CSceneGeneric::init() {
    setBackKeyEnabled(true);

    const auto addBackground = [this] {
        return AddSprite(this, AppImage("ui_generic_background.png"), {.anchor = kTopLeft});
    };
    if (!addBackground() && !addBackground()) // NOLINT(misc-redundant-expression): it gets a second try
        return false;

    const bool framed =
        AddSprite(this, AppImage("ui_generic_dash_top.png"), {.anchor = kTopLeft, .z = kDashZ}) &&
        AddSprite(this, AppImage("ui_generic_dash_bottom.png"), {.y = 694, .anchor = kTopLeft, .z = kDashZ}) &&
        AddSprite(this, AppImage("ui_blank_box.png"),
                  {.x = kDesignCentreX, .y = 1, .anchor = kTopCentre, .z = kTitleBoxZ});
    // The call is virtual and init is no constructor, so a derived screen's own button is used
    // here.
    engine::MenuItem* exitButton = framed ? createExitButton() : nullptr;
    if (!exitButton)
        return false;
    m_exitMenu = AddMenu(this, kMenuZ);
    m_exitMenu->addChild(exitButton);
    return true;
}

bool CSceneGeneric::AddTitle(const char* title) {
    return AddLabel(this, title, AppFont("hatten_white_48.fnt"),
                    {.x = kDesignCentreX, .y = 8, .anchor = kTopCentre, .z = kTitleZ});
}

// Needs an init that succeeded, since m_exitMenu is null until then. The button is found by
// kExitButtonTag, which an override of createExitButton must keep.
void CSceneGeneric::HideExitButton(bool hidden) {
    SetVisible(m_exitMenu->childByTag(kExitButtonTag), !hidden);
}

engine::MenuItem* CSceneGeneric::createExitButton() {
    return AddButton(
        nullptr, AppButtonArtWithDisabled("window_back"), {kDesignCentreX, 734},
        [this](engine::MenuItem* sender) { onMenuButtonCallback(sender); }, kExitButtonTag);
}

void CSceneGeneric::backKeyPressed() {
    // The flag holds back the key alone; the button on the screen does not ask it.
    if (g_bAllowBackNav)
        onMenuButtonCallback(nullptr);
}

void CSceneGeneric::onMenuButtonCallback(engine::MenuItem* /*sender*/) {
    PlayCommonSound(kCommonSound_GenericButton);
    ReturnToLastScene();
}

void CSceneGeneric::ReturnToLastScene() {
    if (!g_bGameOpenStore) {
        DoReverseTransition(SceneClassFactory(kScene_Lobby));
        return;
    }
    g_bGameOpenStore = false;
    g_eNextScene = GetCurrentGameSceneEnum();
    // The screen built here only proves that it can be; if not, a second press leads to the lobby.
    if (SceneClassFactory(g_eNextScene)) {
        // Goes before scene(), whose init reads the type to decide on tiles.
        g_eChangeBlackType = kChangeBlack_Plain;
        ReplaceScene(CSceneChangeBlack::scene());
    }
}
