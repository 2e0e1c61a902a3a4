// The look at the cloud's status file that an idle game takes after a long time in the background.
#include "game/GameBase.h"

#include "framework/net/JovReachability.h"
#include "services/AppceleratorWrapper.h"

namespace {

constexpr float kPatienceSeconds = 20;

} // namespace

void CGameBase::OnStateCheckStatusEnter() {
    DisableButtons();
    m_fStatusTimer = 0;
    if (!CheckReachability()) {
        m_eState = kState_CheckStatusExit;
        return;
    }
    if (g_pAppcelerator)
        g_pAppcelerator->DownloadFile(kStatusFile, kFileType_Status);
    m_eState = kState_CheckStatus;
}

void CGameBase::OnStateCheckStatus() {
    m_fStatusTimer += m_fFrameTime;
    if ((g_pAppcelerator && !g_pAppcelerator->m_bBusy) || m_fStatusTimer > kPatienceSeconds)
        m_eState = kState_CheckStatusExit;
}

void CGameBase::OnStateCheckStatusExit() {
    if (g_pAppcelerator && g_pAppcelerator->m_bOnline)
        LoadSaleStarBurst();
    m_eState = kState_IdleEnter;
}
