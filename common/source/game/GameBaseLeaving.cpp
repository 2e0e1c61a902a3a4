// The ways out of a game screen: the lobby, the background, the store and the pay table.
#include "game/GameBase.h"

#include "game/overlays/DoubleUp.h"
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

    TakeBackAdvance();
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

// The saved balance holds what is still to be counted. If the player comes back, the count goes on where it was.
void CGameBase::PayRest() {
    TakeBackAdvance();
    m_advance = static_cast<std::int64_t>(g_nGameWin + m_unpaidPrize);
    if (m_doubleUp)
        m_advance += static_cast<std::int64_t>(m_doubleUp->Total()) - static_cast<std::int64_t>(g_nLastCreditsWon);
    g_nCreditsAvailable += m_advance;
}

void CGameBase::TakeBackAdvance() {
    g_nCreditsAvailable -= std::exchange(m_advance, 0);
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
