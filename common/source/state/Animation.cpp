#include "state/Animation.h"

#include "framework/widgets/JovSpriteSheet.h"

CJovSpriteSheet* CreateAnimation(const char* name, bool fromApp, bool unused) {
    // The framework has the same rule, and what it makes is always a sheet.
    return static_cast<CJovSpriteSheet*>(CJovSpriteAnimation::CreateAnimation(name, fromApp, unused));
}
