// The help pages of video poker and keno.
#pragma once

#include "tools/bake/machine/Theme.h"

struct SPokerInfo;

namespace bake {

// Every paying hand by an example, and how to play.
CCanvas PaintPokerRulesPage(const SPokerInfo& machine, const STheme& theme);
// The wild joker and the bonus.
CCanvas PaintJokerPage(const STheme& theme);
CCanvas PaintKenoPaysPage(const STheme& theme);

} // namespace bake
