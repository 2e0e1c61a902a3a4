/*
 * Plays a list of tunes in rotation, one for each PlayNext. SetFiles only notes the paths, so
 * Create must follow before there is anything to play.
 */
#include "game/slot/SpinSounds.h"

#include "state/AssetPaths.h"

#include <utility>

void CSpinSounds::SetFiles(std::span<const std::string> names, bool shared) {
    m_paths.clear();
    for (const std::string& name : names)
        m_paths.push_back(shared ? AppSound("reels/" + name) : GameSound(name));
}

void CSpinSounds::Create() {
    Destroy();
    for (const std::string& path : m_paths)
        m_sounds.emplace_back(path);
}

void CSpinSounds::Destroy() {
    // Points into m_sounds, so it is dropped before the clear.
    m_playing = nullptr;
    m_next = 0;
    m_sounds.clear();
}

void CSpinSounds::PlayNext() {
    if (m_sounds.empty())
        return;
    m_playing = &m_sounds[m_next];
    m_playing->Play();
    // Three tunes play as 0, 1, 2, 0.
    m_next = (m_next + 1) % m_sounds.size();
}

void CSpinSounds::Stop() {
    if (m_playing)
        std::exchange(m_playing, nullptr)->Stop();
}
