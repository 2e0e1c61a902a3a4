/*
 * Keeps one counted CJovSound per listed name and runs the audio kit from Init to Shutdown. Create
 * finds or makes a sound and adds a reference; Destroy drops one and deletes the sound with the
 * last. Between Init and Shutdown the director's visits reach visit, which updates the kit.
 */
#include "framework/audio/JovSoundManager.h"

#include "platform/audio/CkAudio.h"
#include "platform/audio/CkMixer.h"
#include "platform/engine/Director.h"
#include "platform/engine/Files.h"

#include <algorithm>

// Never released: screens that die with the process still hand their sounds back.
CJovSoundManager* CJovSoundManager::SharedSoundManager() {
    // The RefPtr itself is on the heap and is not deleted, so no static destructor frees the
    // manager at exit.
    static const auto* const manager = new engine::RefPtr<CJovSoundManager>(new CJovSoundManager);
    return *manager;
}

bool CJovSoundManager::Init() {
    if (m_initialised)
        return true;
    CkInit(CkConfig{});
    // The order must match eMixerType, whose values index this array.
    m_mixers = {CkMixer::getMaster(), CkMixer::newMixer("Music"), CkMixer::newMixer("Sfx")};
    SetMixerVolume(kMixer_Master, 0);
    engine::Director::shared().setNotificationNode(this);
    m_initialised = true;
    return true;
}

void CJovSoundManager::Shutdown() {
    if (!m_initialised)
        return;
    // Detached first, so that no visit updates the kit while it is being shut down.
    engine::Director::shared().setNotificationNode(nullptr);
    StopAll();
    CkShutdown();
    m_mixers = {};
    m_initialised = false;
}

void CJovSoundManager::visit(engine::Renderer&) {
    if (m_initialised)
        CkUpdate(static_cast<float>(engine::Director::shared().frameInterval()));
}

// A listed name answers the existing sound, whatever `stream` says this time.
CJovSound* CJovSoundManager::Create(const char* name, bool stream) {
    if (!name)
        return nullptr;
    CJovSound* sound = Find(name);
    if (!sound) {
        sound = CJovSound::Create(name, stream);
        if (!sound) {
            if (m_initialised)
                engine::files::reportMissing(name);
            return nullptr;
        }
        // Past 256 sounds a new one still plays through its pointer, but Find and StopAll do not
        // see it, and another Create of that name makes a second sound.
        if (m_sounds.size() < kMaxListedSounds)
            m_sounds.push_back(sound);
    }
    ++sound->m_refCount;
    return sound;
}

void CJovSoundManager::Destroy(CJovSound* sound) {
    if (!sound || --sound->m_refCount > 0)
        return;
    // Erases nothing when the sound was never listed.
    std::erase(m_sounds, sound);
    delete sound;
}

CJovSound* CJovSoundManager::Find(const char* name) const {
    const int index = FindIndex(name);
    return index < 0 ? nullptr : m_sounds[index];
}

int CJovSoundManager::FindIndex(const char* name) const {
    const auto found = name ? std::ranges::find(m_sounds, name, &CJovSound::GetName) : m_sounds.end();
    return found == m_sounds.end() ? -1 : static_cast<int>(found - m_sounds.begin());
}

void CJovSoundManager::Play(const char* name, bool loop) {
    if (CJovSound* sound = Find(name))
        sound->Play(loop);
}

void CJovSoundManager::Stop(const char* name) {
    if (CJovSound* sound = Find(name))
        sound->Stop();
}

void CJovSoundManager::StopAll() {
    for (CJovSound* sound : m_sounds)
        sound->Stop();
}

// The volume is remembered even without a mixer, so GetMixerVolume answers the last value set.
void CJovSoundManager::SetMixerVolume(eMixerType mixer, float volume) {
    m_volumes[mixer] = volume;
    if (m_mixers[mixer])
        m_mixers[mixer]->setVolume(volume);
}

void CJovSoundManager::Pause() {
    CkSuspend();
}

void CJovSoundManager::Resume() {
    CkResume();
}
