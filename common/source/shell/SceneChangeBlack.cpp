/*
 * Covers the screen with popping coins, or simply waits, and then fades to the next scene. init
 * lays out tiles only for the coin type, so g_eChangeBlackType must be set before scene() is
 * called. From then on update goes by the tiles it finds: with a full set it starts one a frame
 * and leaves when the last pop ends, otherwise it leaves after kPlainSeconds.
 */
#include "shell/SceneChangeBlack.h"

#include "framework/core/JovLib.h"
#include "framework/widgets/JovPlace.h"
#include "shell/SceneFactory.h"
#include "shell/Transitions.h"
#include "state/Globals.h"

namespace act = engine::act;

namespace {

constexpr int kColumns = 8;
constexpr int kTileCount = 48;
constexpr int kCellSize = 128;
// The order runs 0, 5, 10 and so on to 45, then wraps: the eleventh tile is 10 * 5 % 48 = 2.
constexpr int kTileStride = 5; // shares no factor with the count, so every tile gets its turn
constexpr float kTileScale = 1.4f;
constexpr float kPoppedScale = 1.68f;
constexpr float kPopSeconds = 0.125f;

constexpr float kPlainSeconds = 0.3f;
constexpr float kFadeSeconds = 0.2f;

} // namespace

engine::Scene* CSceneChangeBlack::scene() {
    return MakeSceneOrEmpty<CSceneChangeBlack>();
}

bool CSceneChangeBlack::init() {
    if (g_eChangeBlackType != kChangeBlack_CoinTiles)
        return true;
    for (int i = 0; i < kTileCount; ++i) {
        // Tiles are centred in their cells, row by row: tile 13 is in column 5 of row 1, at x 704
        // and y 192.
        engine::Node* tile = AddSprite(this, AppImage("ui_dash_coin.png"),
                                       {.x = i % kColumns * kCellSize + kCellSize / 2,
                                        .y = i / kColumns * kCellSize + kCellSize / 2,
                                        .scale = kTileScale,
                                        .fit = kFit_Height});
        // A short list does not fail the screen: update compares the count with kTileCount and
        // takes the plain wait.
        if (!tile)
            break;
        tile->setVisible(i == 0);
        m_tiles.push_back(tile);
    }
    return true;
}

void CSceneChangeBlack::onEnter() {
    CScreen::onEnter();
    m_time = 0;
    scheduleUpdate();
}

void CSceneChangeBlack::onExit() {
    CScreen::onExit();
    JovPurgeData(kJovPurge_Textures | kJovPurge_Fonts);
}

// Without its tiles, the wipe is a plain wait.
void CSceneChangeBlack::update(float dt) {
    AdvanceServerClock(dt);
    m_time += dt;
    const bool wipes = m_tiles.size() == kTileCount;
    if (wipes && m_tilesStarted < kTileCount)
        StartNextTile();
    if (wipes ? IsWipeDone() : m_time > kPlainSeconds)
        ChangeScene();
}

void CSceneChangeBlack::StartNextTile() {
    engine::Node* tile = m_tiles[m_tilesStarted++ * kTileStride % kTileCount];
    tile->setVisible(true);
    m_lastPop = tile->runAction(act::sequence({act::scaleTo(kPopSeconds, JovLib::g_fContentScaleY * kPoppedScale),
                                               act::scaleTo(kPopSeconds, JovLib::g_fContentScaleY * kTileScale)}));
}

// All pops are equally long, so the last to start is the last to end.
bool CSceneChangeBlack::IsWipeDone() const {
    return m_tilesStarted == kTileCount && engine::isDone(m_lastPop);
}

void CSceneChangeBlack::ChangeScene() {
    // Both end conditions stay true, so another update would come here again and build a second
    // scene.
    unscheduleUpdate();
    // Set before the scene is built, so that the build can already read it. For other scenes the
    // flag keeps its value.
    if (IsMachineScene(g_eNextScene))
        g_bRestoreReels = g_bFromBonus;
    FadeToScene(BuildSceneOrLobby(g_eNextScene), kFadeSeconds);
}
