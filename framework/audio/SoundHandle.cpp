/*
 * Ties one reference in the sound manager to the life of a handle, and skips playback calls when
 * no sound was made.
 */
#include "framework/audio/SoundHandle.h"

#include "framework/audio/JovSoundManager.h"
#include "framework/core/JovFile.h"

// Sounds are listed under the resolved path, so handles that resolve to the same file share one
// sound and its volume.
CSoundHandle::CSoundHandle(std::string_view path, bool stream)
    : m_sound(CJovSoundManager::SharedSoundManager()->Create(CJovFile::GetFileWithResPath(path).c_str(), stream)) {}

void CSoundHandle::Play(bool loop) const {
    if (m_sound)
        m_sound->Play(loop);
}

void CSoundHandle::Stop() const {
    if (m_sound)
        m_sound->Stop();
}

void CSoundHandle::SetVolume(float volume) const {
    if (m_sound)
        m_sound->SetVolume(volume);
}

void CSoundHandle::SDestroyer::operator()(CJovSound* sound) const {
    CJovSoundManager::SharedSoundManager()->Destroy(sound);
}
