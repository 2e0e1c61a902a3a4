// One named sound: music streamed from its file, or an effect played from memory. CJovSoundManager owns them all.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CkCustomFile;
class CkSound;

class CJovSound {
public:
    // Null when the file cannot be read or played. Music must lie below a folder named "assets".
    static CJovSound* Create(const char* name, bool stream);

    virtual ~CJovSound();

    // From the beginning, at full volume.
    void Play(bool loop = false);
    void Stop();
    void Pause();
    void Resume();
    void SetVolume(float volume);

    bool IsPlaying() const;
    bool IsFailed() const;
    // In sample frames, and in milliseconds.
    int GetLength() const;
    float GetLengthMs() const;
    int GetPlayPosition() const;
    float GetPlayPositionMs() const;

    const std::string& GetName() const { return m_name; }

private:
    friend class CJovSoundManager;
    friend CkCustomFile* bufferFileHandler(const char* path, void* userData);

    explicit CJovSound(const char* name);

    void OpenMusic();
    void OpenEffect();

    std::string m_name;
    int m_refCount = 0;
    std::vector<uint8_t> m_data;
    std::unique_ptr<CkSound> m_sound; // reads m_data; never null in a sound that Create answered
};

// Gives the audio kit a new file over the data of the CJovSound that `userData` points at.
CkCustomFile* bufferFileHandler(const char* path, void* userData);
