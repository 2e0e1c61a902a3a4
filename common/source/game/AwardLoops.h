// The tunes that accompany a count-up. One plays at a time.
#pragma once

#include "framework/audio/SoundHandle.h"
#include "game/rules/WinTiers.h"

#include <array>

class CAwardLoops {
public:
    CAwardLoops();

    void Play(eAwardLoop loop);
    void Stop();

private:
    // Play indexes m_sounds with an eAwardLoop, and m_sounds follows this list, so the names must
    // keep the order of the enum's values: value 4 plays ui_award_loop_4.ogg.
    static constexpr std::array kFiles = {"ui_award_loop_1a.ogg", "ui_award_loop_1b.ogg",   "ui_award_loop_1c.ogg",
                                          "ui_award_loop_1d.ogg", "ui_award_loop_4.ogg",    "ui_award_loop_5.ogg",
                                          "ui_award_loop_6.ogg",  "ui_award_loop_large.ogg"};

    std::array<CSoundHandle, kFiles.size()> m_sounds;
    eAwardLoop m_nAwardLoop = kAwardLoop_None;
};
