// Inside the kit: the output device, and the lists of mixers and sounds.
#pragma once

#include "platform/audio/CkAudio.h"
#include "platform/audio/CkCustomFile.h"
#include "platform/audio/CkMixer.h"

#include <AL/alc.h>

#include <list>
#include <memory>
#include <vector>

class CkSound;

namespace audio {

class Kit {
public:
    static Kit& get();

    void start(CkOutput output);
    void shutDown();
    bool isRunning() const { return m_running; }
    // False also while the kit runs without a device; sounds played then get silent voices.
    bool isAudible() const { return m_context != nullptr; }

    void update(float seconds);
    void render(std::span<int16_t> samples);
    void setSuspended(bool suspended);
    bool isSuspended() const { return m_suspended; }

    CkMixer* master() { return &m_master; }
    CkMixer* addMixer(const char* name, CkMixer* parent);
    void addSound(CkSound* sound) { m_sounds.push_back(sound); }
    void removeSound(CkSound* sound) { std::erase(m_sounds, sound); }
    // Passes a change of volume or of suspension on to every playing sound.
    void refreshVoices();

    void setFileHandler(CkCustomFileHandler handler, void* userData);
    std::unique_ptr<CkCustomFile> openFile(const char* path) const;

private:
    void openDevice();
    void closeDevice();

    bool m_running = false;
    bool m_suspended = false;
    // Falls back to silent when no device can be opened, so it may differ from what start was
    // given.
    CkOutput m_output = CkOutput::kSilent;
    ALCdevice* m_device = nullptr;
    ALCcontext* m_context = nullptr;

    CkMixer m_master{"Master", nullptr};
    // A list, because addMixer hands out pointers to its elements, and these must stay put as more
    // are added. They hold until shutDown clears it.
    std::list<CkMixer> m_mixers;
    // Not owned. Each sound adds itself when built and removes itself when destroyed.
    std::vector<CkSound*> m_sounds;

    CkCustomFileHandler m_fileHandler = nullptr;
    void* m_fileHandlerData = nullptr;
};

} // namespace audio
