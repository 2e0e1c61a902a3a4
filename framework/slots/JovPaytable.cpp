/*
 * Answers questions about symbols from one sPaytableData, and copes with having none. The wild
 * exceptions are written into that data, so everything that shares it sees the change.
 */
#include "framework/slots/JovPaytable.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// A negative symbol matches no slot, even one that holds the same number.
bool FillsASlot(int symbol, const std::array<int, 3>& slots) {
    return symbol >= 0 && (symbol == slots[0] || symbol == slots[1] || symbol == slots[2]);
}

} // namespace

CJovPaytable::~CJovPaytable() {
    if (!m_ownsData || !m_data)
        return;
    // The names go first, since they are reached through the data.
    for (int i = 0; i < m_data->symbolCount; ++i)
        std::free(const_cast<char*>(m_data->symbolNames[i]));
    std::free(m_data);
}

bool CJovPaytable::IsSymbolWild(int symbol) const {
    return m_data && FillsASlot(symbol, m_data->wildSymbols);
}

bool CJovPaytable::IsSymbolAnyBar(int symbol) const {
    return m_data && FillsASlot(symbol, m_data->anyBarSymbols);
}

bool CJovPaytable::IsWildValid(int symbol) const {
    if (!m_data)
        return true;
    for (const int exception : m_data->wildExceptions) {
        // A 0 ends the list, so symbol 0 cannot be an exception.
        if (exception == 0)
            break;
        if (exception == symbol)
            return false;
    }
    return true;
}

void CJovPaytable::SetWildExceptions(std::span<const int> symbols) {
    if (!m_data)
        return;
    // Cleared because IsWildValid reads up to the first 0: writing 7, 8, 9, 10 over 2, 3, 4, 5, 6
    // would otherwise leave the 6 in force.
    m_data->wildExceptions = {};
    m_data->wildExceptionCount = std::min(static_cast<int>(symbols.size()), kJovMaxSymbols);
    std::copy_n(symbols.begin(), m_data->wildExceptionCount, m_data->wildExceptions.begin());
}

int CJovPaytable::SymbolNameToNumber(const char* name) const {
    if (!m_data || !name)
        return 0;
    for (int i = 0; i < m_data->symbolCount; ++i) {
        // Numbers start at 1, which leaves 0 free to mean no match.
        if (m_data->symbolNames[i] && std::strcmp(m_data->symbolNames[i], name) == 0)
            return i + 1;
    }
    return 0;
}

const char* CJovPaytable::GetSymbolName(int symbol) const {
    const bool named = m_data && symbol >= 1 && symbol <= m_data->symbolCount && m_data->symbolNames[symbol - 1];
    return named ? m_data->symbolNames[symbol - 1] : "Null";
}
