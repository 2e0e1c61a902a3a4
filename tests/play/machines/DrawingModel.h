// A model whose bonus is one round, with an award of one draw of the C library's generator, so that a test can replay
// the order in which a bonus draws.
#pragma once

#include "framework/core/JovRandom.h"
#include "framework/slots/JovMathModel.h"

class CDrawingModel final : public CJovMathModel {
public:
    CDrawingModel() {
        for (int symbols = 3; symbols <= 5; ++symbols)
            SetBonusInfo(symbols, 1, nullptr, nullptr);
    }

    static int Draw() { return 300 + 25 * JovRandomInt(8); }
    int GetBonusWin(int, int level, int) override { return level == 1 ? Draw() : 0; }
};
