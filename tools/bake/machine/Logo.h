// A machine's name in lights: its tile in the lobby, and the larger sign of its loading screen.
#pragma once

#include "tools/bake/machine/Theme.h"

namespace bake {

CCanvas PaintLobbyLogo(const STheme& theme);
CCanvas PaintLoadingLogo(const STheme& theme);

} // namespace bake
