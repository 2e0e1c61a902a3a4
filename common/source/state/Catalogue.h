// The machines of the four lobbies, with what the player has unlocked and installed of them.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "state/GameScene.h"

enum eLobby : int {
    kLobby_Doors = -1,   // as a value of g_nCurrentLobby
    kLobby_Current = -1, // as an argument
    kLobby_Slots = 0,
    kLobby_PickTheWild = 1,
    kLobby_Poker = 2,
    kLobby_Keno = 3,
};

inline constexpr int kNumLobbies = 4;
inline constexpr int kNumSlotGames = 58;
inline constexpr int kNumPickTheWildGames = 3;
inline constexpr int kNumPokerGames = 2;
inline constexpr int kNumKenoGames = 1;
inline constexpr int kNoGame = -1;

struct sGameInfo {
    const char* code = nullptr; // also the machine's asset folder and file prefix
    const char* title = nullptr;
    eGameScene gameScene = kScene_Invalid;
    const char* features = nullptr;
    bool locked = false;
    bool lockShown = false; // the lobby has yet to take the lock's picture away
    bool builtIn = false;
    bool installed = false;
    bool downForMaintenance = false;
    bool preview = false; // playable while locked
    bool needsRemoval = false;
    std::uint64_t lastPlayTime = 0;
    std::uint64_t downloadDay = 0;
};

extern sGameInfo g_sGameInfo[kNumSlotGames];
extern sGameInfo g_sSkillGameInfo[kNumPickTheWildGames];
extern sGameInfo g_sPokerGameInfo[kNumPokerGames];
extern sGameInfo g_sKenoGameInfo[kNumKenoGames];

inline int g_nCurrentLobby = kLobby_Doors;
inline int g_nCurrentGame = kNoGame;
inline std::array<int, kNumSlotGames> g_nGameOrder{}; // display position to row
inline std::array<int, kNumLobbies> g_nCurrentPages{};
inline char g_szCurrentGamePreview[11] = "";

// A lobby that does not exist has no rows, no table and no pages.
std::span<sGameInfo> GetLobbyGames(int lobby = kLobby_Current);
sGameInfo* GetGameInfo(int lobby = kLobby_Current);
int GetMaxGameEntries(int lobby = kLobby_Current);
int GetMaxMenuPages(int lobby = kLobby_Current);

// The selected machine's row, or null.
sGameInfo* GetCurrentGameInfo();

// The row with this code, whose lobby is then stored; kNoGame when there is none.
int GetGameIndexByName(const char* code, int* lobby);
sGameInfo* FindGame(const char* code);

// Selects the machine at a display position of the current lobby, or none, and points the game folders at its files.
void SetGame(int position);

int GetNumGamesUnlocked();

// The display position of the current lobby's locked machine that unlocks at the player's level, or kNoGame.
int GetGameUnlocked();

// These concern the current lobby.
const char* GetMachineInfoText(int row);
void SetDownForMaintenance(const char* code);
void ClearAllDownForMaintenance();
void SetPreviewGame(const char* code);
void ClearPreviewGames();

// Marks every machine but the first of each lobby as not installed.
void ResetInstallFlags();
