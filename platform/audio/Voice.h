// Inside the kit: one playing of a sound, from its start to its end or its stop.
#pragma once

#include <cstdint>
#include <memory>

namespace audio {

class VorbisStream;

// A new voice waits for setRunning(true).
class Voice {
public:
    virtual ~Voice() = default;

    virtual void setGain(float) {}
    virtual void setRunning(bool) {}
    // Called each frame while the voice runs; false once it has ended.
    virtual bool advance(float seconds) = 0;
    // Counted on across loops.
    virtual int64_t framesPlayed() const = 0;
};

// Streams through an OpenAL source; a silent voice stands in when none is free.
std::unique_ptr<Voice> makeAudibleVoice(VorbisStream& stream, int loopCount);
// Only keeps time.
std::unique_ptr<Voice> makeSilentVoice(const VorbisStream& stream, int loopCount);

} // namespace audio
