// The sounds that the lobby holds while it is on stage.
#pragma once

#include "framework/audio/SoundHandle.h"

#include <array>

// The values index both the handles and the table of files, so they must run from zero without
// gaps.
enum eLobbySound : int {
    kLobbySound_GameCenter = 0,
    kLobbySound_MoreGames = 1,
    kLobbySound_ScoreCard = 2,
    kLobbySound_Settings = 3,
    kLobbySound_Share = 4,
    kLobbySound_ShareEmail = 5,
    kLobbySound_ShareFacebook = 6,
    kLobbySound_ShareTwitter = 7,
    kLobbySound_LockedMachine = 8,
    kLobbySound_UnlockedMachine = 9,
    kLobbySound_UnlockMachine = 10,
    // Follows the last sound and so gives their number; a new sound goes before it.
    kNumLobbySounds,
};

class CLobbySounds {
public:
    void Create();
    void Destroy() { m_sounds = {}; }
    // The index is not checked, so kNumLobbySounds must not be passed.
    void Play(eLobbySound sound) const { m_sounds[sound].Play(); }

private:
    std::array<CSoundHandle, kNumLobbySounds> m_sounds;
};
