// The interface sounds that every screen shares, and the lobby's music.
#pragma once

#include <array>

class CJovSound;

enum eCommonSound : int {
    kCommonSound_LobbyMusic = 0,
    kCommonSound_Error = 1,
    kCommonSound_GenericButton = 2,
    kCommonSound_BuyButton = 3,
    kCommonSound_LobbyButton = 4,
    kCommonSound_PaytableButton = 5,
    kCommonSound_SpinButton = 6,
    kCommonSound_StopButton = 7,
    kCommonSound_UseBooster = 8,
    kCommonSound_HandWand = 9,
    kCommonSound_CrowdCheer = 10,
    kCommonSound_LevelUp = 11,
    kCommonSound_CoinExplosionIntro = 12,
    kCommonSound_CoinExplosionLoop = 13,
    kCommonSound_CoinExplosionOutro = 14,
    kCommonSound_LockedMachine = 15,
};

inline constexpr int kNumCommonSounds = 16;

inline constexpr std::array<const char*, kNumCommonSounds> g_szCommonSounds = {
    "ui_casino_slow.ogg",
    "ui_error.ogg",
    "ui_generic_btn.ogg",
    "ui_buy_btn.ogg",
    "ui_btn_lobby.ogg",
    "ui_paytable_btn.ogg",
    "ui_spin_btn.ogg",
    "ui_stop_btn.ogg",
    "ui_btn_use_booster.ogg",
    "ui_hand_wand.ogg",
    "ui_crowd_cheer_2.ogg",
    "ui_level_up_congrats.ogg",
    "ui_coin_explosion_intro.ogg",
    "ui_coin_explosion_loop.ogg",
    "ui_coin_explosion_outro.ogg",
    "ui_tap_locked_machine.ogg",
};

inline std::array<CJovSound*, kNumCommonSounds> g_pSoundList{};
inline bool g_bMainMenuMusicLoaded = false;

// Starts the audio and makes the common sounds, which last for the whole run.
void InitGlobalSounds();

// A sound that could not be made is silent.
void PlayCommonSound(eCommonSound sound, bool loop = false);
void StopCommonSound(eCommonSound sound);

void LoadMenuMusic();
void PlayMenuMusic();
void StopMenuMusic();
void UnloadMenuMusic();
