// The mathematics of one slot game: its strips for each return to the player (RTP), its pays, its bonus awards, its
// free-spin rules and its scripted outcomes. A subclass fills it with compiled-in data.
#pragma once

#include "framework/slots/JovPaytable.h"
#include "framework/slots/JovSlotData.h"

#include <array>
#include <memory>
#include <span>

// What follows a spin once the reels have stopped.
enum eJovFeatureType : int {
    kJovFeature_None = 0,
    kJovFeature_Evaluate = 1,
    kJovFeature_WildPick = 2,
};

class CJovMathModel {
public:
    static constexpr int kMaxReelTables = 16;
    static constexpr int kMaxBonusLevels = 2;
    // As the `pick` of GetBonusWin and GetBonusMultiplier: draw by weight.
    static constexpr int kRandomPick = -1;

    CJovMathModel() = default;
    virtual ~CJovMathModel() = default;
    CJovMathModel(const CJovMathModel&) = delete;
    CJovMathModel& operator=(const CJovMathModel&) = delete;

    const char* GetGameCode() const { return m_gameCode.data(); }
    void SetGameCode(const char* code);
    eJovFeatureType GetFeatureType() const { return m_featureType; }
    virtual int GetRandomFeature(int&, int&) { return 0; }
    virtual void SetMinLines(int lines) { m_minLines = lines; }
    virtual void SetMaxLines(int lines) { m_maxLines = lines; }

    // Selects the table of `rtp`, or else that of the default. False, with none selected, when neither exists.
    virtual bool SetRTP(int rtp);
    virtual void SetReelTables(int count, const SJovReelData* const* tables, int defaultRTP);
    int GetRTP() const { return m_reelData ? m_reelData->rtp : 0; }
    // The strips in play.
    const SJovReelData* GetReelData() const { return m_reelData; }
    const SJovReelData* GetReelDataByIndex(int index) const;
    const SJovReelData* GetReelDataByRTP(int rtp) const;

    CJovPaytable* GetPaytable() const { return m_paytable.get(); }
    sPaytableData* GetPaytableData() const { return m_paytable ? m_paytable->GetData() : nullptr; }
    virtual int GetNumSymbols() const;
    virtual int GetNumBaseSymbols() const;
    virtual int GetNumFeatureSymbols() const;
    virtual int GetFeatureSymbol(int feature) const;

    // The multiplier of free spin number `spin`, from 1, in a run of `spinsWon`.
    virtual int GetFreespinMult(int spin, int spinsWon) const;
    virtual void GetMinMaxFreespinMult(int* min, int* max) const;
    // The most free spins that a run may hold.
    int GetFreespinCap() const { return m_freespinCap; }

    // `bonusCount` is the number of symbols that started the bonus; levels count from 1.
    void SetBonusInfo(int bonusCount, int levels, const CJovMathModelInfo* awards,
                      const CJovMathModelInfo* multipliers);
    int GetBonusRoundCount(int bonusCount) const;
    int GetBonusAwardCount(int bonusCount, int level) const;
    // In line bets; 0 when the level is not reached. A `pick` of 0 or more forces that award of the level.
    virtual int GetBonusWin(int bonusCount, int level, int pick);
    virtual int GetBonusMultiplier(int bonusCount, int level, int pick);
    virtual float GetAverageBonusAward(int bonusCount) const;
    virtual float GetAverageBonusMultiplier(int bonusCount) const;

    virtual void SelectDeck(eJovSpecialDeckType) {}
    void SetDeck(int size, CJovDeckEntry* entries);
    int GetDeckSize() const { return static_cast<int>(m_deck.size()); }
    void ResetDeck();
    // The deck's outcomes in order; null without a deck.
    CJovDeckEntry* GetNextDeckEntry();
    // The deck's outcomes in random order, each once before any repeats; null without a deck.
    CJovDeckEntry* GetDeckRandomReelStops();

    // Evaluates one line of symbols against the line pays and bonus runs; true when it pays.
    bool EvaluateSymbols(int reels, const int* symbols, int& count, int& symbol, int& pay) const;
    // Appends the hits and payouts of every combination of stops to "step_test.txt".
    virtual void RunStepTest();

protected:
    std::unique_ptr<CJovPaytable> m_paytable;
    int m_freespinMultiplier = 1;
    int m_freespinCap = 99;
    eJovFeatureType m_featureType = kJovFeature_None;

private:
    using Levels = std::array<CJovMathModelInfo, kMaxBonusLevels>;
    struct SBonus {
        int rounds = 0;
        Levels awards{};
        Levels multipliers{};
    };

    const SBonus& BonusFor(int bonusCount) const;
    CJovDeckEntry* TakeDeckEntry(int index);

    std::array<char, 8> m_gameCode{};
    int m_minLines = 1;
    int m_maxLines = 25;

    int m_defaultRTP = 0;
    int m_reelTableCount = 0;
    std::array<const SJovReelData*, kMaxReelTables> m_reelTables{};
    const SJovReelData* m_reelData = nullptr;

    std::array<SBonus, kJovMaxReels> m_bonuses{};

    std::span<CJovDeckEntry> m_deck;
    int m_deckPosition = 0;
};
