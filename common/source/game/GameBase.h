// The layer that every game screen derives from: the dash, the machine of 95 states, and the windows and side games
// that all games share. A game changes the flow only by overriding handlers and hooks.
//
// The members are defined by topic, in GameBase*.cpp; the nodes belong to the small parts that those files drive.
#pragma once

#include "game/GameState.h"
#include "game/TouchPoint.h"
#include "game/dash/HelpPopup.h"
#include "game/dash/Hud.h"
#include "game/rules/LevelPrize.h"
#include "shell/CountUp.h"
#include "shell/Popup.h"
#include "shell/Screen.h"
#include "state/PlayState.h"

#include <memory>

class CAwardLoops;
class CBonusRound;
class CCoinShower;
class CDoubleUp;
class CJovRadioMenu;
class CSubMenu;
class CWandShow;
class CWinCoins;

class CGameBase : public CScreen {
public:
    CGameBase();
    ~CGameBase() override;

    static engine::Scene* scene();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void touchEnded(const engine::Touch& touch) override;
    void backKeyPressed() override;
    void PayRest() override;

    int ScreenId() const override;
    int State() const override { return m_eState; }

    virtual void ShowSubMenuPopup();
    virtual void HideSubMenuPopup();

    virtual void LoadState() {}
    virtual void SaveState() {}
    virtual bool EvaluateWin(bool /*altPay*/, bool /*final*/) { return false; }
    virtual void EnableButtons();
    virtual void DisableButtons();
    virtual void EnableStopButton();
    virtual void DisableStopButton();
    virtual void HandleTapInReels() {}
    // Follows every change of the line bet.
    virtual void HandleButtonPress() {}

    virtual void DecBetButtonCallback(engine::MenuItem* sender);
    virtual void IncBetButtonCallback(engine::MenuItem* sender);
    virtual void BuyButtonCallback(engine::MenuItem* sender);
    virtual void WandButtonCallback(engine::MenuItem* sender);
    virtual void LinesButtonCallback(engine::MenuItem* sender);
    virtual void MaxBetButtonCallback(engine::MenuItem* /*sender*/) {}
    virtual void PlayButtonCallback(engine::MenuItem* sender);
    virtual void DrawButtonCallback(engine::MenuItem* /*sender*/) {}
    virtual void StopButtonCallback(engine::MenuItem* /*sender*/) {}
    virtual void MenuButtonCallback(engine::MenuItem* sender);
    virtual void CheatButtonCallback(engine::MenuItem* /*sender*/) {}
    virtual void PayTableButtonCallback(engine::MenuItem* sender);
    virtual void SoundOnButtonCallback(engine::MenuItem* sender);
    virtual void SoundOffButtonCallback(engine::MenuItem* sender);
    virtual void LobbyButtonCallback(engine::MenuItem* sender);
    virtual void WandSelectionButtonCallback(engine::MenuItem* sender);
    virtual void WandExitButtonCallback(engine::MenuItem* sender);
    virtual void WandUseButtonCallback(engine::MenuItem* sender);
    virtual void BuyCoinsButtonCallback(engine::MenuItem* sender);
    virtual void BuyCoinsExitButtonCallback(engine::MenuItem* sender);
    virtual void BuyWandsButtonCallback(engine::MenuItem* sender);
    virtual void BonusRoundButtonCallback(engine::MenuItem* sender);
    virtual void BonusRoundStartButtonCallback(engine::MenuItem* sender);
    virtual void BonusRoundStopButtonCallback(engine::MenuItem* sender);
    virtual void UnlockedGameExitButtonCallback(engine::MenuItem* sender);
    virtual void WatchVideoButtonCallback(engine::MenuItem* sender);
    virtual void WatchVideoExitButtonCallback(engine::MenuItem* sender);
    virtual void OkayVideoButtonCallback(engine::MenuItem* sender);
    virtual void AutoSpinButtonCallback(engine::MenuItem* sender);
    virtual void MenuHoldButtonCallback(engine::MenuItem* sender);
    virtual void DoubleUpButtonCallback(engine::MenuItem* sender);
    virtual void DoubleUpGameButtonCallback(engine::MenuItem* sender);
    virtual void FreeSpinSummaryExitButtonCallback(engine::MenuItem* sender);
    virtual void WandSummaryExitButtonCallback(engine::MenuItem* sender);
    virtual void WandSummaryBuyWandsButtonCallback(engine::MenuItem* sender);

    // Each rewrites its label only when the value has changed.
    virtual void UpdateCreditsAvailable();
    virtual void UpdateBonusRoundCreditsAvailable();
    virtual void UpdateLevel();
    virtual void UpdateExperience();
    virtual void UpdateCreditsPerLine();
    virtual void UpdateNumLines();
    virtual void UpdateCreditsBet();
    virtual void UpdateCreditsWon();
    // Gold, unless a colour is given.
    virtual void UpdateStatusMessage(const char* text, const engine::Color* colour = nullptr);
    virtual void UpdateWandMessages();
    virtual void UpdateBigWinMessage();

protected:
    virtual void OnStateGameEnter() {}
    virtual void OnStateGameExit() {}
    virtual void OnStateGameExitWait() {}
    virtual void OnStateCheckStatusEnter();
    virtual void OnStateCheckStatus();
    virtual void OnStateCheckStatusExit();

    virtual void OnStateIdleEnter() {}
    virtual void OnStateIdle() {}
    virtual void OnStateFreePlayIdleEnter() {}
    virtual void OnStateFreePlayIdle() {}
    virtual void OnStatePlaceBetEnter() {}
    virtual void OnStatePlayEnter() {}
    virtual void OnStatePlay() {}
    virtual void OnStateWildPickEnter() {}
    virtual void OnStateWildPick() {}
    virtual void OnStateWildPickIntroEnter() {}
    virtual void OnStateWildPickIntro() {}
    virtual void OnStateEvaluateEnter() {}

    virtual void OnStatePayEnter() {}
    virtual void OnStatePay() {}
    virtual void OnStateCountWinEnter() {}
    virtual void OnStateCountWin() {}
    virtual void OnStateCycleWinsEnter() {}
    virtual void OnStateCycleWins() {}
    virtual void OnStateBonusEnter() {}
    virtual void OnStateBonus() {}
    virtual void OnStateScatterEnter() {}
    virtual void OnStateScatter() {}

    virtual void OnStateNoWinEnter() { m_eState = kState_AddExperienceEnter; }
    virtual void OnStateSymbolSwapInEnter() {}
    virtual void OnStateSymbolSwapIn() {}
    virtual void OnStateSymbolSwapOutEnter() {}
    virtual void OnStateSymbolSwapOut() {}
    virtual void OnStateFeatureExperienceEnter() { m_eState = kState_AddExperienceEnter; }
    virtual void OnStateFeatureExperience() { m_eState = kState_AddExperienceEnter; }
    virtual void OnStateFeatureBonusPieceEnter() { m_eState = kState_AddExperienceEnter; }
    virtual void OnStateFeatureBonusPiece() { m_eState = kState_AddExperienceEnter; }
    virtual void OnStateFeatureFrenzySpinsEnter() { m_eState = kState_AddExperienceEnter; }
    virtual void OnStateFeatureFrenzySpins() { m_eState = kState_AddExperienceEnter; }
    virtual void OnStateFeatureBigWinEnter() { m_eState = kState_AddExperienceEnter; }
    virtual void OnStateFeatureBigWin() { m_eState = kState_AddExperienceEnter; }

    virtual void OnStateAddExperienceEnter() {}
    virtual void OnStateAddExperience() {}

    virtual void OnStateChooseWandEnter();
    virtual void OnStateChooseWand() {}
    virtual void OnStateShowWandChoiceEnter();
    virtual void OnStateShowWandChoice();

    virtual void OnStateBuyCoinsPopupEnter();
    virtual void OnStateBuyCoinsPopup() {}
    virtual void OnStateBuyCoinsPopupExit() { m_eState = kState_WatchVideoPopupEnter; }
    virtual void OnStateWatchVideoPopupEnter();
    virtual void OnStateWatchVideoPopup() {}
    virtual void OnStateWatchVideoPopupExit() { m_eState = kState_IdleEnter; }
    virtual void OnStateWatchVideoEnter();
    virtual void OnStateWatchVideo();
    virtual void OnStateWatchVideoWait() {}
    virtual void OnStateWatchVideoExit();
    virtual void OnStateAwardCoinsEnter() { m_eState = kState_AwardCoins; }
    virtual void OnStateAwardCoins();

    virtual void OnStateLevelUpPopupEnter();
    virtual void OnStateLevelUpPopup() {}
    virtual void OnStateBonusRoundEnter();
    virtual void OnStateBonusRoundWaitStart() {}
    virtual void OnStateBonusRoundWaitStop();
    virtual void OnStateBonusRoundSlowEnter();
    virtual void OnStateBonusRoundSlow();
    virtual void OnStateBonusRoundShowPrizeEnter();
    virtual void OnStateBonusRoundShowPrize();
    virtual void OnStateBonusRoundShowBurstEnter();
    virtual void OnStateBonusRoundShowBurst();
    virtual void OnStateBonusRoundCountWinEnter();
    virtual void OnStateBonusRoundCountWin();
    virtual void OnStateBonusRoundExit();

    virtual void OnStateUnlockedGameEnter();
    virtual void OnStateUnlockedGameWait() {}
    virtual void OnStateUnlockedGameExit();

    virtual void OnStateDoubleUpEnter();
    virtual void OnStateDoubleUpWait() {}
    virtual void OnStateDoubleUpShowCardEnter();
    virtual void OnStateDoubleUpShowCard();
    virtual void OnStateDoubleUpWin();
    virtual void OnStateDoubleUpLose();
    virtual void OnStateDoubleUpDelay();
    virtual void OnStateDoubleUpExit() { m_eState = kState_IdleEnter; }

    virtual void OnStateFreeSpinSummaryEnter();
    virtual void OnStateFreeSpinSummary() {}
    virtual void OnStateWandSummaryEnter();
    virtual void OnStateWandSummary() {}

    virtual void OnStateShowInterstitialEnter() { m_eState = m_eResumeState; }
    virtual void OnStateShowInterstitial() { m_eState = m_eResumeState; }
    virtual void OnStatePaytableEnter();
    virtual void OnStatePaytableDelay();
    virtual void OnStatePaytableWait() {}
    virtual void OnStateErrorMessageEnter() { m_eState = kState_ErrorMessage; }
    virtual void OnStateErrorMessage() { m_eState = kState_IdleEnter; }

    virtual void ClearAnimations() {}
    virtual void ClearPaylines() {}
    virtual void ClearWinCoins();
    virtual bool CreateWand(bool withStars);
    virtual void DestroyWand();
    // Prepares m_countUp, the coins and the sound for counting g_nGameWin.
    virtual void CountWinInit(bool forceWindfall);

    // The end of a touch that neither a side game, the sub-menu nor the wand window has used.
    virtual void HandleTouch(STouchPoint point);
    // Shows or hides the experience help when the touch is on the experience bar.
    void ToggleExperienceHelp(STouchPoint point);

    // Called as the player leaves for the lobby: credits what is won but not yet counted. A game whose win is known
    // before it reaches g_nGameWin adds it there first.
    virtual void SettleWinnings();

    CHud& Hud() { return m_hud; }

    void StartMultiplierTab(bool in);
    void UpdateAllPays();
    void ShowFreeSpinHeader(bool show) { m_hud.ShowFreeSpinHeader(show); }
    void UpdateTimedSale() { m_hud.UpdateTimedSale(); }
    void LoadSaleStarBurst() { m_hud.LoadSaleBadge(); }

    void LaunchWinCoins(bool atRandomAngles);
    void StopAwardLoop();
    void CreateWindfall();
    void DestroyWindfall();
    void CreateRainingCoins();
    void DestroyRainingCoins();
    bool CreateCoinExplosion() { return false; }
    void DestroyCoinExplosion() {}

    void ShowHelpPopup(eHelpPopup popup) { m_helpPopup.Show(*this, popup); }
    void HideHelpPopup() { m_helpPopup.Hide(); }
    bool CreateFreeSpinIntro();
    void DestroyFreeSpinIntro() { m_popup.Close(); }
    bool CreateWandPopup();
    void DestroyWandPopup();

    eGameState m_eState = kState_None;
    eGameState m_eResumeState = kState_None;
    eGameScene m_eBonusScene = kScene_None;
    eGameScene m_eHelpScene = kScene_None;
    eIdleFeature m_nIdleFeature = kIdleFeature_None;
    int m_nMaxLines = 0;

    // Set by the game's constructor. A button is named by its word: "spin" stands for "buttons/ui_btn_spin_up.png"
    // and its "_down" and "_disabled" fellows. Null means that the game has no such button.
    const char* m_pszDashArt = "ui_dash_bottom_slot.png";
    const char* m_pszLinesArt = nullptr;
    const char* m_pszBetDownArt = nullptr;
    const char* m_pszBetUpArt = nullptr;
    const char* m_pszSpinArt = nullptr;
    const char* m_pszSpinAnim = nullptr; // a sheet description
    const char* m_pszDrawArt = nullptr;
    const char* m_pszStopArt = nullptr;
    bool m_bAutoSpinAllowed = true;

    bool m_bSubMenuShown = false;
    bool m_bButtonsEnabled = false;
    bool m_bBonusWon = false; // on this play
    bool m_bSkipCountUp = false;
    bool m_bFreeSpinSummaryDue = false;
    bool m_bWandSummaryDue = false;
    int m_nIntroFreeSpins = 0;
    eBoosterType m_nWandChoice = kBooster_None;
    eBoosterType m_eSummaryWandType = kBooster_None;

    CCountUp m_countUp;

    float m_fFrameTime = 0;
    float m_fCountTimer = 0; // advanced by the handlers that use it
    // These three run by themselves; handlers only reset them.
    float m_fStateTimer = 0;
    float m_fTimer2 = 0;
    float m_fTimer3 = 0;

private:
    using Callback = void (CGameBase::*)(engine::MenuItem*);

    // A button's callback for one of ours, which a game may have overridden.
    engine::MenuItem::Callback Bind(Callback callback);

    void DispatchState();
    bool CreateHud();
    void UpdateMultiplierTab();
    void SetLineBetStep(int denomIndex);
    void SetMuted(bool muted);
    void LeaveForLobby();
    void TakeBackAdvance();
    // Hands back to the step that follows a play's experience.
    void ResumeAfterPresentation();

    // Opens m_popup with the large window that most presentations use.
    CJovSprite* OpenLargeWindow(const char* art);
    // Answers whether all of m_popup could be built; if not, it is taken away.
    bool KeepPopupIfComplete();

    void AddWandChoices(engine::Node& window);
    void AddWandAdvice(engine::Node& window);
    void ChooseWandRow(STouchPoint point);
    bool CreateWandSummary();
    void DestroyWandSummary() { m_popup.Close(); }
    bool CreateFreePlaySummary();
    void DestroyFreePlaySummary() { m_popup.Close(); }
    bool CreateUnlockedGamePopup();
    void DestroyUnlockedGamePopup();

    bool CreateBuyCoinsPopup();
    void DestroyBuyCoinsPopup() { m_popup.Close(); }
    bool CreateWatchVideoForCoinsPopup();
    void DestroyWatchVideoForCoinsPopup() { m_popup.Close(); }
    bool CreateWatchVideoBackground();
    void DestroyWatchVideoBackground();

    void ShowVideoResult(const char* text);

    bool CreateLevelUpPopup();
    void DestroyLevelUpPopup();
    bool CreateBonusRound();
    void DestroyBonusRound();
    void DrawLevelPrize();
    void PayPrizeWand();
    void GrantUnlock();
    void SettleLevelUp();

    bool CreateDoubleUp();
    void DestroyDoubleUp();
    void UpdateDoubleUpWinTotal();
    void SettleDoubleUp();
    void StartDoubleUpButtonBounce() {}
    void StopDoubleUpButtonBounce() {}

    CHud m_hud;
    CHelpPopup m_helpPopup;
    std::unique_ptr<CWinCoins> m_winCoins;
    std::unique_ptr<CAwardLoops> m_awardLoops;

    // Each of these exists only while it is on the screen.
    std::unique_ptr<CSubMenu> m_subMenu;
    std::unique_ptr<CWandShow> m_wandShow;
    std::unique_ptr<CCoinShower> m_windfall;
    std::unique_ptr<CCoinShower> m_rain;
    std::unique_ptr<CDoubleUp> m_doubleUp;
    std::unique_ptr<CBonusRound> m_bonusRound;

    // One window is open at a time; the pointers are into the two that change while they show.
    CPopup m_popup;
    CJovRadioMenu* m_wandRows = nullptr;
    engine::Label* m_videoMessage = nullptr;

    // What the level-up round has yet to hand over.
    std::uint64_t m_unpaidPrize = 0;
    bool m_prizeWandUnpaid = false;
    SLevelPrize m_levelPrize;

    std::int64_t m_advance = 0; // in the balance only while the app is in the background
    float m_fStatusTimer = 0;
};
