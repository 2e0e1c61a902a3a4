/*
 * Wraps the content of a derived screen in a ground and a version line, then on each update moves
 * the timer on before RunState reads it.
 */
#include "shell/StartupScreen.h"

#include "framework/core/JovString.h"
#include "framework/widgets/JovPlace.h"
#include "framework/widgets/JovShadowLabelBMFont.h"
#include "state/Globals.h"

#include <algorithm>

namespace {
constexpr int kLineZ = 2;
constexpr int kVersionY = 748;
} // namespace

bool CStartupScreen::init() {
    AddShade(this, engine::kOpaque, m_groundZ);
    const std::string version = JovFormat("%s v%s Build %s", g_szGameName, g_szVersion, g_szBuildVersion);
    const bool made = AddContent() && AddLine(version.c_str(), kVersionY, kBottomCentre);
    // The flag is static and is not cleared here, so one failure stays on record whatever the
    // other screen does.
    s_failed = s_failed || !made;
    return made;
}

void CStartupScreen::update(float dt) {
    AdvanceServerClock(dt);
    // One slow frame cannot use up a wait: a frame of 2 seconds counts as 0.067.
    m_time += std::min(dt, kLongestLoadingFrame);
    RunState();
}

CJovShadowLabelBMFont* CStartupScreen::AddLine(const char* text, int y, engine::Vec2 anchor) {
    return AddNode(this, CJovShadowLabelBMFont::create(text, AppFont("calibri_bold_white_32.fnt").c_str()),
                   {.x = kDesignCentreX, .y = y, .anchor = anchor, .z = kLineZ});
}
