// A poker machine's pay table: the hands' names, what each pays at the current bet, and the bar that blinks on a win.
#pragma once

#include "platform/engine/Label.h"
#include "poker/PokerInfo.h"

#include <vector>

class CPayoutBoard {
public:
    // False when a picture is missing.
    bool Build(engine::Node& screen, const SPokerInfo& machine);

    void ShowPays(std::uint64_t bet);

    void PutBarOn(int row);
    void RestartBlink() { m_blinkTimer = 0; }
    void Blink(float dt);
    void HideBar();

private:
    int LineY(int row) const;

    std::span<const SPokerPayout> m_payouts;
    std::vector<engine::Label*> m_payLabels;
    engine::Node* m_dimBar = nullptr;
    engine::Node* m_litBar = nullptr;
    float m_blinkTimer = 0;
};
