// An Ogg Vorbis sound that is decoded as it plays.
#pragma once

#include <memory>

class CkMixer;

namespace audio {
class Kit;
class Voice;
class VorbisStream;
} // namespace audio

class CkSound {
public:
    static constexpr int kLoopForever = -1;

    // Null when the kit is not running, or the file is missing or is not a whole mono or stereo Vorbis stream.
    static std::unique_ptr<CkSound> newStreamSound(const char* path);

    ~CkSound();

    // Null is the master.
    void setMixer(CkMixer* mixer);
    void setVolume(float volume);
    // The number of passes after the first, from the next play on.
    void setLoopCount(int count) { m_loopCount = count; }

    // Starts from the beginning, also when the sound is playing.
    void play();
    void stop();
    void setPaused(bool paused);

    // A paused sound still counts as playing.
    bool isPlaying() const { return m_voice != nullptr; }
    // The stream broke off in the middle.
    bool isFailed() const;

    int getLength() const;
    float getLengthMs() const;
    int getPlayPosition() const;
    float getPlayPositionMs() const;

private:
    friend class audio::Kit;

    explicit CkSound(std::unique_ptr<audio::VorbisStream> stream);

    void update(float seconds);
    void refreshVoice();
    float toMilliseconds(int frames) const;

    std::unique_ptr<audio::VorbisStream> m_stream;
    std::unique_ptr<audio::Voice> m_voice;
    CkMixer* m_mixer = nullptr;
    float m_volume = 1;
    int m_loopCount = 0;
    bool m_paused = false;
};
