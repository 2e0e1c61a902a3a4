// Inside the kit: decodes an Ogg Vorbis file piece by piece.
#pragma once

#include "platform/audio/CkCustomFile.h"

#include <cstdint>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace audio {

class VorbisStream {
public:
    // Null unless the file holds one mono or stereo stream of at least one frame.
    static std::unique_ptr<VorbisStream> open(std::unique_ptr<CkCustomFile> file);

    ~VorbisStream();

    int channels() const { return m_channels; }
    int sampleRate() const { return m_sampleRate; }
    // In frames.
    int length() const { return m_length; }
    bool hasFailed() const { return m_failed; }

    // Answers the number of samples written, which is 0 only at the end or after a failure.
    size_t read(std::span<int16_t> samples);
    void rewind();

private:
    explicit VorbisStream(std::unique_ptr<CkCustomFile> file);

    std::unique_ptr<CkCustomFile> m_file;
    std::unique_ptr<OggVorbis_File> m_decoder;
    int m_channels = 0;
    int m_sampleRate = 0;
    int m_length = 0;
    bool m_failed = false;
};

} // namespace audio
