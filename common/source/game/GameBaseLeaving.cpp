// The ways out of a game screen: the lobby, the store and the pay table.
#include "game/GameBase.h"

#include "shell/SceneChange.h"
#include "shell/SceneChangeBlack.h"
#include "shell/SceneFactory.h"
#include "shell/Transitions.h"
#include "state/Globals.h"

namespace {

constexpr float kPaytableDelaySeconds = 0.5f;
constexpr float kPaytableFadeSeconds = 0.25f;

} // namespace

void CGameBase::backKeyPressed() {
    if (g_bAllowBackNav)
        LeaveForLobby();
}

void CGameBase::LobbyButtonCallback(engine::MenuItem*) {
    LeaveForLobby();
}

void CGameBase::LeaveForLobby() {
    PlayCommonSound(kCommonSound_LobbyButton);
    HideSubMenuPopup();
    g_eNextScene = kScene_Lobby;
    engine::Scene* loading = CSceneChange::scene();
    if (!loading)
        return;

    SettleWinnings();
    ReplaceScene(loading);
    m_eState = kState_GameExitWait;
}

void CGameBase::SettleWinnings() {
    g_nCreditsAvailable += std::exchange(g_nGameWin, 0);
    g_nBonusTotal = 0; // an award has been part of the win since the bonus screen closed
    if (m_doubleUp)
        SettleDoubleUp();
    SettleLevelUp();
}

void CGameBase::BuyButtonCallback(engine::MenuItem*) {
    if (m_eState == kState_GameExitWait)
        return;

    g_nAutoSpinCount = 0;
    PlayCommonSound(kCommonSound_BuyButton);
    ClearPaylines();
    SaveState();
    g_bGameOpenStore = true;
    g_eNextScene = kScene_Store;
    g_eChangeBlackType = kChangeBlack_CoinTiles;
    ReplaceScene(CSceneChangeBlack::scene());
    m_eState = kState_GameExitWait;
}

void CGameBase::PayTableButtonCallback(engine::MenuItem*) {
    PlayCommonSound(kCommonSound_PaytableButton);
    SaveState();
    HideSubMenuPopup();
    m_eState = kState_PaytableEnter;
}

void CGameBase::OnStatePaytableEnter() {
    DisableButtons();
    m_fStateTimer = 0;
    m_eState = kState_PaytableDelay;
}

void CGameBase::OnStatePaytableDelay() {
    if (m_fStateTimer <= kPaytableDelaySeconds)
        return;
    engine::Scene* help = SceneClassFactory(m_eHelpScene);
    FadeToScene(help, kPaytableFadeSeconds);
    m_eState = help ? kState_PaytableWait : kState_ErrorMessageEnter;
}
