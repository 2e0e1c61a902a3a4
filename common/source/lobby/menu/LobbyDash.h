// The bars and buttons around a view of the lobby: balance, level, experience, the signs of a sale, and the arrows.
// The door view adds its CBonusDash to this; a games menu adds only a back button.
#pragma once

#include "framework/widgets/JovMenu.h"
#include "framework/widgets/JovTickerTape.h"
#include "shell/SaleClock.h"

#include <cstdint>
#include <memory>

// What the buttons of both views call.
struct SDashButtons {
    engine::MenuItem::Callback buy;
    engine::MenuItem::Callback options;
    engine::MenuItem::Callback leftArrow;
    engine::MenuItem::Callback rightArrow;
    engine::MenuItem::Callback holdArrow;
};

class CLobbyDash {
public:
    void CreateUIDash(engine::Node& screen, const SDashButtons& buttons);
    void CreateGameMenuDash(engine::Node& screen, const SDashButtons& buttons, engine::MenuItem::Callback back);
    void Destroy();

    engine::Node* Root() const { return m_root; }
    engine::Menu* Menu() const { return m_menu; }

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
    void Create(engine::Node& screen, int z, const SDashButtons& buttons);
    void AddExperienceBar();
    void AddTickerTape();
    void AddButtons(const SDashButtons& buttons);
    void AddLabels();
    void UpdateLevel();
    void UpdateExperience();

    engine::Node* m_root = nullptr;
    engine::Node* m_background = nullptr;
    engine::Menu* m_menu = nullptr;
    CJovMenu* m_arrowMenu = nullptr;
    engine::MenuItem* m_leftArrow = nullptr;
    engine::MenuItem* m_rightArrow = nullptr;

    engine::Node* m_barLeft = nullptr;
    engine::Node* m_barMiddle = nullptr;
    engine::Node* m_barRight = nullptr;
    engine::Label* m_creditsLabel = nullptr;
    engine::Label* m_levelLabel = nullptr;
    engine::Label* m_experienceLabel = nullptr;
    std::uint64_t m_creditsShown = 0;

    CSaleClock m_saleClock;
    CSaleBadge m_saleBadge;
    std::unique_ptr<CJovTickerTape> m_tickerTape;
    const char* m_tickerText = nullptr;
};
