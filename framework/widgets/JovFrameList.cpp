/*
 * Reads a sheet on the first request for its file and keeps its frame names in sorted order.
 */
#include "framework/widgets/JovFrameList.h"

#include "platform/engine/Sheet.h"

#include <algorithm>

namespace {
CJovFrameList* s_manager = nullptr;
}

CJovFrameList* CJovFrameList::GetManager() {
    if (!s_manager)
        s_manager = new CJovFrameList;
    return s_manager;
}

CJovFrameList::~CJovFrameList() {
    // Lets the next GetManager build a new cache.
    s_manager = nullptr;
}

SJovFrameList* CJovFrameList::GetFrameList(const char* file) {
    if (const auto known = std::ranges::find(m_lists, file, &SJovFrameList::file); known != m_lists.end())
        return &*known;

    const engine::Sheet* sheet = m_lists.size() < kMaxLists ? engine::Sheet::load(file) : nullptr;
    // A failure is not stored, so a later request tries again.
    if (!sheet)
        return nullptr;
    // Growing a deque at its end leaves earlier elements in place, so pointers already handed out
    // stay valid.
    SJovFrameList& list = m_lists.emplace_back(SJovFrameList{.file = file});
    for (const engine::SpriteFrame* frame : sheet->frames())
        list.frameNames.push_back(frame->name);
    std::ranges::sort(list.frameNames);
    return &list;
}
