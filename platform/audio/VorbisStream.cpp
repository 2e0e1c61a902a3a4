/*
 * Decodes an Ogg Vorbis file through libvorbisfile into 16 bit samples in the machine's byte
 * order. Opening walks the file's pages before the decoder sees them and refuses what the voices
 * do not handle, so an opened stream has a fixed channel count, rate and length. Reads then move
 * forward until rewind, and a failure sticks until then.
 */
#include "platform/audio/VorbisStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <cerrno>
#include <utility>

namespace audio {
namespace {

constexpr long kHighestSampleRate = 192000;

size_t readFile(void* buffer, size_t size, size_t count, void* source) {
    const int bytes = static_cast<CkCustomFile*>(source)->read(buffer, static_cast<int>(size * count));
    errno = 0; // the decoder takes an empty read with a stale errno for an error
    return bytes > 0 ? static_cast<size_t>(bytes) / size : 0;
}

int seekFile(void* source, ogg_int64_t offset, int whence) {
    auto* file = static_cast<CkCustomFile*>(source);
    // setPos reports nothing, so the range is checked here. In a file of 5000 bytes, -100 from the
    // end gives 4900. The end itself is allowed, as the decoder goes there to learn the file's
    // size.
    const ogg_int64_t position = offset + (whence == SEEK_CUR   ? file->getPos()
                                           : whence == SEEK_END ? file->getSize()
                                                                : 0);
    if (position < 0 || position > file->getSize())
        return -1;
    file->setPos(static_cast<int>(position));
    return 0;
}

long tellFile(void* source) {
    return static_cast<CkCustomFile*>(source)->getPos();
}

// A file that was cut short still decodes, but its last page lacks the mark that ends a stream.
bool endsWithLastPage(CkCustomFile& file) {
    constexpr int kHeaderSize = 27, kFlagsAt = 5, kSegmentCountAt = 26, kEndOfStream = 4;
    bool last = false;
    int position = 0;
    // A page is a header, a table of sizes and the data: two entries of 255 and 45 make 27 + 2 +
    // 300 = 329 bytes. The data itself is jumped over, not read.
    while (position < file.getSize() && !last) {
        uint8_t header[kHeaderSize];
        uint8_t segments[255];
        file.setPos(position);
        if (file.read(header, kHeaderSize) != kHeaderSize)
            return false;
        const int count = header[kSegmentCountAt];
        if (file.read(segments, count) != count)
            return false;
        int pageSize = kHeaderSize + count;
        for (const uint8_t size : std::span(segments, count))
            pageSize += size;
        if (pageSize > file.getSize() - position)
            return false;
        position += pageSize;
        last = header[kFlagsAt] & kEndOfStream;
    }
    // The decoder starts reading where the file stands, so it has to be put back to the start.
    file.setPos(0);
    return last;
}

} // namespace

std::unique_ptr<VorbisStream> VorbisStream::open(std::unique_ptr<CkCustomFile> file) {
    if (!file || !file->isValid() || !endsWithLastPage(*file))
        return nullptr;

    std::unique_ptr<VorbisStream> stream(new VorbisStream(std::move(file)));
    OggVorbis_File* decoder = stream->m_decoder.get();
    // Without a close callback the decoder never closes the file, and m_file stays its owner.
    if (ov_open_callbacks(stream->m_file.get(), decoder, nullptr, 0, {readFile, seekFile, nullptr, tellFile}) != 0)
        return nullptr;

    const vorbis_info* info = ov_info(decoder, 0);
    const ogg_int64_t length = ov_pcm_total(decoder, -1);
    // With exactly one stream, the info of stream 0 holds for the whole file. A length of at least
    // 1 lets CkSound divide by it.
    if (ov_streams(decoder) != 1 || info->channels > 2 || info->rate > kHighestSampleRate || length < 1 ||
        !std::in_range<int>(length))
        return nullptr;

    stream->m_channels = info->channels;
    stream->m_sampleRate = static_cast<int>(info->rate);
    stream->m_length = static_cast<int>(length);
    return stream;
}

VorbisStream::VorbisStream(std::unique_ptr<CkCustomFile> file)
    : m_file(std::move(file)), m_decoder(std::make_unique<OggVorbis_File>()) {}

VorbisStream::~VorbisStream() {
    ov_clear(m_decoder.get());
}

size_t VorbisStream::read(std::span<int16_t> samples) {
    if (m_failed)
        return 0;
    const long bytes =
        ov_read(m_decoder.get(), reinterpret_cast<char*>(samples.data()), static_cast<int>(samples.size_bytes()),
                std::endian::native == std::endian::big, sizeof(int16_t), /*signed*/ 1, nullptr);
    // Zero is the plain end; a negative count is an error, a gap in the data included.
    m_failed = bytes < 0;
    return m_failed ? 0 : static_cast<size_t>(bytes) / sizeof(int16_t);
}

void VorbisStream::rewind() {
    m_failed = ov_pcm_seek(m_decoder.get(), 0) != 0;
}

} // namespace audio
