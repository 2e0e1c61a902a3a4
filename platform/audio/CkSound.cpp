/*
 * Plays one streamed sound by pairing a decoder, kept for the sound's whole life, with a voice
 * that exists only while the sound plays. Volume, mixer and pause are stored and go through
 * refreshVoice, so they reach a playing voice at once and a later one on its start. The kit lists
 * the sound from construction to destruction and calls update, which drops the voice once it
 * reports its end.
 */
#include "platform/audio/CkSound.h"

#include "platform/audio/CkMixer.h"
#include "platform/audio/Kit.h"
#include "platform/audio/Voice.h"
#include "platform/audio/VorbisStream.h"

#include <algorithm>

using audio::Kit;

std::unique_ptr<CkSound> CkSound::newStreamSound(const char* path) {
    if (!path || !Kit::get().isRunning())
        return nullptr;
    auto stream = audio::VorbisStream::open(Kit::get().openFile(path));
    return std::unique_ptr<CkSound>(stream ? new CkSound(std::move(stream)) : nullptr);
}

CkSound::CkSound(std::unique_ptr<audio::VorbisStream> stream) : m_stream(std::move(stream)) {
    Kit::get().addSound(this);
}

CkSound::~CkSound() {
    Kit::get().removeSound(this);
}

void CkSound::setMixer(CkMixer* mixer) {
    m_mixer = mixer;
    refreshVoice();
}

void CkSound::setVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    refreshVoice();
}

void CkSound::play() {
    // The old voice goes first, because both would read from the same stream. A pause outlasts
    // this: a sound paused earlier gets a voice that does not run until setPaused(false).
    stop();
    if (!Kit::get().isRunning())
        return;
    m_voice = Kit::get().isAudible() ? audio::makeAudibleVoice(*m_stream, m_loopCount)
                                     : audio::makeSilentVoice(*m_stream, m_loopCount);
    refreshVoice();
}

void CkSound::stop() {
    m_voice.reset();
}

void CkSound::setPaused(bool paused) {
    m_paused = paused;
    refreshVoice();
}

bool CkSound::isFailed() const {
    return m_stream->hasFailed();
}

int CkSound::getLength() const {
    return m_stream->length();
}

float CkSound::getLengthMs() const {
    return toMilliseconds(getLength());
}

int CkSound::getPlayPosition() const {
    // The voice counts on across loops: 100000 frames into a sound of 44100 is position 11800. The
    // length is at least 1, since open refuses anything shorter.
    return m_voice ? static_cast<int>(m_voice->framesPlayed() % getLength()) : 0;
}

float CkSound::getPlayPositionMs() const {
    return toMilliseconds(getPlayPosition());
}

void CkSound::update(float seconds) {
    if (m_voice && !m_paused && !m_voice->advance(seconds))
        stop();
}

void CkSound::refreshVoice() {
    if (!m_voice)
        return;
    m_voice->setGain(m_volume * (m_mixer ? m_mixer : CkMixer::getMaster())->getMixedVolume());
    m_voice->setRunning(!m_paused && !Kit::get().isSuspended());
}

float CkSound::toMilliseconds(int frames) const {
    return static_cast<float>(frames * 1000.0 / m_stream->sampleRate());
}
