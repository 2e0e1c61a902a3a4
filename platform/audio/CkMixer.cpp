/*
 * Lets the kit create the mixers and tells it when a volume changes.
 */
#include "platform/audio/CkMixer.h"

#include "platform/audio/Kit.h"

#include <algorithm>

CkMixer* CkMixer::getMaster() {
    return audio::Kit::get().master();
}

CkMixer* CkMixer::newMixer(const char* name, CkMixer* parent) {
    return audio::Kit::get().addMixer(name, parent);
}

void CkMixer::setVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    // Mixers below this one are affected too, through getMixedVolume.
    audio::Kit::get().refreshVoices();
}
