// The second half of the start-up checks: news, sales, a preview, thanks for a purchase and the one-time unlock. Each
// shows only when it is due, and holds the rest up until it is closed.
#include "lobby/menu/SceneMenu.h"

#include "framework/bridges/JovSocial.h"
#include "framework/bridges/JovStore.h"
#include "framework/core/JovFile.h"
#include "framework/core/JovTime.h"
#include "services/AppceleratorWrapper.h"
#include "state/Globals.h"

#include <strings.h>

namespace {

// Walks through the announcements as a chain of short steps. A typical Enter handler first sets
// its own exit state and replaces it with a waiting state once a pop-up is really open, so a step
// with nothing to show falls through to the next. What has been shown is remembered in globals,
// which keep a sale or a piece of news from coming up again too soon.
constexpr float kLinkSeconds = 0.5f;
constexpr std::uint64_t kSecondsBetweenSalePopups = 4 * kSecondsPerHour;

struct SNews {
    char picture[kJovMaxPath] = "";
    char link[kJovMaxPath] = "";
    int id = 0;
    bool hasLink = false;
};

// Its picture is empty when there is none.
SNews GetNews() {
    // Without the cloud service the defaults stay: no picture, no link and id 0, which the news
    // step takes as nothing to show.
    SNews news;
    if (g_pAppcelerator) {
        g_pAppcelerator->HasNews(news.picture, &news.id);
        news.hasLink = g_pAppcelerator->HasNewsLink(news.picture, news.link, &news.id);
    }
    return news;
}

bool IsWebAddress(const char* link) {
    const auto startsWith = [&](std::string_view scheme) {
        return strncasecmp(link, scheme.data(), scheme.size()) == 0;
    };
    return startsWith("http://") || startsWith("https://");
}

} // namespace

void CSceneMenu::OnStateShowNewsPopupEnter() {
    m_state = kMenuState_ShowNewsPopupExit;
    const SNews news = GetNews();
    // The id must be higher than the last one shown: after 5, another 5 is skipped and 6 appears.
    // ShowNewsPopup stands last because it opens the pop-up, so the other tests must have passed
    // first.
    if (!*news.picture || news.id <= g_nLastNewsNum || IsUnderPopup() ||
        !ShowNewsPopup(news.picture, news.hasLink ? news.link : nullptr))
        return;

    // Recorded only after the pop-up has opened, so news whose picture could not be shown stays
    // due.
    g_nLastNewsNum = news.id;
    PostponeRateAndShareReminders(GetTimeInSeconds());
    m_returnState = kMenuState_ShowNewsPopupExit;
    m_state = kMenuState_ShowNewsPopup;
}

void CSceneMenu::OnStateShowNewsLinkEnter() {
    // The news is read again here, since the pop-up step keeps no copy of the link.
    const SNews news = GetNews();
    if (!IsWebAddress(news.link) || IsPopupOpen()) {
        m_state = kMenuState_ShowNewsPopupExit;
        return;
    }
    m_stateTimer = 0;
    CJovSocial::OpenURL(news.link);
    m_state = kMenuState_ShowNewsLink;
}

void CSceneMenu::OnStateShowNewsLink() {
    // Moves on once the sum is above half a second. With frames of 0.25 seconds, 0.5 is not yet
    // enough and the third frame leaves.
    if ((m_stateTimer += m_frameTime) > kLinkSeconds)
        m_state = kMenuState_ShowNewsPopupExit;
}

void CSceneMenu::OnStateShowPresetSalePopupEnter() {
    m_state = kMenuState_ShowPresetSalePopupExit;
    if (!g_pAppcelerator || !g_pAppcelerator->GetPresetSale())
        return;
    ShowNagPopup(kMenuPopup_PresetSale, kMenuState_ShowPresetSalePopupExit);
    m_state = kMenuState_ShowPresetSalePopup;
}

void CSceneMenu::OnStateCheckForStoreSale() {
    // With the last pop-up at second 10000, the next is due from second 24400 on, four hours
    // later.
    const bool due =
        g_eSaleType != kSale_None && GetTimeInSeconds() - g_dwStoreSalePopupTime >= kSecondsBetweenSalePopups;
    m_state = due ? kMenuState_DisplayStoreSalePopupEnter : kMenuState_CheckForStoreSaleExit;
}

void CSceneMenu::OnStateDisplayStoreSalePopupEnter() {
    g_dwStoreSalePopupTime = GetTimeInSeconds();
    ShowNagPopup(kMenuPopup_CoinSale, kMenuState_DisplayStoreSalePopupExit);
    m_state = kMenuState_DisplayStoreSalePopup;
}

void CSceneMenu::OnStateDisplayStoreSalePopup() {
    // Watches the pop-up itself, so the chain goes on however it was closed.
    if (!IsPopupOpen())
        m_state = kMenuState_DisplayStoreSalePopupExit;
}

void CSceneMenu::OnStateShowPreviewPopupEnter() {
    m_state = kMenuState_ShowPreviewPopupExit;
    char picture[kJovMaxPath] = "";
    if (!g_pAppcelerator || !g_pAppcelerator->HasPreview(picture) || !*picture || !ShowPreviewPopup(picture))
        return;
    m_returnState = kMenuState_ShowPreviewPopupExit;
    m_state = kMenuState_ShowPreviewPopup;
}

void CSceneMenu::OnStateCheckForPurchaseEnter() {
    m_state = kMenuState_CheckForPurchaseExit;
    if (CJovStore::m_nTransactionStatus != kJovPurchase_Purchased)
        return;
    // Uses up the purchase, so that it is thanked for once.
    CJovStore::m_nTransactionStatus = kJovPurchase_Waiting;
    m_state = kMenuState_DisplayPurchaseMessageEnter;
}

void CSceneMenu::OnStateDisplayPurchaseMessageEnter() {
    DisableAllButtons();
    CreateMessageBox("THANK YOU", "Product purchased.", kMenuState_DisplayPurchaseMessageExit);
    m_state = kMenuState_DisplayPurchaseMessage;
}

void CSceneMenu::OnStateCheckForPurchaseExit() {
    CheckForReward(kReward_Loyalty);
    // CheckForReward comes first and this may overrule its state. A loyalty bonus wins over the
    // first-time sale, as does an earlier purchase or a running sale.
    if (g_nLoyaltyCoinBonus == 0 && !g_bMadePurchase && g_eSaleType == kSale_None && g_bShowFirstTimeSale)
        m_state = kMenuState_ShowFirstTimeSaleEnter;
}

void CSceneMenu::OnStateShowFirstTimeSaleEnter() {
    g_bShowFirstTimeSale = false;
    ShowNagPopup(kMenuPopup_SpecialSale, kMenuState_ShowFirstTimeSaleExit);
    m_state = kMenuState_ShowFirstTimeSale;
}

void CSceneMenu::OnStateShowOneTimeUnlockMachineEnter() {
    // The exit step also runs when no pop-up opens. If the flag is set but the picture is missing,
    // the player still gets the unlock there.
    m_state = kMenuState_ShowOneTimeUnlockMachineExit;
    if (!g_bOneTimeUnlockOneMachine || !ShowOneTimeUnlockMachinePopup())
        return;
    m_returnState = kMenuState_ShowOneTimeUnlockMachineExit;
    m_state = kMenuState_ShowOneTimeUnlockMachine;
}

// The player is led through the slot machines' door, where there is something to unlock. The flag falls with the
// credit, so that leaving before the wand is done cannot earn a second one.
void CSceneMenu::OnStateShowOneTimeUnlockMachineExit() {
    if (!std::exchange(g_bOneTimeUnlockOneMachine, false)) {
        CheckForReward(kReward_Loyalty);
        return;
    }
    ++g_nNumMachinesToUnlock;
    m_unlockTabWanted = true;
    m_wandAwardPending = true;
    LaunchLobby(kLobby_Slots);
}
