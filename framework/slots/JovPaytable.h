// A model's pay rules, and what they say about a symbol.
#pragma once

#include "framework/slots/JovSlotData.h"

#include <span>

class CJovPaytable {
public:
    // Owned data, and each of its symbol names, must come from malloc.
    explicit CJovPaytable(sPaytableData* data = nullptr, bool ownsData = false) : m_ownsData(ownsData), m_data(data) {}
    virtual ~CJovPaytable();
    CJovPaytable(const CJovPaytable&) = delete;
    CJovPaytable& operator=(const CJovPaytable&) = delete;

    sPaytableData* GetData() { return m_data; }
    const sPaytableData* GetData() const { return m_data; }

    bool IsSymbolWild(int symbol) const;
    bool IsSymbolAnyBar(int symbol) const;
    // Whether a wild may stand for `symbol`.
    bool IsWildValid(int symbol) const;
    // Replaces the list of symbols that a wild may not stand for.
    void SetWildExceptions(std::span<const int> symbols);

    // 0 when no symbol has that name.
    int SymbolNameToNumber(const char* name) const;
    // "Null" for a symbol without a name.
    const char* GetSymbolName(int symbol) const;

    void HitsFunc() {}
    void InformationFunc() {}

private:
    bool m_ownsData;
    sPaytableData* m_data;
};
