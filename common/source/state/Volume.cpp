/*
 * Turns the whole-number effects volume into a fraction, 50 becoming 0.5, and sets it on both
 * mixers.
 */
#include "state/Volume.h"

#include "framework/audio/JovSoundManager.h"
#include "state/PlayerState.h"

void ApplyVolumeOptions(bool silence) {
    const float volume = g_bMute || silence ? 0 : static_cast<float>(g_nVolumeSfx) / 100;
    for (eMixerType mixer : {kMixer_Sfx, kMixer_Music})
        CJovSoundManager::SharedSoundManager()->SetMixerVolume(mixer, volume);
}
