// The foot of the door view's dash: the share button, the daily wheel with its countdown, the run of consecutive
// days and the coin bonus. In a games menu it has no nodes, but still keeps the wheel's time.
#pragma once

#include "lobby/DailyRules.h"
#include "platform/engine/Label.h"
#include "platform/engine/Menu.h"

#include <array>

class CJovSpriteSheet;
struct SDashButtons;

class CBonusDash {
public:
    // The dash adds these among its own pieces. Each answers false at the first that cannot be loaded.
    bool AddFreePlayBurst(engine::Node& screen);
    bool AddNextSpinLabel(engine::Node& screen);
    bool AddButtons(engine::Node& root, engine::Menu& menu, const SDashButtons& buttons);
    bool AddCoinBonus(engine::Node& root);
    void Destroy();

    // Follows the dash's other buttons.
    void SetEnabled(bool enabled);

    void UpdateNextSpinTime(float dt);
    bool IsWheelOffered() const { return m_wheelButton && m_wheelButton->isEnabled(); }

    // Under a pop-up the amount grows, but the button stays as it is.
    void FillCoinBonus(bool underPopup);
    void CollectCoinBonus();

    void ShowConsecutiveDays();
    void UpdateFreePlay();

private:
    bool AddWedges(engine::Node& root);
    void UpdateBonusCredits();

    bool m_enabled = true;

    engine::MenuItem* m_wheelButton = nullptr;
    engine::Label* m_nextSpinLabel = nullptr;
    float m_nextSpinTimer = 1;
    bool m_spinReady = false;

    engine::MenuItem* m_coinBonusButton = nullptr;
    engine::Label* m_coinBonusLabel = nullptr;
    CJovSpriteSheet* m_collectAnimation = nullptr;
    bool m_collectShown = false;

    std::array<engine::Node*, kMaxConsecutiveDays> m_wedges{};
    engine::Node* m_freePlayBurst = nullptr;
};
