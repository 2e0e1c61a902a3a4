// The owner of all sounds, which it shares by name, and of the mixers that follow the player's options.
// As the director's notification node it is visited every frame, and that drives the audio kit.
#pragma once

#include "framework/audio/JovSound.h"
#include "platform/engine/Node.h"

#include <array>
#include <vector>

class CkMixer;

enum eMixerType { kMixer_Master = 0, kMixer_Music = 1, kMixer_Sfx = 2, kMixer_Count };

class CJovSoundManager : public engine::Node {
public:
    static constexpr size_t kMaxListedSounds = 256;

    static CJovSoundManager* SharedSoundManager();

    // Leaves the master mixer at volume 0.
    bool Init();
    void Shutdown();
    void visit(engine::Renderer& renderer) override;

    // Every Create wants its Destroy; CSoundHandle pairs them. Null when the sound cannot be made.
    CJovSound* Create(const char* name, bool stream);
    void Destroy(CJovSound* sound);
    void Destroy(const char* name) { Destroy(Find(name)); }

    CJovSound* Find(const char* name) const;
    int FindIndex(const char* name) const;

    // A name that is not listed does nothing.
    void Play(const char* name, bool loop);
    void Stop(const char* name);
    void StopAll();

    void SetMixerVolume(eMixerType mixer, float volume);
    float GetMixerVolume(eMixerType mixer) const { return m_volumes[mixer]; }
    CkMixer* GetMixer(eMixerType mixer) const { return m_mixers[mixer]; }

    // All output, as the app goes to the background and returns.
    void Pause();
    void Resume();

private:
    CJovSoundManager() = default;

    bool m_initialised = false;
    std::array<CkMixer*, kMixer_Count> m_mixers{};
    std::array<float, kMixer_Count> m_volumes{};
    std::vector<CJovSound*> m_sounds;
};
