#include "state/AssetPaths.h"

#include "framework/core/JovFile.h"
#include "framework/core/JovLib.h"
#include "framework/core/JovString.h"
#include "state/Catalogue.h"

namespace {

std::string Join(std::string_view folder, std::string_view name) {
    return std::string(folder).append("/").append(name);
}

} // namespace

void SetAppFolders() {
    JovStrCopy(g_szAssetBaseDir, "assets");
    JovStrCopy(g_szResDir, JovLib::g_bIsLowRes ? "lo" : "hi");

    const std::string root = Join(g_szAssetBaseDir, g_szAppDir);
    JovStrCopy(g_szAppFontDir, root + "/fonts");
    JovStrCopy(g_szAppImageCommonDir, root + "/images/co");
    JovStrCopy(g_szAppImageResDir, root + "/images/" + g_szResDir);
    JovStrCopy(g_szAppSheetCommonDir, root + "/sheets/co");
    JovStrCopy(g_szAppSheetResDir, root + "/sheets/" + g_szResDir);
    JovStrCopy(g_szAppSoundDir, root + "/sounds");
    JovStrCopy(g_szAppVideoCommonDir, root + "/videos");
    JovStrCopy(g_szAppVideoResDir, root + "/videos/" + g_szResDir);
}

void SetGameFolders(const sGameInfo& game) {
    const std::string root = game.builtIn ? Join(g_szAssetBaseDir, game.code) : GetGameDownloadFolder(game.code);
    JovStrCopy(g_szGameFontDir, root + "/fonts");
    JovStrCopy(g_szGameImageCommonDir, root + "/images/co");
    JovStrCopy(g_szGameImageResDir, root + "/images/" + g_szResDir);
    JovStrCopy(g_szGameSheetCommonDir, root + "/sheets/co");
    JovStrCopy(g_szGameSheetResDir, root + "/sheets/" + g_szResDir);
    JovStrCopy(g_szGameSoundDir, root + "/sounds");
    JovStrCopy(g_szGameVideoCommonDir, root + "/videos");
    JovStrCopy(g_szGameVideoResDir, root + "/videos/" + g_szResDir);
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
std::string AppCommonSheet(std::string_view name) {
    return Join(g_szAppSheetCommonDir, name);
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
std::string GameCommonSheet(std::string_view name) {
    return Join(g_szGameSheetCommonDir, name);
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
