/*
 * Builds the folder paths of the app and of the selected machine into fixed global buffers, from
 * which the helpers for single files then make their paths. SetAppFolders has to run before
 * SetGameFolders, because it chooses the resolution folder that both sets of paths use. Each set
 * is filled as a whole or emptied as a whole, so a root that is too long shows up as empty paths
 * and not as wrong ones.
 */
#include "state/AssetPaths.h"

#include <algorithm>

#include "framework/core/JovFile.h"
#include "framework/core/JovLib.h"
#include "framework/core/JovString.h"
#include "state/Catalogue.h"

namespace {

// Nothing lies in a folder that is not set.
std::string Join(std::string_view folder, std::string_view name) {
    return folder.empty() ? std::string() : std::string(folder).append("/").append(name);
}

// One kind of asset: the buffers that receive its folder, and where it lies under either root.
// With byResolution, g_szResDir is added at the end, as in "assets/vq/images/hi".
struct SAssetFolder {
    std::span<char> app;
    std::span<char> game;
    const char* subfolder;
    bool byResolution = false;
};

// The table is constant, but its spans point at the global buffers, so SetFolders changes the real
// folders through it.
constexpr SAssetFolder kFolders[] = {
    {g_szAppFontDir, g_szGameFontDir, "fonts"},
    {g_szAppImageCommonDir, g_szGameImageCommonDir, "images/co"},
    {g_szAppImageResDir, g_szGameImageResDir, "images", true},
    {g_szAppSheetCommonDir, g_szGameSheetCommonDir, "sheets/co"},
    {g_szAppSheetResDir, g_szGameSheetResDir, "sheets", true},
    {g_szAppSoundDir, g_szGameSoundDir, "sounds"},
    {g_szAppVideoCommonDir, g_szGameVideoCommonDir, "videos"},
    {g_szAppVideoResDir, g_szGameVideoResDir, "videos", true},
};

// A path that was cut would name some other folder, so when one does not fit, none is set.
void SetFolders(std::span<char> SAssetFolder::*which, const std::string& root) {
    // The search stops at the first path that does not fit. By then the buffers before it hold new
    // folders and those after it still hold old ones.
    const bool fit = std::ranges::all_of(kFolders, [&](const SAssetFolder& folder) {
        const std::string path = Join(root, folder.subfolder);
        return JovStrCopy(folder.*which, folder.byResolution ? Join(path, g_szResDir) : path);
    });
    if (fit)
        return;
    // Clears every buffer, so that no folder of the previous root is left beside the new ones.
    for (const SAssetFolder& folder : kFolders)
        JovStrCopy(folder.*which, "");
}

} // namespace

void SetAppFolders() {
    JovStrCopy(g_szAssetBaseDir, "assets");
    // Must come before SetFolders, which reads g_szResDir while it builds the paths.
    JovStrCopy(g_szResDir, JovLib::g_bIsLowRes ? "lo" : "hi");
    SetFolders(&SAssetFolder::app, Join(g_szAssetBaseDir, g_szAppDir));
}

// The built-in machine "mx" gets the root "assets/mx", and so its sheets for a resolution lie in
// "assets/mx/sheets/hi" or "assets/mx/sheets/lo".
void SetGameFolders(const sGameInfo& game) {
    SetFolders(&SAssetFolder::game,
               game.builtIn ? Join(g_szAssetBaseDir, game.code) : GetGameDownloadFolder(game.code));
}

std::string GetGameDownloadFolder(const char* code) {
    return CJovFile::GetFileWithDownloadContentPath(Join(g_szAssetBaseDir, code));
}

std::string AppImage(std::string_view name) {
    return Join(g_szAppImageResDir, name);
}
std::string AppCommonImage(std::string_view name) {
    return Join(g_szAppImageCommonDir, name);
}
std::string AppSheet(std::string_view name) {
    return Join(g_szAppSheetResDir, name);
}
std::string AppFont(std::string_view name) {
    return Join(g_szAppFontDir, name);
}
std::string GameImage(std::string_view name) {
    return Join(g_szGameImageResDir, name);
}
std::string GameCommonImage(std::string_view name) {
    return Join(g_szGameImageCommonDir, name);
}
std::string GameSheet(std::string_view name) {
    return Join(g_szGameSheetResDir, name);
}
std::string GameFont(std::string_view name) {
    return Join(g_szGameFontDir, name);
}
std::string AppSound(std::string_view name) {
    return CJovFile::GetFileWithResPath(Join(g_szAppSoundDir, name));
}
std::string GameSound(std::string_view name) {
    return CJovFile::GetFileWithResPath(Join(g_szGameSoundDir, name));
}

// Answers the global buffer itself and not a copy, so a kept pointer to a game folder shows the
// next machine's path after SetGame. A folder that is not set gives an empty string, not null.
const char* GetAssetPath(int kind) {
    switch (kind) {
    case kAssetPath_AppImageCommon: return g_szAppImageCommonDir;
    case kAssetPath_AppImageRes: return g_szAppImageResDir;
    case kAssetPath_AppSound: return g_szAppSoundDir;
    case kAssetPath_AppSheetCommon: return g_szAppSheetCommonDir;
    case kAssetPath_AppSheetRes: return g_szAppSheetResDir;
    case kAssetPath_AppVideoCommon: return g_szAppVideoCommonDir;
    case kAssetPath_AppVideoRes: return g_szAppVideoResDir;
    case kAssetPath_GameImageCommon: return g_szGameImageCommonDir;
    case kAssetPath_GameImageRes: return g_szGameImageResDir;
    case kAssetPath_GameSound: return g_szGameSoundDir;
    case kAssetPath_GameSheetCommon: return g_szGameSheetCommonDir;
    case kAssetPath_GameSheetRes: return g_szGameSheetResDir;
    case kAssetPath_GameVideoCommon: return g_szGameVideoCommonDir;
    case kAssetPath_GameVideoRes: return g_szGameVideoResDir;
    default: return nullptr;
    }
}
