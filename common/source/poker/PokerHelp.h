// The help pages of a poker machine.
#pragma once

#include "game/help/SceneHelp.h"
#include "poker/PokerInfo.h"

class CPokerHelp final : public CSceneHelp {
public:
    explicit CPokerHelp(const SPokerInfo& machine);
};

template <const SPokerInfo& machine>
struct CPokerHelpOf {
    static engine::Scene* scene() { return MakeScene<CPokerHelp>(machine); }
};
