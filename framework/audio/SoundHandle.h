// A screen's hold on a sound: created with the handle, destroyed with it. A missing sound is simply silent.
#pragma once

#include "framework/audio/JovSound.h"

#include <memory>
#include <string_view>

class CSoundHandle {
public:
    CSoundHandle() = default;
    // The path is resolved with CJovFile::GetFileWithResPath. A stream plays on the music mixer.
    explicit CSoundHandle(std::string_view path, bool stream = false);

    void Play(bool loop = false) const;
    void Stop() const;
    void SetVolume(float volume) const;
    bool IsPlaying() const { return m_sound && m_sound->IsPlaying(); }

    void Reset() { m_sound.reset(); }
    CJovSound* Get() const { return m_sound.get(); }
    explicit operator bool() const { return m_sound != nullptr; }

private:
    struct SDestroyer {
        void operator()(CJovSound* sound) const;
    };

    std::unique_ptr<CJovSound, SDestroyer> m_sound;
};
