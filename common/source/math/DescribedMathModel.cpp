/*
 * Turns a constant SMathModelDescription into a working model. The constructor feeds the base
 * class its paytable, strips and bonuses, then stores a copy of the scripted stops for each return
 * they are offered at. SelectDeck later picks among those copies by the return in force at the
 * call, so the return must be set first.
 */
#include "math/DescribedMathModel.h"

namespace {

constexpr int kDefaultRTP = 94;
constexpr int kLowerRTP = 92;

} // namespace

CDescribedMathModel::CDescribedMathModel(const SMathModelDescription& description)
    : m_paytableData(description.paytable) {
    m_paytable = std::make_unique<CJovPaytable>(&m_paytableData);
    SetGameCode(description.code);
    m_freespinMultiplier = description.freespinMultiplier;
    m_freespinCap = description.freespinCap;
    m_featureType = description.featureType;

    std::vector<const SJovReelData*> tables;
    // By reference, so that each pointer leads into the description and not to a loop copy.
    for (const SJovReelData& table : description.reelTables)
        tables.push_back(&table);
    CJovMathModel::SetReelTables(static_cast<int>(tables.size()), tables.data(), kDefaultRTP);

    for (const SBonusTable& bonus : description.bonuses)
        AddBonus(bonus);

    const SDecks& decks = description.decks;
    AddDeck(kJovDeck_FirstFiveOfAKind, kDefaultRTP, decks.firstFiveOfAKind);
    AddDeck(kJovDeck_FreeSpinWin, kDefaultRTP, decks.freeSpinWins);
    AddDeck(kJovDeck_AlwaysWin, kDefaultRTP, decks.alwaysWins);
    if (decks.offeredAt92) {
        AddDeck(kJovDeck_FirstFiveOfAKind, kLowerRTP, decks.firstFiveOfAKind);
        AddDeck(kJovDeck_FreeSpinWin, kLowerRTP, decks.freeSpinWins);
    }
}

void CDescribedMathModel::AddBonus(const SBonusTable& bonus) {
    // Info() points into the bonus table itself, so `bonus` has to be the description's own table
    // and not a temporary.
    const CJovMathModelInfo awards[kMaxBonusLevels] = {bonus.first.Info(), bonus.second.Info()};
    const CJovMathModelInfo multipliers[kMaxBonusLevels] = {bonus.multiplier.Info()};
    SetBonusInfo(bonus.symbols, bonus.second.chance > 0 ? 2 : 1, awards, multipliers);
}

void CDescribedMathModel::AddDeck(eJovSpecialDeckType type, int rtp, std::span<const JovPerReel> outcomes) {
    m_decks.push_back({.type = type, .rtp = rtp});
    for (const JovPerReel& stops : outcomes)
        m_decks.back().entries.push_back({.stops = stops});
}

void CDescribedMathModel::SelectDeck(eJovSpecialDeckType type) {
    // Clears first, so a type with no deck at this return, such as kJovDeck_AlwaysWin at 92,
    // leaves none selected.
    SetDeck(0, nullptr);
    for (SDeck& deck : m_decks) {
        if (deck.type == type && deck.rtp == GetRTP())
            SetDeck(static_cast<int>(deck.entries.size()), deck.entries.data());
    }
}
