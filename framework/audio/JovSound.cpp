/*
 * Opens a named sound in one of two ways and passes playback calls on to the audio kit's sound.
 * Music is opened by its full path, while an effect is first read into m_data and then opened
 * through bufferFileHandler, which serves those bytes. Create ties a sound that opened to the
 * music or effects mixer.
 */
#include "framework/audio/JovSound.h"

#include "framework/audio/BufferFile.h"
#include "framework/audio/JovSoundManager.h"
#include "framework/core/JovDebug.h"
#include "framework/core/JovFile.h"
#include "platform/audio/CkSound.h"

CkCustomFile* bufferFileHandler(const char* /*path*/, void* userData) {
    return userData ? new BufferFile(static_cast<CJovSound*>(userData)->m_data) : nullptr;
}

CJovSound* CJovSound::Create(const char* name, bool stream) {
    std::unique_ptr<CJovSound> sound(new CJovSound(name));
    if (stream)
        sound->OpenMusic();
    else
        sound->OpenEffect();
    // The unique_ptr deletes the half-made sound here, its reference count still 0.
    if (!sound->m_sound)
        return nullptr;
    sound->m_sound->setMixer(CJovSoundManager::SharedSoundManager()->GetMixer(stream ? kMixer_Music : kMixer_Sfx));
    return sound.release();
}

CJovSound::CJovSound(const char* name) : m_name(name) {}

CJovSound::~CJovSound() {
    if (m_refCount > 0)
        JovDebugLog("WARNING: Freeing CJovSound with positive ref count");
}

// The full path finds a downloaded machine's music as well as the app's own.
void CJovSound::OpenMusic() {
    // A name without this folder leaves m_sound null, and Create then answers null.
    if (m_name.find("assets/") != std::string::npos)
        m_sound = CkSound::newStreamSound(CJovFile::GetFileWithResPath(m_name).c_str());
}

void CJovSound::OpenEffect() {
    auto bytes = CJovFile::ReadFile(CJovFile::GetFileWithResPath(m_name).c_str());
    if (!bytes)
        return;
    // Must be filled before the open below, since the handler wraps m_data as it stands.
    m_data = std::move(*bytes);
    // The handler is set just around this one open, so that later opens, such as music, go to real
    // files again.
    CkSetCustomFileHandler(bufferFileHandler, this);
    m_sound = CkSound::newStreamSound(m_name.c_str());
    CkSetCustomFileHandler(nullptr, nullptr);
}

void CJovSound::Play(bool loop) {
    m_sound->setLoopCount(loop ? CkSound::kLoopForever : 0);
    // Stop leaves the volume at 0, so without this a sound played again would be silent.
    m_sound->setVolume(1);
    m_sound->play();
}

void CJovSound::Stop() {
    m_sound->setVolume(0);
    m_sound->stop();
}

void CJovSound::Pause() {
    m_sound->setPaused(true);
}

void CJovSound::Resume() {
    m_sound->setPaused(false);
}

void CJovSound::SetVolume(float volume) {
    m_sound->setVolume(volume);
}

bool CJovSound::IsPlaying() const {
    return m_sound->isPlaying();
}

bool CJovSound::IsFailed() const {
    return m_sound->isFailed();
}

int CJovSound::GetLength() const {
    return m_sound->getLength();
}

float CJovSound::GetLengthMs() const {
    return m_sound->getLengthMs();
}

int CJovSound::GetPlayPosition() const {
    return m_sound->getPlayPosition();
}

float CJovSound::GetPlayPositionMs() const {
    return m_sound->getPlayPositionMs();
}
