/*
 * Creates a sound handle for each file and remembers in m_nAwardLoop which one is playing.
 */
#include "game/AwardLoops.h"

#include "state/AssetPaths.h"

CAwardLoops::CAwardLoops() {
    for (std::size_t i = 0; i < kFiles.size(); ++i)
        m_sounds[i] = CSoundHandle(AppSound(kFiles[i]));
}

void CAwardLoops::Play(eAwardLoop loop) {
    // Stop needs the old index, so it runs before the assignment.
    Stop();
    m_nAwardLoop = loop;
    m_sounds[loop].Play();
}

void CAwardLoops::Stop() {
    if (m_nAwardLoop != kAwardLoop_None)
        m_sounds[m_nAwardLoop].Stop();
    m_nAwardLoop = kAwardLoop_None;
}
