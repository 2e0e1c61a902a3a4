// Quarrendel Poker: jacks or better, with 52 cards and no bonus.
#pragma once

#include "poker/PokerBase.h"
#include "poker/PokerHelp.h"
#include "shell/BlankScreen.h"

// The help screen takes this object as a template argument, by reference.
extern const SPokerInfo g_sQP_Poker;

class CPokerQuarrendelPokerGame final : public CPokerBase {
public:
    CPokerQuarrendelPokerGame() : CPokerBase(g_sQP_Poker) {}

    static engine::Scene* scene() { return MakeScene<CPokerQuarrendelPokerGame>(); }

private:
    // CountBonusCards counts sevens in every game type, so without this override three sevens
    // would start a bonus intro here.
    int BonusWinHeld() const override { return 0; }
};

using CPokerQuarrendelPokerBonus = CBlankScreenOf<kScene_QuarrendelPokerBonus>;
using CPokerQuarrendelPokerHelp = CPokerHelpOf<g_sQP_Poker>;
