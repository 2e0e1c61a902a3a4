// An optional cache of the sorted frame names of sheet descriptions.
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace JovLib {
// Whether sheets take their frame names from CJovFrameList.
inline bool g_bSupportFrameLists = false;
} // namespace JovLib

struct SJovFrameList {
    std::string file;
    std::vector<std::string> frameNames;
};

class CJovFrameList {
public:
    static constexpr size_t kMaxLists = 256;

    static CJovFrameList* GetManager();
    virtual ~CJovFrameList();

    // Builds the list on the first request. Null when the cache is full or the description cannot be read.
    SJovFrameList* GetFrameList(const char* file);
    void RemoveAll() { m_lists.clear(); }

private:
    CJovFrameList() = default;

    std::deque<SJovFrameList> m_lists;
};
