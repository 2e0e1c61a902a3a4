// A slot model made from one constant description.
#pragma once

#include "framework/slots/JovMathModel.h"
#include "math/ModelNotation.h"

#include <span>
#include <vector>

// What a bonus started by `symbols` symbols pays.
struct SBonusTable {
    int symbols = 0;
    SBonusLevel first;
    SBonusLevel second; // Absent while its chance is 0.
    SBonusLevel multiplier;
};

// The stops of the scripted outcomes. They land the same symbols on the 92 and the 94 percent strips.
struct SDecks {
    std::span<const JovPerReel> firstFiveOfAKind;
    std::span<const JovPerReel> freeSpinWins;
    std::span<const JovPerReel> alwaysWins; // Offered at 94 percent only.
    bool offeredAt92 = true;
};

struct SMathModelDescription {
    const char* code;
    const sPaytableData& paytable;
    std::span<const SJovReelData> reelTables;
    std::span<const SBonusTable> bonuses;
    SDecks decks;
    int freespinMultiplier = 1;
    int freespinCap = 99;
    eJovFeatureType featureType = kJovFeature_None;
};

class CDescribedMathModel : public CJovMathModel {
public:
    void SelectDeck(eJovSpecialDeckType type) override;

protected:
    // The tables that `description` points at must outlive the model.
    explicit CDescribedMathModel(const SMathModelDescription& description);

private:
    struct SDeck {
        eJovSpecialDeckType type;
        int rtp;
        std::vector<CJovDeckEntry> entries;
    };

    void AddBonus(const SBonusTable& bonus);
    void AddDeck(eJovSpecialDeckType type, int rtp, std::span<const JovPerReel> outcomes);

    sPaytableData m_paytableData; // A copy, as play counts hits in it and the wild pick rewrites its exceptions.
    std::vector<SDeck> m_decks;
};
