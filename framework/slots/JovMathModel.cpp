/*
 * Holds the figures of one slot game and answers from them: strips chosen by RTP, bonus awards and
 * multipliers drawn by weight, scripted outcomes and the pay of a line. Bonus tables are kept per
 * number of bonus symbols, and both the draws and the averages read them. Reel tables and deck
 * entries are only pointed to, so they must stay alive while the model uses them, and deck draws
 * write their `used` marks into the caller's entries.
 */
#include "framework/slots/JovMathModel.h"

#include "framework/core/JovRandom.h"
#include "framework/slots/JovLineMatch.h"

#include <algorithm>
#include <numeric>
#include <string_view>

namespace {

using Levels = std::span<const CJovMathModelInfo, CJovMathModel::kMaxBonusLevels>;

int TotalWeight(const CJovMathModelInfo& level) {
    return std::accumulate(level.weights, level.weights + level.count, 0);
}

int TotalChance(Levels levels) {
    return levels[0].chance + levels[1].chance;
}

// Subtracts weights until the draw is used up: with weights 5, 3 and 2, a draw of 6 leaves 1, then
// -2, and gives the second value.
int DrawByWeight(const CJovMathModelInfo& level) {
    int rest = JovRandomInt(TotalWeight(level));
    for (int i = 0; i < level.count; ++i) {
        rest -= level.weights[i];
        if (rest < 0)
            return level.values[i];
    }
    return 0;
}

// The second level is reached by chance: with chances of 70 and 30, a draw below 70 gives 0 and
// one from 70 up goes on to the table. The first level needs only a chance above 0.
int DrawValue(Levels levels, int level, int pick) {
    if (level != 1 && level != 2)
        return 0;
    const int firstChance = levels[0].chance;
    const int chances = level == 1 ? firstChance : TotalChance(levels);
    if (chances <= 0)
        return 0;

    // The draw is made even when it decides nothing, so that it always takes the same share of the random sequence.
    const int draw = JovRandomInt(chances);
    const bool reached = level == 1 || draw >= firstChance;
    const CJovMathModelInfo& table = levels[level - 1];
    if (table.count <= 0)
        return 0;
    // A forced pick ignores `reached` and wraps round: pick 7 of 5 awards gives index 2.
    if (pick >= 0)
        return table.values[pick % table.count];
    return reached ? DrawByWeight(table) : 0;
}

double AverageOfLevel(const CJovMathModelInfo& level) {
    const int total = TotalWeight(level);
    return total > 0 ? std::inner_product(level.weights, level.weights + level.count, level.values, 0.0) / total : 0.0;
}

float AverageValue(Levels levels, int rounds) {
    if (rounds == 0)
        return 0.0f;
    const int chances = TotalChance(levels);
    // The second level adds its average scaled by its share of the chances: averages of 10 and 20
    // with chances of 75 and 25 give 10 + 5 = 15.
    const double second = rounds > 1 && chances > 0 ? AverageOfLevel(levels[1]) * levels[1].chance / chances : 0.0;
    return static_cast<float>(AverageOfLevel(levels[0]) + second);
}

} // namespace

void CJovMathModel::SetGameCode(const char* code) {
    // Cleared first, so that a shorter code leaves no tail of the old one and the last byte stays
    // 0. Codes are cut to seven characters.
    m_gameCode = {};
    std::string_view(code).copy(m_gameCode.data(), m_gameCode.size() - 1);
}

bool CJovMathModel::SetRTP(int rtp) {
    m_reelData = GetReelDataByRTP(rtp);
    // A default of 0 means that there is none to fall back on.
    if (!m_reelData && m_defaultRTP != 0)
        m_reelData = GetReelDataByRTP(m_defaultRTP);
    return m_reelData != nullptr;
}

void CJovMathModel::SetReelTables(int count, const SJovReelData* const* tables, int defaultRTP) {
    m_reelTableCount = std::clamp(count, 0, kMaxReelTables);
    std::copy_n(tables, m_reelTableCount, m_reelTables.begin());
    m_defaultRTP = defaultRTP;
    // Must come last, because it searches the tables and the default stored above.
    SetRTP(defaultRTP);
}

const SJovReelData* CJovMathModel::GetReelDataByIndex(int index) const {
    return index >= 0 && index < m_reelTableCount ? m_reelTables[index] : nullptr;
}

const SJovReelData* CJovMathModel::GetReelDataByRTP(int rtp) const {
    for (const SJovReelData* table : std::span(m_reelTables).first(m_reelTableCount)) {
        if (table && table->rtp == rtp)
            return table;
    }
    return nullptr;
}

int CJovMathModel::GetNumSymbols() const {
    const sPaytableData* data = GetPaytableData();
    return data ? data->symbolCount : 0;
}

int CJovMathModel::GetNumBaseSymbols() const {
    return GetNumSymbols() - GetNumFeatureSymbols();
}

int CJovMathModel::GetNumFeatureSymbols() const {
    const sPaytableData* data = GetPaytableData();
    // A 0 marks an unused feature slot, so only the other slots are counted.
    return data ? kJovNumFeatureSymbols - static_cast<int>(std::ranges::count(data->featureSymbols, 0)) : 0;
}

int CJovMathModel::GetFeatureSymbol(int feature) const {
    const sPaytableData* data = GetPaytableData();
    return data && feature >= 0 && feature < kJovNumFeatureSymbols ? data->featureSymbols[feature] : 0;
}

int CJovMathModel::GetFreespinMult(int, int) const {
    return m_freespinMultiplier;
}

void CJovMathModel::GetMinMaxFreespinMult(int* min, int* max) const {
    *min = *max = m_freespinMultiplier;
}

// Gives an empty bonus without rounds for a count outside 1 to kJovMaxReels, so that callers need
// no range test before reading.
const CJovMathModel::SBonus& CJovMathModel::BonusFor(int bonusCount) const {
    static constexpr SBonus kNoBonus{};
    return bonusCount >= 1 && bonusCount <= kJovMaxReels ? m_bonuses[bonusCount - 1] : kNoBonus;
}

void CJovMathModel::SetBonusInfo(int bonusCount, int levels, const CJovMathModelInfo* awards,
                                 const CJovMathModelInfo* multipliers) {
    if (bonusCount < 1 || bonusCount > kJovMaxReels)
        return;
    SBonus& bonus = m_bonuses[bonusCount - 1];
    bonus.rounds = std::clamp(levels, 0, kMaxBonusLevels);
    // A null table leaves the one stored before as it was.
    if (awards)
        std::copy_n(awards, bonus.rounds, bonus.awards.begin());
    if (multipliers)
        std::copy_n(multipliers, bonus.rounds, bonus.multipliers.begin());
}

int CJovMathModel::GetBonusRoundCount(int bonusCount) const {
    return BonusFor(bonusCount).rounds;
}

int CJovMathModel::GetBonusAwardCount(int bonusCount, int level) const {
    return level >= 1 && level <= kMaxBonusLevels ? BonusFor(bonusCount).awards[level - 1].count : 0;
}

int CJovMathModel::GetBonusWin(int bonusCount, int level, int pick) {
    const SBonus& bonus = BonusFor(bonusCount);
    return bonus.rounds > 0 ? DrawValue(bonus.awards, level, pick) : 0;
}

int CJovMathModel::GetBonusMultiplier(int bonusCount, int level, int pick) {
    const SBonus& bonus = BonusFor(bonusCount);
    const int multiplier = bonus.rounds > 0 ? DrawValue(bonus.multipliers, level, pick) : 0;
    // A level that is not reached draws 0, which becomes 1 so that multiplying by it changes
    // nothing.
    return multiplier != 0 ? multiplier : 1;
}

float CJovMathModel::GetAverageBonusAward(int bonusCount) const {
    const SBonus& bonus = BonusFor(bonusCount);
    return AverageValue(bonus.awards, bonus.rounds);
}

float CJovMathModel::GetAverageBonusMultiplier(int bonusCount) const {
    const SBonus& bonus = BonusFor(bonusCount);
    const float average = AverageValue(bonus.multipliers, bonus.rounds);
    return average != 0.0f && TotalChance(bonus.multipliers) != 0 ? average : 1.0f;
}

void CJovMathModel::SetDeck(int size, CJovDeckEntry* entries) {
    m_deck = entries && size > 0 ? std::span(entries, size) : std::span<CJovDeckEntry>();
    m_deckPosition = 0;
}

void CJovMathModel::ResetDeck() {
    m_deckPosition = 0;
    for (CJovDeckEntry& entry : m_deck)
        entry.used = false;
}

// Also moves the position that GetNextDeckEntry reads, even when the entry was drawn at random.
CJovDeckEntry* CJovMathModel::TakeDeckEntry(int index) {
    m_deckPosition = index;
    m_deck[index].used = true;
    return &m_deck[index];
}

CJovDeckEntry* CJovMathModel::GetNextDeckEntry() {
    if (m_deck.empty())
        return nullptr;
    CJovDeckEntry* entry = TakeDeckEntry(m_deckPosition);
    // After the last entry the whole deck is freed for another pass, including the mark on the
    // entry being returned.
    if (++m_deckPosition >= GetDeckSize())
        ResetDeck();
    return entry;
}

// Probes on from a random start and wraps round: with 5 entries and a start of 3 it tries 3, 4, 0,
// 1, 2. When all are used, the marks are cleared and a new pass begins.
CJovDeckEntry* CJovMathModel::GetDeckRandomReelStops() {
    if (m_deck.empty())
        return nullptr;
    const int size = GetDeckSize();
    const int start = JovRandomInt(size);
    for (int probe = 0; probe < size; ++probe) {
        const int index = (start + probe) % size;
        if (!m_deck[index].used)
            return TakeDeckEntry(index);
    }
    ResetDeck();
    return TakeDeckEntry(JovRandomInt(size));
}

// The first matching entry decides, so the order of the entries matters; a match with a pay of 0
// also ends the search and gives false. Entries whose pattern starts with kJovAnyBar are passed
// over.
bool CJovMathModel::EvaluateSymbols(int reels, const int* symbols, int& count, int& symbol, int& pay) const {
    count = symbol = pay = 0;
    if (!GetPaytableData())
        return false;
    for (const sPayEntry& entry : GetPaytableData()->Entries()) {
        if (entry.pattern[0] == kJovAnyBar)
            continue;
        if (const SJovLineMatch match = JovMatchLine(*m_paytable, entry, std::span(symbols, reels))) {
            count = match.count;
            symbol = match.symbol;
            pay = entry.pay;
            break;
        }
    }
    return pay != 0;
}
