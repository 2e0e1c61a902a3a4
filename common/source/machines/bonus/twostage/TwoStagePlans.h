// The arithmetic of the games whose board, on a lucky day, leads on to a second stage with a single pick.
#pragma once

#include "machines/bonus/BonusPlans.h"

enum class eSecondPrize {
    kHeldBack,  // out of a large award
    kFromModel, // the model's second level, on top of the award
};

struct STwoStageRules {
    int minPicks = 2; // the most is one for each item
    int items = 0;
    eSecondPrize secondPrize = eSecondPrize::kHeldBack;
    int tieStep = 25; // what sets the top prize apart from an equal one
    SDecoyRules decoys = {.step = 25};
};

struct STwoStagePlan {
    int total = 0;
    SPickPlan first;
    int secondPrize = 0; // 0 in a game of one stage
};

// With a second prize, every item of the first stage is picked and the last pick finds its largest value.
SPickPlan PlanFirstStage(const STwoStageRules& rules, int picks, int prize, bool leadsOn);

// The prize, then a lower decoy, a higher one and, for a fourth item, a higher one still.
SPickPlan PlanSecondStage(int prize, int items);

STwoStagePlan DrawTwoStagePlan(const STwoStageRules& rules);

// How far from the middle of a full-sized target the arrow of that shot strikes: the larger its prize, the nearer.
int ArrowDistance(const SPickPlan& plan, int shot, bool leadsOn);
