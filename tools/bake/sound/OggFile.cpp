#include "tools/bake/sound/OggFile.h"

#include "tools/bake/paint/Error.h"
#include "tools/bake/sound/Track.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <numeric>
#include <string>

namespace bake::sound {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr double kQuality = 0.4;
constexpr std::size_t kSamplesAWrite = 4096; // The encoder keeps each write on its stack.

sf_count_t SizeOf(void* bytes) {
    return std::ssize(*static_cast<Bytes*>(bytes));
}

// An Ogg stream is written from front to back, so the file only ever grows at its end.
SNDFILE* OpenInMemory(Bytes& bytes) {
    static SF_VIRTUAL_IO appending{
        .get_filelen = SizeOf,
        .seek = [](sf_count_t, int, void* file) { return SizeOf(file); },
        .read = [](void*, sf_count_t, void*) { return sf_count_t{0}; },
        .write =
            [](const void* data, sf_count_t count, void* file) {
                std::copy_n(static_cast<const unsigned char*>(data), count,
                            std::back_inserter(*static_cast<Bytes*>(file)));
                return count;
            },
        .tell = SizeOf,
    };
    static std::mutex opening; // The library keeps the outcome of an open in globals.
    const std::lock_guard lock(opening);
    SF_INFO format{.samplerate = kSampleRate, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SNDFILE* file = sf_open_virtual(&appending, SFM_WRITE, &format, &bytes);
    if (!file)
        throw CBakeError(std::string("cannot write Ogg Vorbis: ") + sf_strerror(nullptr));
    return file;
}

std::uint32_t PageChecksum(std::span<const unsigned char> page) {
    std::uint32_t sum = 0;
    for (const unsigned char byte : page) {
        sum ^= std::uint32_t{byte} << 24;
        for (int bit = 0; bit < 8; ++bit)
            sum = sum << 1 ^ (sum >> 31) * 0x04c11db7;
    }
    return sum;
}

void PutWord(std::span<unsigned char> page, std::size_t offset, std::uint32_t word) {
    for (int i = 0; i < 4; ++i)
        page[offset + i] = static_cast<unsigned char>(word >> 8 * i);
}

// The library draws the stream's serial number from the clock. Every page carries it, under a checksum.
void FixSerialNumber(std::span<unsigned char> stream) {
    constexpr std::size_t kSerialAt = 14;
    constexpr std::size_t kChecksumAt = 22;
    constexpr std::size_t kHeaderSize = 27; // Its last byte counts the segments, whose sizes follow.
    while (stream.size() >= kHeaderSize) {
        const auto segments = stream.subspan(kHeaderSize, stream[kHeaderSize - 1]);
        const auto page =
            stream.first(std::accumulate(segments.begin(), segments.end(), kHeaderSize + segments.size()));
        PutWord(page, kSerialAt, 1);
        PutWord(page, kChecksumAt, 0);
        PutWord(page, kChecksumAt, PageChecksum(page));
        stream = stream.subspan(page.size());
    }
}

} // namespace

Bytes EncodeOgg(std::span<const float> samples) {
    Bytes bytes;
    SNDFILE* file = OpenInMemory(bytes);
    double quality = kQuality;
    sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    bool written = true;
    for (std::size_t at = 0; at < samples.size(); at += kSamplesAWrite) {
        const auto count = static_cast<sf_count_t>(std::min(kSamplesAWrite, samples.size() - at));
        written &= sf_write_float(file, &samples[at], count) == count;
    }
    if (sf_close(file) != 0 || !written)
        throw CBakeError("the Ogg Vorbis encoder failed");
    FixSerialNumber(bytes);
    return bytes;
}

} // namespace bake::sound
