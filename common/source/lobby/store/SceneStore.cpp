/*
 * Runs the store scene as a state machine that update steps once per frame. The way in checks the
 * connection, downloads the status file, starts the purchase service and requests the product
 * list, then opens the section asked for in g_eStoreSectionStart. Button callbacks mostly close
 * the page and set m_state, leaving the matching Enter handler to build the next page on a later
 * update. Purchase results arrive through static flags of CJovStore, which are polled here.
 * Message boxes park the scene until their button moves it to m_returnState.
 */
#include "lobby/store/SceneStore.h"

#include "framework/bridges/JovStore.h"
#include "framework/core/JovDevice.h"
#include "framework/core/JovLib.h"
#include "framework/core/JovTime.h"
#include "framework/net/JovReachability.h"
#include "services/AppceleratorWrapper.h"
#include "shell/SceneChangeBlack.h"
#include "shell/SceneFactory.h"
#include "shell/Transitions.h"
#include "state/Globals.h"

#include <utility>

namespace {
constexpr std::uint64_t kServiceSeconds = 10;
constexpr std::uint64_t kProductListSeconds = 20;
constexpr std::uint64_t kLastChanceRestSeconds = 4;
constexpr float kBuyDelay = 0.2f;
constexpr int kLoadingZ = 1;
} // namespace

engine::Scene* CSceneStore::scene() {
    return MakeScene<CSceneStore>();
}

bool CSceneStore::init() {
    const bool framed = CSceneGeneric::init();
    AddTitle("STORE");
    // Stays up until the product list is ready or a communication error is shown.
    m_loadingLabel = AddLabel(this, "Loading Store...", AppFont("hatten_white_48.fnt"),
                              {.x = kDesignCentreX, .y = kDesignCentreY, .z = kLoadingZ});
    LogEvent("Entered", "Entered", "Store");
    return framed;
}

// Starts again from the connection check at each entry, so the status file and product list are
// fetched anew.
void CSceneStore::onEnter() {
    CSceneGeneric::onEnter();
    m_sectionShown = false;
    m_selectSound = CSoundHandle(AppSound("ui_btn_item_select.ogg"));
    m_state = kState_CheckInternetStatus;
    scheduleUpdate();
}

void CSceneStore::onExit() {
    CSceneGeneric::onExit();
    unscheduleUpdate();
    m_selectSound.Reset();
    JovPurgeData(kJovPurge_Textures | kJovPurge_Fonts);
}

void CSceneStore::update(float dt) {
    AdvanceServerClock(dt);
    switch (m_state) {
    case kState_IdleEnter: return OnStateIdleEnter();
    case kState_StartIAPServerEnter: return OnStateStartIAPServerEnter();
    case kState_StartIAPServerWait: return OnStateStartIAPServerWait();
    case kState_StartIAPServerExit: return OnStateStartIAPServerExit();
    case kState_InitEnter: return OnStateInitEnter();
    case kState_InitWait: return OnStateInitWait();
    case kState_MainMenuEnter: return OnStateMainMenuEnter();
    case kState_CoinsMenuEnter: return OnStateCoinsMenuEnter();
    case kState_BoosterMenuEnter: return OnStateBoosterMenuEnter();
    case kState_BuyProductEnter: return OnStateBuyProductEnter(dt);
    case kState_BuyProductWait: return OnStateBuyProductWait();
    case kState_BuyProductCompleted: return OnStateBuyProductCompleted();
    case kState_BuyProductExit: return OnStateBuyProductExit();
    case kState_DisplayStoreUnavailableError: return OnStateDisplayStoreUnavailableError();
    case kState_DisplayRestrictedError: return OnStateDisplayRestrictedError();
    case kState_DisplayCommError: return OnStateDisplayCommError();
    case kState_ExitStoreEnter: return OnStateExitStoreEnter();
    case kState_CheckOnlineStatusEnter: return OnStateCheckOnlineStatusEnter();
    case kState_CheckOnlineStatusWait: return OnStateCheckOnlineStatusWait();
    case kState_CheckOnlineStatusExit: return OnStateCheckOnlineStatusExit();
    case kState_CheckInternetStatus: return OnStateCheckInternetStatus();
    case kState_SpecialSaleCoinsMenuEnter: return OnStateSpecialSaleCoinsMenuEnter();
    case kState_LastChanceEnter: return OnStateLastChanceEnter();
    default: return; // waiting for the player
    }
}

void CSceneStore::backKeyPressed() {
    // Once the exit has begun, a second press must not start another scene change.
    if (g_bAllowBackNav && m_state != kState_ExitStoreWait)
        m_state = kState_ExitStoreEnter;
}

void CSceneStore::OnStateCheckInternetStatus() {
    if (CheckReachability())
        m_state = kState_CheckOnlineStatusEnter;
    else
        ReportCommError(kState_ExitStoreEnter);
}

// The status file may start or end a sale.
void CSceneStore::OnStateCheckOnlineStatusEnter() {
    g_pAppcelerator->DownloadFile(kStatusFile, kFileType_Status);
    m_state = kState_CheckOnlineStatusWait;
}

void CSceneStore::OnStateCheckOnlineStatusWait() {
    // Only the busy flag is examined, not the result, so the store goes on with whatever sale
    // settings it has by then.
    if (!g_pAppcelerator->m_bBusy)
        m_state = kState_CheckOnlineStatusExit;
}

void CSceneStore::OnStateCheckOnlineStatusExit() {
    m_state = kState_StartIAPServerEnter;
}

void CSceneStore::OnStateStartIAPServerEnter() {
    CJovStore::StartIAPService();
    m_waitStart = GetTimeInSeconds();
    m_state = kState_StartIAPServerWait;
}

void CSceneStore::OnStateStartIAPServerWait() {
    // Availability is tested before the time limit, so a service that comes up late but before
    // this check is still accepted.
    if (CJovStore::IsStoreAvailable())
        m_state = kState_StartIAPServerExit;
    else if (HasWaitedOver(kServiceSeconds))
        m_state = kState_DisplayStoreUnavailableError;
}

void CSceneStore::OnStateStartIAPServerExit() {
    m_state = kState_InitEnter;
}

void CSceneStore::OnStateInitEnter() {
    CJovStore::LoadStore(kNumProducts, g_pProducts);
    if (CJovStore::CanMakePurchases()) {
        CJovStore::RequestProductList();
        m_state = kState_InitWait;
    } else {
        m_state = kState_DisplayRestrictedError;
    }
    // The service start used the same field, so it is set again to give the product list its own
    // full wait.
    m_waitStart = GetTimeInSeconds();
}

void CSceneStore::OnStateInitWait() {
    if (CJovStore::m_bIsStoreReady) {
        Remove(m_loadingLabel);
        HideExitButton();
        // Kept for the whole visit, so that the rows go on showing one multiplier even if the sale
        // changes while the player browses.
        m_saleMultiplier = GetSaleTerms().multiplier;
        // Reading the requested section also resets it, so a later opening without a request
        // starts at the main menu.
        switch (std::exchange(g_eStoreSectionStart, kStoreSection_Main)) {
        case kStoreSection_Coins: m_state = kState_CoinsMenuEnter; break;
        case kStoreSection_Wands: m_state = kState_BoosterMenuEnter; break;
        case kStoreSection_SpecialSale: m_state = kState_SpecialSaleCoinsMenuEnter; break;
        default: m_state = kState_MainMenuEnter;
        }
    }
    if (HasWaitedOver(kProductListSeconds))
        ReportCommError(kState_ExitStoreEnter);
}

bool CSceneStore::HasWaitedOver(std::uint64_t seconds) const {
    // The limit itself still counts as waiting: with kServiceSeconds a difference of 10 goes on
    // and 11 gives up.
    return CJovServerTime::getInstance()->getDiffTime(m_waitStart) > seconds;
}

void CSceneStore::OnStateIdleEnter() {
    EnableMenu(true);
    m_state = kState_Idle;
}

void CSceneStore::OnStateMainMenuEnter() {
    CreateMainMenu();
    m_state = kState_MainMenu;
    CJovStore::ProcessConsumables(kNumProducts, g_pProducts);
}

void CSceneStore::OnStateCoinsMenuEnter() {
    CreateSection(kCoinsSection);
    m_state = kState_CoinsMenu;
}

void CSceneStore::OnStateBoosterMenuEnter() {
    CreateSection(kWandsSection);
    m_state = kState_BoosterMenu;
}

void CSceneStore::OnStateSpecialSaleCoinsMenuEnter() {
    CreateSection(kSpecialSaleSection);
    m_state = kState_SpecialSaleCoinsMenu;
}

void CSceneStore::OnStateLastChanceEnter() {
    CreateLastChancelPopup();
    m_state = kState_LastChance;
}

// Runs on each update until the delay is used up. After the buy button's 0.2 seconds, at 60 frames
// a second, that is about 12 updates.
void CSceneStore::OnStateBuyProductEnter(float dt) {
    m_buyDelay -= dt;
    if (m_buyDelay <= 0)
        BuySelectedItem(m_selectedRow);
}

void CSceneStore::BuySelectedItem(int row) {
    if (!CJovStore::CanMakePurchases()) {
        EnableMenu(true);
        m_state = kState_DisplayRestrictedError;
    } else if (row >= 0) {
        // Rows count from the section's first product: if that were 8, row 2 would buy
        // g_pProducts[10].
        const char* product = g_pProducts[m_section->firstProduct + row].id;
        LogEvent("Purchase", GetProductSuffix(product), JovGetCountryCode());
        CJovStore::PurchaseItem(product);
        m_state = kState_BuyProductWait;
    }
}

void CSceneStore::OnStateBuyProductWait() {
    // Clearing the flag as it is read makes each finished transaction count once.
    if (!std::exchange(CJovStore::m_bTransactionComplete, false))
        return;
    EnableMenu(true);
    // Putting the status back to waiting keeps this outcome from being read as that of the next
    // purchase. An item already owned is treated as bought, a cancelled one returns quietly to the
    // page, and other results show an error.
    switch (std::exchange(CJovStore::m_nTransactionStatus, kJovPurchase_Waiting)) {
    case kJovPurchase_Purchased:
    case kJovPurchase_AlreadyOwned: m_state = kState_BuyProductCompleted; break;
    case kJovPurchase_Cancelled: m_state = kState_IdleEnter; break;
    default: ReportCommError(kState_IdleEnter);
    }
}

void CSceneStore::OnStateBuyProductCompleted() {
    CreateMessageBox("THANK YOU", "Product purchased.", kState_BuyProductExit);
}

void CSceneStore::OnStateBuyProductExit() {
    if (m_buttonMenu)
        m_buttonMenu->setEnabled(true);
    m_state = kState_IdleEnter;
}

void CSceneStore::OnStateDisplayStoreUnavailableError() {
    CreateMessageBox("ERROR", "App requires latest Google Play store.", kState_ExitStoreEnter);
    HideExitButton();
}

void CSceneStore::OnStateDisplayRestrictedError() {
    CreateMessageBox("PURCHASES", "In-app purchases are restricted.", kState_ExitStoreEnter);
}

// Only records where the box should lead; the box itself opens on the next update. Failures on the
// way in lead out of the store, while a failed purchase leads back to the page.
void CSceneStore::ReportCommError(eState returnState) {
    m_returnState = returnState;
    m_state = kState_DisplayCommError;
}

void CSceneStore::OnStateDisplayCommError() {
    Remove(m_loadingLabel);
    m_state = kState_DisplayMessageWait;
    // The menus and exit button are withdrawn only if the box did open, since otherwise the player
    // would have nothing left to press.
    if (m_messageBox.OpenCommError(*this, [this] { MsgBoxOkayButtonCallback(); })) {
        EnableMenu(false);
        HideExitButton();
    }
}

// The parked state has no handler in update, so nothing advances until the box's button calls
// MsgBoxOkayButtonCallback.
void CSceneStore::CreateMessageBox(const char* title, const char* text, eState returnState) {
    m_messageBox.Open(*this, title, text, [this] { MsgBoxOkayButtonCallback(); });
    EnableMenu(false);
    m_returnState = returnState;
    m_state = kState_DisplayMessageWait;
}

void CSceneStore::OnStateExitStoreEnter() {
    SavePlayer();
    // Has no handler, and both the back key and the exit button test for it, so the exit runs
    // once.
    m_state = kState_ExitStoreWait;
    // The flag is consumed here, so it applies to one visit. A store opened from a game returns to
    // that game through the black scene; if no game scene is current, the lobby is used after all.
    if (std::exchange(g_bGameOpenStore, false)) {
        g_eNextScene = GetCurrentGameSceneEnum();
        if (g_eNextScene != kScene_Invalid) {
            g_eChangeBlackType = kChangeBlack_Plain;
            ReplaceScene(CSceneChangeBlack::scene());
            return;
        }
    }
    DoReverseTransition(SceneClassFactory(kScene_Lobby));
}

void CSceneStore::OnBuyCoinsButtonCallback() {
    PlayCommonSound(kCommonSound_GenericButton);
    DestroyPage();
    m_state = kState_CoinsMenuEnter;
}

void CSceneStore::OnBuyBoosterButtonCallback() {
    PlayCommonSound(kCommonSound_GenericButton);
    DestroyPage();
    m_state = kState_BoosterMenuEnter;
}

void CSceneStore::ExitButtonCallback() {
    if (m_state == kState_ExitStoreWait)
        return;
    PlayCommonSound(kCommonSound_GenericButton);
    m_state = kState_ExitStoreEnter;
}

void CSceneStore::ButtonCallback(engine::MenuItem* sender) {
    // Row buttons are tagged from 1, so tag 3 selects row 2.
    m_selectedRow = sender->tag() - 1;
    m_selectSound.Play();
}

void CSceneStore::BuyButtonCallback() {
    PlayCommonSound(kCommonSound_GenericButton);
    // Stops further presses while the purchase is pending; OnStateBuyProductWait turns the menus
    // on again when the result is in.
    EnableMenu(false);
    // Trying to buy coins from either coin section withdraws the last-chance offer, even if the
    // purchase is then cancelled. Wands leave it standing.
    if (m_section != &kWandsSection)
        s_bLastChanceSaleAvailable = false;
    m_buyDelay = kBuyDelay;
    m_state = kState_BuyProductEnter;
}

void CSceneStore::BackButtonCallback() {
    PlayCommonSound(kCommonSound_GenericButton);
    DestroyPage();
    // The offer appears only on the way back from the regular coins section, and only when more
    // than 4 seconds have passed since it was last shown.
    const bool offerDue =
        m_section == &kCoinsSection && s_bLastChanceSaleAvailable &&
        CJovServerTime::getInstance()->getDiffTime(g_dwShowLastChanceSaleTimer) > kLastChanceRestSeconds;
    // Restarts the rest period at the moment the offer is shown, whether or not it is accepted.
    if (offerDue)
        g_dwShowLastChanceSaleTimer = GetTimeInSeconds();
    m_state = offerDue ? kState_LastChanceEnter : kState_MainMenuEnter;
}

void CSceneStore::LastChanceButtonCallback() {
    DestroyPage();
    // Built directly, because the state must go to buying and not to the menu. It gives the player
    // a page to return to, and stays disabled until the purchase ends.
    CreateMainMenu();
    EnableMenu(false);
    // BuySelectedItem works from a section and a row, so the offer is expressed as the first row
    // of the special sale.
    m_section = &kSpecialSaleSection;
    m_selectedRow = 0;
    s_bLastChanceSaleAvailable = false;
    LogEvent("Purchase", "Item", "Last_Chance");
    // No delay is set here, unlike in BuyButtonCallback, so the purchase goes out on the next
    // update.
    m_state = kState_BuyProductEnter;
}

void CSceneStore::CloseLastChancePopupCallback() {
    PlayCommonSound(kCommonSound_GenericButton);
    DestroyPage();
    m_state = kState_MainMenuEnter;
}

void CSceneStore::MsgBoxOkayButtonCallback() {
    if (m_sectionShown)
        EnableMenu(true);
    // Leads on to whatever state was stored when the box was requested.
    m_state = m_returnState;
}
