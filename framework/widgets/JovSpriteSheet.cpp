/*
 * Loads frames from a sheet or a single picture and plays them by the clock. The loading paths all
 * end in the addFrames that takes a Frames vector, which stores them and shows the first. play()
 * sets the mode, direction and frame time and schedules update(), which calls Step() when a
 * frame's time has passed. Step() asks TurnAtEnd() what to do when the next frame would fall
 * outside 1 to m_frameCount.
 */
#include "framework/widgets/JovSpriteSheet.h"

#include "framework/core/JovLib.h"
#include "framework/widgets/JovFrameList.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr float kDefaultFrameTime = 1.0f / 30;
constexpr int kFromCurrentOffset = kJovAnim_OnceFromCurrent - kJovAnim_Once;
} // namespace

CJovSpriteSheet* CJovSpriteSheet::create(const char* file, const char* textureFile) {
    JovSetLastError(0, nullptr);
    auto* sheet = engine::make<CJovSpriteSheet>();
    if (!file || !sheet->Load(file, textureFile))
        return FailToLoad(file);
    sheet->CountMemory();
    return sheet;
}

bool CJovSpriteSheet::Load(const char* file, const char* textureFile) {
    if (!std::strstr(file, ".plist")) {
        const CJovSprite* picture = CJovSprite::create(file);
        // The picture serves only to supply its frame; the counted pointer in m_frames holds on to
        // that frame.
        return picture && addFrames(Frames{picture->spriteFrame()});
    }
    const SJovFrameList* list =
        JovLib::g_bSupportFrameLists ? CJovFrameList::GetManager()->GetFrameList(file) : nullptr;
    // A frame list is used only when the caller names no texture of its own; otherwise the sheet's
    // frames are taken by name.
    return list && !textureFile ? addFrames(*list) : addFrames(file, textureFile);
}

bool CJovSpriteSheet::addFrames(const char* file, const char* textureFile) {
    const engine::Sheet* sheet = engine::Sheet::load(file, textureFile ? textureFile : "");
    if (!sheet)
        return false;
    Frames frames = sheet->frames();
    // The order is that of plain strings, so "run_10" comes before "run_2" unless the numbers are
    // padded with zeros.
    std::ranges::sort(frames, [](const auto& a, const auto& b) { return a->name < b->name; });
    return addFrames(std::move(frames));
}

bool CJovSpriteSheet::addFrames(const SJovFrameList& list) {
    const engine::Sheet* sheet = engine::Sheet::load(list.file);
    if (!sheet)
        return false;
    Frames frames;
    // Keeps the list's order. A name missing from the sheet is skipped, and the frames after it
    // move down by one.
    for (const std::string& name : list.frameNames) {
        if (engine::SpriteFrame* frame = sheet->frame(name))
            frames.emplace_back(frame);
    }
    return addFrames(std::move(frames));
}

bool CJovSpriteSheet::addFrames(Frames frames, int startIndex) {
    if (frames.empty())
        return false;
    m_frames = std::move(frames);
    m_frameCount = static_cast<int>(m_frames.size());
    // startIndex counts from 0 and setFrame from 1. The count must be set by now, as setFrame
    // clamps to it.
    setFrame(startIndex + 1);
    return true;
}

bool CJovSpriteSheet::play(eJovSpriteAnimPlay mode, int fps, int repeats) {
    if (m_frames.empty())
        return true;
    // Comes before the new settings because it clears the mode, direction and frame time. A mode
    // out of range, kJovAnim_None included, thus leaves the animation stopped.
    stop();
    m_repeats = repeats;
    m_time = 0;
    if (mode < kJovAnim_Once || mode > kJovAnim_BackwardLoopFromCurrent)
        return false;

    const bool fromCurrent = mode >= kJovAnim_OnceFromCurrent;
    // The offset is 5, so kJovAnim_PingPongFromCurrent, 8, becomes kJovAnim_PingPong, 3, and
    // TurnAtEnd needs to know only the first five modes.
    m_playMode = fromCurrent ? static_cast<eJovSpriteAnimPlay>(mode - kFromCurrentOffset) : mode;
    m_direction = m_playMode >= kJovAnim_BackwardOnce ? -1 : 1;
    if (!fromCurrent)
        setFrame(m_direction > 0 ? 1 : m_frameCount);
    // Zero stands for the default rate and is tested for in update().
    m_frameTime = fps == 0 ? 0 : 1.0f / static_cast<float>(fps);
    scheduleUpdate();
    return true;
}

bool CJovSpriteSheet::stop() {
    unscheduleUpdate();
    m_playMode = kJovAnim_None;
    m_direction = 0;
    m_frameTime = 0;
    return true;
}

void CJovSpriteSheet::setFrame(int frame) {
    if (m_frames.empty())
        return;
    m_currentFrame = std::clamp(frame, 1, m_frameCount);
    setSpriteFrame(m_frames[m_currentFrame - 1]);
}

void CJovSpriteSheet::update(float dt) {
    if (m_direction == 0)
        return;
    m_time += dt;
    const bool byDefault = m_frameTime == 0;
    // Takes at most one step a call and carries the rest over. At 10 fps a dt of 0.25 steps once
    // and leaves 0.15, enough for another step on the next call.
    if (byDefault ? m_time >= kDefaultFrameTime : m_time > m_frameTime) {
        m_time -= byDefault ? kDefaultFrameTime : m_frameTime;
        Step();
    }
}

void CJovSpriteSheet::Step() {
    const int next = m_currentFrame + m_direction;
    setFrame(next >= 1 && next <= m_frameCount ? next : TurnAtEnd());
}

int CJovSpriteSheet::TurnAtEnd() {
    switch (m_playMode) {
    case kJovAnim_Loop:
        // With repeats at 3, the ends of the passes bring it to 2, 1 and 0, and the third stops on
        // the last frame. At 0 or less the countdown is skipped and the loop goes on.
        if (m_repeats <= 0 || --m_repeats > 0)
            return 1;
        break;
    // The end frame is not shown twice: four frames run 1 2 3 4 3 2 1 2. With a single frame this
    // answers 0 or 2, which setFrame clamps back to 1.
    case kJovAnim_PingPong: m_direction = -m_direction; return m_currentFrame + m_direction;
    case kJovAnim_BackwardLoop: return m_frameCount;
    default: break;
    }
    stop();
    return m_currentFrame;
}
