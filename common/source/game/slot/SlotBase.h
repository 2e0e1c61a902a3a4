// The reel-slot game that every slot machine plays: the spin, its evaluation, the showing and paying of its wins, the
// idle features and the wild-reel pick. A machine loads its symbols and makes its reels, and then calls init.
//
// The members are defined by topic, in SlotBase*.cpp; the nodes belong to the parts in slot/.
#pragma once

#include "game/WagerGame.h"
#include "game/slot/FiveOfAKindBanner.h"
#include "game/slot/IdleFeatures.h"
#include "game/slot/PaylineDisplay.h"
#include "game/slot/ProgressiveTab.h"
#include "game/slot/SpinSounds.h"
#include "game/slot/SymbolSwap.h"
#include "game/slot/SymbolTable.h"
#include "game/slot/WildReel.h"
#include "game/slot/WinAnimator.h"

class CSlotBase : public CWagerGame {
public:
    CSlotBase();

    // Null, as a bare slot game has no reels.
    static engine::Scene* scene();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // The reels' stops, across a visit to another screen.
    void SaveState() override;
    void LoadState() override;

    bool EvaluateWin(bool inFreeSpin, bool final) override;
    // Leaves for the bonus game that so many bonus symbols win.
    void StartBonus(int symbols);

    void DisableButtons() override;
    void LinesButtonCallback(engine::MenuItem* sender) override;
    void MaxBetButtonCallback(engine::MenuItem* sender) override;
    void StopButtonCallback(engine::MenuItem* sender) override;

protected:
    // False when a symbol's art is missing.
    bool LoadSymbols(std::span<const sSymbolInfo> symbols);
    void SetSpinSoundFiles(std::span<const std::string> spinNames, std::span<const std::string> freeSpinNames,
                           bool spinShared, bool freeSpinShared);
    virtual void OnStateExitGameWait() {}
    // Follows the player's choice, as its intro starts.
    virtual void WildPickSelected(int /*choice*/) {}

    void OnStateFreePlayIdleEnter() override;
    void OnStateFreePlayIdle() override;
    void OnStatePlayEnter() override;
    void OnStatePlay() override;
    void OnStateWildPickEnter() override;
    void OnStateWildPickIntroEnter() override;
    void OnStateWildPickIntro() override;
    void OnStateEvaluateEnter() override;

    void OnStatePayEnter() override;
    void OnStatePay() override;
    void OnStateScatterEnter() override;
    void OnStateScatter() override;
    void OnStateCountWinEnter() override;
    void OnStateCycleWinsEnter() override;
    void OnStateCycleWins() override;

    void OnStateNoWinEnter() override;
    void OnStateSymbolSwapInEnter() override;
    void OnStateSymbolSwapIn() override;
    void OnStateSymbolSwapOutEnter() override;
    void OnStateSymbolSwapOut() override;
    void OnStateFeatureExperienceEnter() override;
    void OnStateFeatureExperience() override;
    void OnStateFeatureBigWinEnter() override;
    void OnStateFeatureBigWin() override;

    void OnStateChooseWandEnter() override;
    void OnStateFreeSpinSummaryEnter() override;
    void OnStateWandSummaryEnter() override;

    void ClearAnimations() override { m_winAnimator.Clear(); }
    void ClearPaylines() override { m_paylines.HideAll(); }
    void HandleTouch(STouchPoint point) override;
    void OnBetPlaced() override { m_progressiveTab.UpdateProgressiveText(); }
    void OnWinCounted() override;
    std::uint64_t DrawUnplayedBonus() override;
    void SettleWinnings() override;

    CSymbolTable m_symbols;
    CWildReel m_wildReel;
    CJovReels* m_reels = nullptr;
    float m_fMinWinAnimationTime = 3;

private:
    static constexpr int kNoRecord = -1;

    bool AddReelLabels();
    void ShowIdleSpinButton();

    void StartReels(const JovPerReel& stops);
    void ReverseEveryOtherReel();
    void ReplaceLosingOutcome();
    void StartReelsFromDeck();
    void TapToSpin();
    void PickWild(STouchPoint point);
    void AwardFreeSpins();

    std::span<sLineWinInfo> LineWins() const;
    void TotalUpWin();
    bool HasRecordAt(int record) const;
    void ShowRecord(int record);
    void Blink();
    void EndLineWins();
    void AnnounceBonus();
    void GoOnToBonusOrCount();
    bool AnimateWin();

    void AwardExperience(std::uint64_t amount);
    void AwardJackpot();

    CPaylineDisplay m_paylines;
    CWinAnimator m_winAnimator;
    CFiveOfAKindBanner m_fiveOfAKind;
    CProgressiveTab m_progressiveTab;
    CSymbolSwap m_symbolSwap;
    CSpinSounds m_spinSounds;
    CSpinSounds m_freeSpinSounds;

    eWildPickChoice m_wildPick = kJovWildPick_None;
    int m_shownRecord = kNoRecord;
    bool m_blinkOn = false;

    CDrySpell m_drySpell;
    SIdleFeature m_feature;
    std::uint64_t m_experienceToAward = 0;
    std::uint64_t m_experienceStep = 0;
    int m_levelBeforeFeature = 0;
};
