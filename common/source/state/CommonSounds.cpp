/*
 * Creates the shared sounds once and plays them by number, passing over null entries of
 * g_pSoundList. Unloading the lobby's music only empties its entry, so playing it does nothing
 * until LoadMenuMusic puts the sound back from s_pMenuMusic. InitGlobalSounds fills both and must
 * run first.
 */
#include "state/CommonSounds.h"

#include "framework/audio/JovSoundManager.h"
#include "state/AssetPaths.h"
#include "state/Volume.h"

namespace {

// Waits here while it is unloaded, which is as long as the player is at a machine.
CJovSound* s_pMenuMusic = nullptr;

} // namespace

void InitGlobalSounds() {
    CJovSoundManager* manager = CJovSoundManager::SharedSoundManager();
    manager->Init();
    // AppSound needs the app's folders, so SetAppFolders must have run by now.
    for (int sound = 0; sound < kNumCommonSounds; ++sound)
        g_pSoundList[sound] = manager->Create(AppSound(g_szCommonSounds[sound]).c_str(), false);
    s_pMenuMusic = g_pSoundList[kCommonSound_LobbyMusic];

    manager->SetMixerVolume(kMixer_Master, 1);
    ApplyVolumeOptions();
}

void PlayCommonSound(eCommonSound sound, bool loop) {
    if (g_pSoundList[sound])
        g_pSoundList[sound]->Play(loop);
}

void StopCommonSound(eCommonSound sound) {
    if (g_pSoundList[sound])
        g_pSoundList[sound]->Stop();
}

void LoadMenuMusic() {
    g_pSoundList[kCommonSound_LobbyMusic] = s_pMenuMusic;
    g_bMainMenuMusicLoaded = true;
}

void PlayMenuMusic() {
    LoadMenuMusic();
    PlayCommonSound(kCommonSound_LobbyMusic, true);
}

void StopMenuMusic() {
    StopCommonSound(kCommonSound_LobbyMusic);
}

void UnloadMenuMusic() {
    StopMenuMusic();
    if (g_pSoundList[kCommonSound_LobbyMusic]) {
        // Only the list lets go of the sound here; s_pMenuMusic still holds it.
        g_pSoundList[kCommonSound_LobbyMusic] = nullptr;
        g_bMainMenuMusicLoaded = false;
    }
}
