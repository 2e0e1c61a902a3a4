// The bars and buttons around a view of the lobby: balance, level, experience, the signs of a sale, and the arrows.
// The door view adds its CBonusDash to this; a games menu adds only a back button.
#pragma once

#include "framework/widgets/JovMenu.h"
#include "framework/widgets/JovTickerTape.h"
#include "shell/ExperienceGauge.h"
#include "shell/SaleClock.h"

#include <cstdint>
#include <memory>

class CBonusDash;

// What the buttons of the two views call.
struct SDashButtons {
    engine::MenuItem::Callback buy;
    engine::MenuItem::Callback options;
    engine::MenuItem::Callback share;
    engine::MenuItem::Callback dailyWheel;
    engine::MenuItem::Callback coinBonus;
    engine::MenuItem::Callback back;
    engine::MenuItem::Callback leftArrow;
    engine::MenuItem::Callback rightArrow;
    engine::MenuItem::Callback holdArrow;
};

class CLobbyDash {
public:
    // Building stops at the first piece that cannot be loaded, and answers false. The rest is then done without.
    bool CreateUIDash(engine::Node& screen, const SDashButtons& buttons, CBonusDash& foot);
    bool CreateGameMenuDash(engine::Node& screen, const SDashButtons& buttons);
    void DestroyUIDash();
    void DestroyGameMenuDash();

    engine::Node* Root() const { return m_root; }

    void EnableButtons(bool enabled);
    void EnableArrows(bool left, bool right);
    bool IsLeftArrow(const engine::MenuItem* button) const { return button == m_leftArrow; }

    void UpdateCreditsAvailable();
    std::uint64_t GetCreditsShown() const { return m_creditsShown; }

    void LoadSaleStarBurst();
    void UpdateSaleClock() { m_saleClock.Update(); }

    // Announces the running sale or experience bonus, if there is one.
    void SelectTickerTape();
    void ClearTickerTape();
    void UpdateTickerTape();

private:
    void AddRoot(engine::Node& screen, int z);
    bool AddSaleSigns();
    bool AddBars(const char* bottomArt, int bottomY);
    bool AddButtons(const SDashButtons& buttons);
    bool AddArrows(const SDashButtons& buttons);
    bool AddLabels();
    void ShowPlayer();
    void UpdateLevel();
    void UpdateExperience();

    engine::Node* m_root = nullptr;
    engine::Node* m_background = nullptr; // a games menu's, which is no child of the root
    engine::Menu* m_menu = nullptr;
    CJovMenu* m_arrowMenu = nullptr;
    engine::MenuItem* m_leftArrow = nullptr;
    engine::MenuItem* m_rightArrow = nullptr;

    SExperienceGauge m_gauge;
    engine::Label* m_creditsLabel = nullptr;
    std::uint64_t m_creditsShown = 0;

    CSaleClock m_saleClock;
    CSaleBadge m_saleBadge;
    std::unique_ptr<CJovTickerTape> m_tickerTape;
    const char* m_tickerText = nullptr;
};
