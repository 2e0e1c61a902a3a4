/*
 * Picks the folder by the file's kind and owner, then has CJovSpriteSheet load the file from
 * there.
 */
#include "framework/widgets/JovSpriteAnimation.h"

#include "framework/core/JovAssetFolders.h"
#include "framework/core/JovString.h"
#include "framework/widgets/JovSpriteSheet.h"

#include <cstring>

CJovSpriteAnimation* CJovSpriteAnimation::CreateAnimation(const char* file, bool appFolder, bool /*flag*/) {
    const char* folder = appFolder ? g_szAppImageResDir : g_szGameImageResDir;
    // The file must not be null, and the extension is matched anywhere in its name.
    if (std::strstr(file, ".plist"))
        folder = appFolder ? g_szAppSheetResDir : g_szGameSheetResDir;
    else if (std::strstr(file, ".bik"))
        return nullptr;
    return *folder ? CJovSpriteSheet::create(JovFormat("%s/%s", folder, file)) : nullptr;
}
