/*
 * Finds, selects and flags machines in the tables of the four lobbies. Lookups go through
 * GetLobby, which answers an empty span for a lobby that does not exist, so that loops over it do
 * nothing. A machine's row is its index in its table, while its display position is turned into a
 * row by g_nGameOrder, and the two must not be mixed up.
 */
#include "state/Catalogue.h"

#include <algorithm>
#include <string_view>

#include "framework/core/JovString.h"
#include "state/AssetPaths.h"
#include "state/Progression.h"

namespace {

struct SLobby {
    std::span<sGameInfo> games;
    int pages = 0;
};

constexpr SLobby kLobbies[kNumLobbies] = {
    {.games = g_sGameInfo, .pages = 10},
    {.games = g_sSkillGameInfo, .pages = 1},
    {.games = g_sPokerGameInfo, .pages = 1},
    {.games = g_sKenoGameInfo, .pages = 1},
};

// kLobby_Current and kLobby_Doors are both -1. While the player is at the doors, the replaced
// value is still -1, fails the range check and gives the empty lobby.
SLobby GetLobby(int lobby) {
    if (lobby == kLobby_Current)
        lobby = g_nCurrentLobby;
    return lobby >= 0 && lobby < kNumLobbies ? kLobbies[lobby] : SLobby{};
}

sGameInfo* FindInLobby(int lobby, std::string_view code) {
    const auto games = GetLobbyGames(lobby);
    // With a string_view on one side, codes are compared by their text and not by their address.
    const auto found = std::ranges::find(games, code, &sGameInfo::code);
    return found == games.end() ? nullptr : &*found;
}

} // namespace

std::span<sGameInfo> GetLobbyGames(int lobby) {
    return GetLobby(lobby).games;
}

sGameInfo* GetGameInfo(int lobby) {
    return GetLobbyGames(lobby).data();
}

int GetMaxGameEntries(int lobby) {
    return static_cast<int>(GetLobbyGames(lobby).size());
}

int GetMaxMenuPages(int lobby) {
    return GetLobby(lobby).pages;
}

sGameInfo* GetCurrentGameInfo() {
    return g_nCurrentGame >= 0 && g_nCurrentGame < GetMaxGameEntries() ? GetGameInfo() + g_nCurrentGame : nullptr;
}

// The first match in lobby order wins, so a code should occur once in all tables. When nothing
// matches, *lobby keeps its value.
int GetGameIndexByName(const char* code, int* lobby) {
    for (int candidate = 0; candidate < kNumLobbies; ++candidate) {
        if (const sGameInfo* game = FindInLobby(candidate, code)) {
            if (lobby)
                *lobby = candidate;
            return static_cast<int>(game - GetGameInfo(candidate));
        }
    }
    return kNoGame;
}

sGameInfo* FindGame(const char* code) {
    int lobby = 0;
    const int row = GetGameIndexByName(code, &lobby);
    return row == kNoGame ? nullptr : GetGameInfo(lobby) + row;
}

void SetGame(int position) {
    // g_nCurrentGame holds a row, not the position that was passed in.
    g_nCurrentGame = position >= 0 && position < GetMaxGameEntries() ? g_nGameOrder[position] : kNoGame;
    if (const sGameInfo* game = GetCurrentGameInfo())
        SetGameFolders(*game);
}

// As the tables start out, only the two built-in machines are unlocked, which gives 2.
int GetNumGamesUnlocked() {
    int unlocked = 0;
    for (const SLobby& lobby : kLobbies)
        unlocked += static_cast<int>(std::ranges::count(lobby.games, false, &sGameInfo::locked));
    return unlocked;
}

int GetGameUnlocked() {
    const int level = GetLevel();
    for (int position = 0; position < GetMaxGameEntries(); ++position) {
        // The unlock level belongs to the display position, while the lock belongs to the row
        // shown there.
        if (GetGameInfo()[g_nGameOrder[position]].locked && GetLevelUnlock(position) == level)
            return position;
    }
    return kNoGame;
}

void SetDownForMaintenance(const char* code) {
    if (sGameInfo* game = FindInLobby(kLobby_Current, code))
        game->downForMaintenance = true;
}

void ClearAllDownForMaintenance() {
    for (sGameInfo& game : GetLobbyGames())
        game.downForMaintenance = false;
}

void SetPreviewGame(const char* code) {
    if (sGameInfo* game = FindInLobby(kLobby_Current, code)) {
        game->preview = true;
        JovStrCopy(g_szCurrentGamePreview, game->code);
    }
}

void ClearPreviewGames() {
    for (sGameInfo& game : GetLobbyGames())
        game.preview = false;
}

void ResetInstallFlags() {
    for (const SLobby& lobby : kLobbies) {
        // subspan(1) needs a table with at least one row. Keno has just one, so nothing is changed
        // there.
        for (sGameInfo& game : lobby.games.subspan(1))
            game.installed = false;
    }
}
