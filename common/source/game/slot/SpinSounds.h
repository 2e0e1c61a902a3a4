// The tunes that accompany the spinning reels, one after another.
#pragma once

#include "framework/audio/SoundHandle.h"

#include <span>
#include <string>
#include <vector>

class CSpinSounds {
public:
    // Shared files lie in the app's "reels" folder, the others among the machine's sounds.
    void SetFiles(std::span<const std::string> names, bool shared);
    void Create();
    void Destroy();

    void PlayNext();
    void Stop();

private:
    std::vector<std::string> m_paths;
    std::vector<CSoundHandle> m_sounds;
    std::size_t m_next = 0;
    const CSoundHandle* m_playing = nullptr;
};
