/*
 * Keeps the storage used by downloaded machines in bounds, in two stages. ChooseMachinesToRemove
 * ranks downloads by when they were last played, marks those past a limit and raises
 * g_bNeedCleanUp. CleanUpMachine later deletes what is marked and clears the flags, so the marks
 * must be set before it runs. Built-in machines are never marked here.
 */
#include "lobby/menu/SpaceSaver.h"

#include "framework/core/JovFile.h"
#include "framework/core/JovString.h"
#include "state/AssetPaths.h"
#include "state/PlayerState.h"

#include <algorithm>

namespace {

constexpr size_t kKeptWithSpaceSaver = 10;
constexpr size_t kKeptWithout = 100;

bool IsDownloaded(const sGameInfo& game) {
    return !game.builtIn && game.installed;
}

bool IsMarkedForRemoval(const sGameInfo& game) {
    return IsDownloaded(game) && game.needsRemoval;
}

void RemoveOtherResolutionOf(const sGameInfo& game, std::initializer_list<const char*> kinds) {
    // Whichever set is not in use goes: with "lo" active the "hi" folders are removed, and
    // otherwise the "lo" ones.
    const char* other = std::string_view(g_szResDir) == "lo" ? "hi" : "lo";
    for (const char* kind : kinds)
        CJovFile::RemoveDir(JovFormat("%s/%s/%s", GetGameDownloadFolder(game.code).c_str(), kind, other).c_str());
}

} // namespace

bool IsOnDevice(const sGameInfo& game) {
    return game.builtIn || CJovFile::Exists(GetGameDownloadFolder(game.code).c_str());
}

void MarkInstalled(sGameInfo& game) {
    game.installed = true;
    game.needsRemoval = false;
    game.downloadDay = GetCurrentDay();
}

void RemoveOtherResolution(const sGameInfo& game) {
    RemoveOtherResolutionOf(game, {"images", "videos", "sheets"});
}

void ChooseMachinesToRemove(std::uint64_t now) {
    std::vector<sGameInfo*> candidates;
    for (int lobby = 0; lobby < kNumLobbies; ++lobby) {
        for (sGameInfo& game : GetLobbyGames(lobby)) {
            if (IsDownloaded(game) && game.lastPlayTime < now)
                candidates.push_back(&game);
            // Marks left from an earlier run raise the flag again, even if nothing new is chosen.
            g_bNeedCleanUp |= IsMarkedForRemoval(game);
        }
    }

    std::ranges::sort(candidates, std::greater(), &sGameInfo::lastPlayTime);
    // The latest played come first. Of 12 candidates with the space saver on, ranks 10 and 11 are
    // marked; with it off, none are.
    for (size_t rank = g_bEnableSpaceSaver ? kKeptWithSpaceSaver : kKeptWithout; rank < candidates.size(); ++rank) {
        candidates[rank]->needsRemoval = true;
        g_bNeedCleanUp = true;
    }
}

// Returns true only if the whole machine was removed; an unmarked one loses just its unused images
// and videos.
bool CleanUpMachine(sGameInfo& game) {
    if (!IsMarkedForRemoval(game)) {
        RemoveOtherResolutionOf(game, {"images", "videos"});
        return false;
    }
    CJovFile::RemoveDir(GetGameDownloadFolder(game.code).c_str());
    game.installed = false;
    game.needsRemoval = false;
    return true;
}
