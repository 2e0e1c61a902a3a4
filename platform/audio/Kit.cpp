/*
 * Runs the audio system as a single shared object: it opens an OpenAL device, or goes without one,
 * and hands time, suspension and volume changes on to the listed sounds. A sound can be created or
 * played only between start and shutDown; shutDown stops the sounds but leaves the objects to
 * their owners. When no device or context can be had, the kit still runs, and sounds then only
 * keep time.
 */
#include "platform/audio/Kit.h"

#include "platform/audio/CkSound.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace audio {
namespace {

class DiskFile final : public CkCustomFile {
public:
    explicit DiskFile(const char* path) : m_file(std::fopen(path, "rb")) {
        if (m_file && std::fseek(m_file, 0, SEEK_END) == 0) {
            m_size = std::ftell(m_file);
            std::rewind(m_file);
        }
    }
    DiskFile(const DiskFile&) = delete;
    DiskFile& operator=(const DiskFile&) = delete;
    ~DiskFile() override {
        if (m_file)
            std::fclose(m_file);
    }

    // Ask this before reading or seeking, which use m_file without a test. A file that did not
    // open keeps size 0, a failed ftell gives -1, and a size too large for int is refused.
    bool isValid() const override { return m_size > 0 && std::in_range<int>(m_size); }
    int read(void* buffer, int count) override { return static_cast<int>(std::fread(buffer, 1, count, m_file)); }
    int getSize() const override { return static_cast<int>(m_size); }
    void setPos(int position) override { std::fseek(m_file, position, SEEK_SET); }
    int getPos() const override { return static_cast<int>(std::ftell(m_file)); }

private:
    std::FILE* m_file;
    long m_size = 0;
};

constexpr ALCint kLoopbackFormat[] = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, kCkLoopbackRate, 0};

} // namespace

// Never destroyed: sounds that live for the whole run may outlast any static object.
Kit& Kit::get() {
    static Kit* const kit = new Kit;
    return *kit;
}

void Kit::start(CkOutput output) {
    if (m_running)
        return;
    m_running = true;
    m_suspended = false;
    m_output = output;
    if (output != CkOutput::kSilent)
        openDevice();
}

void Kit::shutDown() {
    for (CkSound* sound : m_sounds) {
        // Voices must go while the context still exists. The mixers are destroyed below, so each
        // sound is moved to the master before its pointer would dangle.
        sound->stop();
        sound->setMixer(nullptr);
    }
    m_mixers.clear();
    m_master.setVolume(1);
    closeDevice();
    m_running = false;
}

void Kit::openDevice() {
    const bool loopback = m_output == CkOutput::kLoopback;
    m_device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (m_device)
        m_context = alcCreateContext(m_device, loopback ? kLoopbackFormat : nullptr);
    if (!m_context || !alcMakeContextCurrent(m_context))
        closeDevice();
}

void Kit::closeDevice() {
    if (m_context) {
        // A context cannot be destroyed while it is the current one.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(m_context, nullptr));
    }
    if (m_device)
        alcCloseDevice(std::exchange(m_device, nullptr));
    // After a failed open, this makes render give plain silence instead of calling on a missing
    // device.
    m_output = CkOutput::kSilent;
}

void Kit::update(float seconds) {
    if (m_suspended)
        return;
    for (CkSound* sound : m_sounds)
        sound->update(seconds);
}

void Kit::render(std::span<int16_t> samples) {
    std::ranges::fill(samples, 0);
    // The two channels are interleaved, so 1024 samples are 512 frames.
    if (m_output == CkOutput::kLoopback)
        alcRenderSamplesSOFT(m_device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

void Kit::setSuspended(bool suspended) {
    m_suspended = suspended;
    refreshVoices();
}

CkMixer* Kit::addMixer(const char* name, CkMixer* parent) {
    return &m_mixers.emplace_back(name, parent ? parent : &m_master);
}

void Kit::refreshVoices() {
    for (CkSound* sound : m_sounds)
        sound->refreshVoice();
}

void Kit::setFileHandler(CkCustomFileHandler handler, void* userData) {
    m_fileHandler = handler;
    m_fileHandlerData = userData;
}

std::unique_ptr<CkCustomFile> Kit::openFile(const char* path) const {
    // The handler is asked first, and its null answer falls back to the disk. The caller owns the
    // result, which may be a disk file that did not open.
    if (CkCustomFile* file = m_fileHandler ? m_fileHandler(path, m_fileHandlerData) : nullptr)
        return std::unique_ptr<CkCustomFile>(file);
    return std::make_unique<DiskFile>(path);
}

} // namespace audio
