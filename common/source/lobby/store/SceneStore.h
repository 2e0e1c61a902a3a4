// The store of coin and wand packs. It sells but never credits: the purchase handler does that, even after the
// player has left.
#pragma once

#include "framework/audio/SoundHandle.h"
#include "lobby/MessageBox.h"
#include "lobby/store/StoreSections.h"
#include "shell/SceneGeneric.h"

// Pages are built inside m_page, and the two menu pointers refer to menus it has adopted, so they
// must not be used after DestroyPage. The scene is driven by m_state alone: callbacks set it and
// update acts on it.
class CSceneStore : public CSceneGeneric {
public:
    static engine::Scene* scene();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void backKeyPressed() override;
    int ScreenId() const override { return kScene_Store; }

private:
    // A state ending in Enter does its work and moves on, usually to a partner that waits:
    // kState_CoinsMenuEnter builds the list and kState_CoinsMenu rests until a button is pressed.
    // A new state that must act needs a case in update, as the default does nothing.
    enum eState {
        kState_None = 0,
        kState_IdleEnter = 1,
        kState_Idle = 2,
        kState_StartIAPServerEnter = 3,
        kState_StartIAPServerWait = 4,
        kState_StartIAPServerExit = 5,
        kState_InitEnter = 6,
        kState_InitWait = 7,
        kState_MainMenuEnter = 8,
        kState_MainMenu = 9,
        kState_CoinsMenuEnter = 10,
        kState_CoinsMenu = 11,
        kState_BoosterMenuEnter = 12,
        kState_BoosterMenu = 13,
        kState_BuyProductEnter = 14,
        kState_BuyProductWait = 15,
        kState_BuyProductCompleted = 16,
        kState_BuyProductExit = 17,
        kState_DisplayStoreUnavailableError = 18,
        kState_DisplayRestrictedError = 19,
        kState_DisplayCommError = 20,
        kState_DisplayMessageWait = 21,
        kState_ExitStoreEnter = 22,
        kState_ExitStoreWait = 23,
        kState_CheckOnlineStatusEnter = 24,
        kState_CheckOnlineStatusWait = 25,
        kState_CheckOnlineStatusExit = 26,
        kState_CheckInternetStatus = 27,
        kState_SpecialSaleCoinsMenuEnter = 28,
        kState_SpecialSaleCoinsMenu = 29,
        kState_LastChanceEnter = 34,
        kState_LastChance = 35,
    };

    // The way in.
    void OnStateCheckInternetStatus();
    void OnStateCheckOnlineStatusEnter();
    void OnStateCheckOnlineStatusWait();
    void OnStateCheckOnlineStatusExit();
    void OnStateStartIAPServerEnter();
    void OnStateStartIAPServerWait();
    void OnStateStartIAPServerExit();
    void OnStateInitEnter();
    void OnStateInitWait();
    // Measures from m_waitStart, so the state that begins a wait must set that first.
    bool HasWaitedOver(std::uint64_t seconds) const;

    // Browsing.
    void OnStateIdleEnter();
    void OnStateMainMenuEnter();
    void OnStateCoinsMenuEnter();
    void OnStateBoosterMenuEnter();
    void OnStateSpecialSaleCoinsMenuEnter();
    void OnStateLastChanceEnter();

    // Buying, and what comes of it.
    void OnStateBuyProductEnter(float dt);
    void OnStateBuyProductWait();
    void OnStateBuyProductCompleted();
    void OnStateBuyProductExit();
    void OnStateDisplayStoreUnavailableError();
    void OnStateDisplayRestrictedError();
    void OnStateDisplayCommError();
    void OnStateExitStoreEnter();
    void BuySelectedItem(int row);
    void ReportCommError(eState returnState);
    void CreateMessageBox(const char* title, const char* text, eState returnState);

    void OnBuyCoinsButtonCallback();
    void OnBuyBoosterButtonCallback();
    void ExitButtonCallback();
    void ButtonCallback(engine::MenuItem* sender);
    void BuyButtonCallback();
    void BackButtonCallback();
    void LastChanceButtonCallback();
    void CloseLastChancePopupCallback();
    void MsgBoxOkayButtonCallback();

    // One page shows at a time: the main menu, a section or the last-chance offer.
    bool OpenPage(int titleY);
    void DestroyPage();
    void CreateMainMenu();
    void CreateSection(const SStoreSection& section);
    // Returns false when the row could not be built, and CreateSection then adds no more rows or
    // buttons.
    bool AddRow(const SStoreSection& section, int row);
    // Adds nothing while there is no sale.
    void LoadSaleStarBurst(int x, int y, int z, int tag, float scaleX, float scaleY);
    void CreateLastChancelPopup();
    void EnableMenu(bool enabled);

    // Until the player first tries to buy coins in this run.
    static inline bool s_bLastChanceSaleAvailable = true;

    eState m_state = kState_None;
    eState m_returnState = kState_IdleEnter; // where the message box leads
    // Compared by address to tell sections apart, and still read after its page has closed, so it
    // must point to a section that outlives the page.
    const SStoreSection* m_section = &kCoinsSection;
    // Set by the first section built and cleared only in onEnter, so it stays true back on the
    // main menu.
    bool m_sectionShown = false;
    // Counts from 0 within m_section, with -1 for no choice; the matching button's tag is one
    // higher.
    int m_selectedRow = -1;
    // Taken once, when the product list is ready.
    int m_saleMultiplier = 1;
    // Shared by the waits for the purchase service and for the product list, which never overlap.
    std::uint64_t m_waitStart = 0;
    // Seconds left before the purchase is sent; zero or less sends it on the next update.
    float m_buyDelay = 0;

    CPopup m_page;
    CMessageBox m_messageBox;
    engine::Menu* m_buttonMenu = nullptr;
    // Null on the main menu and on the last-chance offer, which have no rows to select.
    engine::Menu* m_rowMenu = nullptr;
    engine::Label* m_loadingLabel = nullptr;
    CSoundHandle m_selectSound;
};
