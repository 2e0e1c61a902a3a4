/*
 * Carries one playing of a sound, either through an OpenAL source with a queue of buffers or by
 * counting time alone. The audible voice decodes ahead: its constructor fills the buffers, and
 * advance takes back the played ones and refills them until the stream and its loops are used up.
 * It moves the stream's own position, so a stream can serve one audible voice at a time.
 */
#include "platform/audio/Voice.h"

#include "platform/audio/VorbisStream.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <array>

namespace audio {
namespace {

class SilentVoice final : public Voice {
public:
    SilentVoice(const VorbisStream& stream, int loopCount) : m_stream(stream), m_loopCount(loopCount) {}

    bool advance(float seconds) override {
        m_seconds += seconds;
        // Two loops of a 44100 frame stream end at 3 * 44100 = 132300 frames. The sum is made in
        // 64 bits, because many loops of a long stream would overflow an int.
        return m_loopCount < 0 || framesPlayed() < (m_loopCount + int64_t{1}) * m_stream.length();
    }

    int64_t framesPlayed() const override { return static_cast<int64_t>(m_seconds * m_stream.sampleRate()); }

private:
    const VorbisStream& m_stream;
    int m_loopCount;
    double m_seconds = 0;
};

class AudibleVoice final : public Voice {
public:
    AudibleVoice(ALuint source, VorbisStream& stream, int loopCount)
        : m_stream(stream), m_source(source), m_loopsLeft(loopCount) {
        // Stereo goes straight to the speakers, without being placed in a room.
        alSourcei(m_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alGenBuffers(kBufferCount, m_buffers.data());
        m_stream.rewind();
        for (const ALuint buffer : m_buffers)
            queue(buffer);
    }

    ~AudibleVoice() override {
        // The source goes first, since OpenAL refuses to delete a buffer that is still queued on
        // one.
        alDeleteSources(1, &m_source);
        alDeleteBuffers(kBufferCount, m_buffers.data());
    }

    void setGain(float gain) override { alSourcef(m_source, AL_GAIN, gain); }

    void setRunning(bool running) override {
        // Playing a source that already plays would start it over, so only a new or paused one is
        // started here. A stopped one is left to advance, which refills it first.
        const ALint state = sourceValue(AL_SOURCE_STATE);
        if (!running)
            alSourcePause(m_source);
        else if (state == AL_INITIAL || state == AL_PAUSED)
            alSourcePlay(m_source);
    }

    bool advance(float) override {
        // Read first: a source that stops after this is restarted next frame, with no buffer played twice.
        const bool ranDry = sourceValue(AL_SOURCE_STATE) == AL_STOPPED;
        std::array<ALuint, kBufferCount> played{};
        const ALint count = sourceValue(AL_BUFFERS_PROCESSED);
        alSourceUnqueueBuffers(m_source, count, played.data());
        for (const ALuint buffer : std::span(played).first(count)) {
            // Asked before queue overwrites the buffer with new data.
            m_framesRetired += framesIn(buffer);
            queue(buffer);
        }
        // A buffer stays off the queue when the stream has no more to give, so an empty queue
        // means the end.
        if (sourceValue(AL_BUFFERS_QUEUED) == 0)
            return false;
        if (ranDry)
            alSourcePlay(m_source);
        return true;
    }

    // The offset counts from the front of the queue: with two full buffers retired, 100 frames
    // into the third is 2 * 8192 + 100 = 16484.
    int64_t framesPlayed() const override { return m_framesRetired + sourceValue(AL_SAMPLE_OFFSET); }

private:
    // About a second is kept queued, which carries the music across the loading of a screen.
    static constexpr int kBufferCount = 6;
    static constexpr size_t kBufferFrames = 8192;

    ALint sourceValue(ALenum name) const {
        ALint value = 0;
        alGetSourcei(m_source, name, &value);
        return value;
    }

    ALint framesIn(ALuint buffer) const {
        ALint bytes = 0;
        alGetBufferi(buffer, AL_SIZE, &bytes);
        return bytes / (m_stream.channels() * static_cast<int>(sizeof(int16_t)));
    }

    void queue(ALuint buffer) {
        std::array<int16_t, kBufferFrames * 2> samples;
        const size_t count = decode(std::span(samples).first(kBufferFrames * m_stream.channels()));
        if (count == 0)
            return;
        alBufferData(buffer, m_stream.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(count * sizeof(int16_t)), m_stream.sampleRate());
        alSourceQueueBuffers(m_source, 1, &buffer);
    }

    // A loop's end and its next start share a buffer, so that there is no seam.
    size_t decode(std::span<int16_t> samples) {
        size_t filled = 0;
        while (filled < samples.size()) {
            // A read may give less than asked, hence the loop. At the end of the stream a further
            // pass is tried; if the rewound stream gives nothing either, the loop ends rather than
            // spins.
            size_t count = m_stream.read(samples.subspan(filled));
            if (count == 0 && startNextPass())
                count = m_stream.read(samples.subspan(filled));
            if (count == 0)
                break;
            filled += count;
        }
        return filled;
    }

    bool startNextPass() {
        // A failure is tested before the rewind, which would clear it. A negative count is never
        // lowered, so it loops until the voice is dropped.
        if (m_loopsLeft == 0 || m_stream.hasFailed())
            return false;
        if (m_loopsLeft > 0)
            --m_loopsLeft;
        m_stream.rewind();
        return true;
    }

    VorbisStream& m_stream;
    ALuint m_source;
    std::array<ALuint, kBufferCount> m_buffers{};
    int m_loopsLeft;
    int64_t m_framesRetired = 0;
};

} // namespace

std::unique_ptr<Voice> makeAudibleVoice(VorbisStream& stream, int loopCount) {
    ALuint source = 0;
    // Clears an older error, so that the test below sees only the result of alGenSources.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR)
        return makeSilentVoice(stream, loopCount);
    return std::make_unique<AudibleVoice>(source, stream, loopCount);
}

std::unique_ptr<Voice> makeSilentVoice(const VorbisStream& stream, int loopCount) {
    return std::make_unique<SilentVoice>(stream, loopCount);
}

} // namespace audio
