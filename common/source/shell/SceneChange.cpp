/*
 * Shows a loading screen while the screen named by g_eNextScene is prepared, then switches to it.
 * init chooses a machine card with a progress bar or a plain message; update then runs a state
 * machine that preloads assets, waits briefly and builds the target. If a machine cannot be built,
 * an error is shown and the lobby follows. g_eNextScene has to be set before this screen is
 * created and stay the same until the target is built, because several steps read it again.
 */
#include "shell/SceneChange.h"

#include "framework/core/JovLib.h"
#include "framework/core/JovString.h"
#include "framework/widgets/JovPlace.h"
#include "shell/SceneFactory.h"
#include "shell/Transitions.h"
#include "state/Globals.h"

#include <algorithm>

namespace {

constexpr float kShowSeconds = 0.2f;
constexpr float kErrorSeconds = 4;
constexpr float kFadeSeconds = 0.2f;

constexpr int kBackgroundZ = 100;
constexpr int kTitleBoxZ = 101;
constexpr int kTitleZ = 102;
constexpr SPlace kMiddle{.x = kDesignCentreX, .y = kDesignCentreY, .z = kBackgroundZ};
constexpr char kFont[] = "hatten_white_48.fnt";

// Null for a target without a message, which then gets the bare background.
const char* MessageFor(eGameScene target) {
    switch (target) {
    case kScene_Lobby: return "Returning to Lobby...";
    case kScene_Store: return "Loading Store...";
    default: return nullptr;
    }
}

// The ending decides the loader: a .plist is loaded as a sprite sheet, an .ogg is skipped, and
// anything else is loaded as a texture. An asset whose folder is unknown is skipped as well.
void Preload(const SPreloadAsset& asset) {
    const char* folder = GetAssetPath(asset.folderKind);
    if (!folder)
        return;
    const std::string path = JovFormat("%s/%s", folder, asset.file);
    if (path.ends_with(".plist"))
        engine::Sheet::load(path);
    else if (!path.ends_with(".ogg"))
        engine::Texture::load(path);
}

} // namespace

engine::Scene* CSceneChange::scene() {
    return MakeSceneOrEmpty<CSceneChange>();
}

bool CSceneChange::init() {
    if (!AddSprite(this, AppImage("ui_generic_background.png"), {.anchor = kTopLeft, .z = kBackgroundZ}))
        return false;
    if (IsMachineScene(g_eNextScene))
        return AddMachineCard();
    if (const char* message = MessageFor(g_eNextScene))
        AddLabel(this, message, AppFont(kFont), kMiddle, engine::Alignment::Left);
    return true;
}

// A machine is still worth loading without its logo.
bool CSceneChange::AddMachineCard() {
    if (const sGameInfo* game = GetCurrentGameInfo()) {
        m_logo = AddSprite(this, AppImage(JovFormat("logos/%s_logo.png", game->code)),
                           {.x = kDesignCentreX, .y = kDesignCentreY, .z = kBackgroundZ, .fit = kFit_Height});
    }
    if (!AddSprite(this, AppImage("ui_blank_box.png"),
                   {.x = kDesignCentreX, .y = 1, .anchor = kTopCentre, .z = kTitleBoxZ}))
        return false;
    AddLabel(this, "LOADING...", AppFont(kFont), {.x = kDesignCentreX, .y = 8, .anchor = kTopCentre, .z = kTitleZ},
             engine::Alignment::Left);
    return m_loadBar.Create(this);
}

void CSceneChange::onEnter() {
    CScreen::onEnter();
    m_time = 0;
    scheduleUpdate();
}

void CSceneChange::onExit() {
    unscheduleUpdate();
    CScreen::onExit();
}

void CSceneChange::update(float dt) {
    AdvanceServerClock(dt);
    // The server clock above gets the real time, but this screen's own waits get a capped one, so
    // a single slow frame cannot use up the time a message should stay visible.
    dt = std::min(dt, kLongestLoadingFrame);
    switch (m_state) {
    case kLoadAssetsEnter: OnStateLoadAssetsEnter(); break;
    case kLoadAssets: OnStateLoadAssets(); break;
    case kLoadNextSceneEnter: OnStateLoadNextSceneEnter(dt); break;
    case kLobbySceneEnter: OnStateLobbySceneEnter(dt); break;
    // Both are end states: the next scene has been requested, and doing nothing keeps it from
    // being built again while this screen is still updated.
    case kLoadNextScene:
    case kLobbyScene: break;
    }
}

void CSceneChange::OnStateLoadAssetsEnter() {
    m_preloadIndex = 0;
    // With nothing to preload the bar stays hidden. This also guarantees that OnStateLoadAssets
    // has at least one asset to index.
    if (GetScenePreloadAssets(g_eNextScene).empty()) {
        m_state = kLoadNextSceneEnter;
    } else {
        m_loadBar.Show();
        m_state = kLoadAssets;
    }
}

void CSceneChange::OnStateLoadAssets() {
    const auto assets = GetScenePreloadAssets(g_eNextScene);
    // One asset a frame, so the bar can be redrawn in between. With four assets it stands at 0.25
    // after the first and at 1 after the last.
    Preload(assets[m_preloadIndex++]);
    m_loadBar.SetProgress(static_cast<float>(m_preloadIndex) / static_cast<float>(assets.size()));
    if (m_preloadIndex == assets.size())
        m_state = kLoadNextSceneEnter;
}

void CSceneChange::OnStateLoadNextSceneEnter(float dt) {
    m_time += dt;
    if (m_time <= kShowSeconds)
        return;
    const eGameScene target = g_eNextScene;
    // Set before the factory runs, so the machine can already see it while it is being built.
    if (IsMachineScene(target))
        g_bRestoreReels = true;
    // ShowLoadError below may replace this state, so it has to be set before the scene is built.
    m_state = kLoadNextScene;
    JovPurgeData(kJovPurge_All);

    engine::Scene* next = SceneClassFactory(target);
    if (!next && IsMachineScene(target))
        ShowLoadError();
    else if (target == kScene_Store)
        ReplaceScene(next);
    else
        FadeToScene(next, kFadeSeconds);
}

void CSceneChange::ShowLoadError() {
    SetVisible(m_logo, false);
    AddLabel(this, "Error loading game\n\nReturning to Lobby...", AppFont("calibri_bold_white_64_stroke_2_black.fnt"),
             kMiddle, engine::Alignment::Left);
    // The timer is shared with the wait before loading, so it restarts for the four seconds of the
    // error message.
    m_time = 0;
    m_state = kLobbySceneEnter;
}

void CSceneChange::OnStateLobbySceneEnter(float dt) {
    m_time += dt;
    if (m_time <= kErrorSeconds)
        return;
    // Its files are damaged: the lobby will offer to download it again.
    if (sGameInfo* game = GetCurrentGameInfo(); game && !game->builtIn) {
        // A built-in game keeps its flags and is simply left for the lobby.
        game->installed = false;
        game->needsRemoval = true;
    }
    m_state = kLobbyScene;
    FadeToScene(SceneClassFactory(kScene_Lobby), kFadeSeconds);
}
