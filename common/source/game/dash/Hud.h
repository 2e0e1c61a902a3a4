// The two dashes of a game screen, with their fields and buttons.
#pragma once

#include "game/dash/ExperienceBar.h"
#include "game/dash/MultiplierTab.h"
#include "platform/engine/Label.h"
#include "platform/engine/Menu.h"
#include "shell/SaleClock.h"

#include <array>
#include <optional>

class CJovSpriteSheet;

enum class eHudButton { Buy, Wand, MaxBet, Menu, DoubleUp, BetDown, BetUp, Lines, Spin, Draw, Stop, Count };

struct SHudButtonSetup {
    eHudButton button;
    const char* art; // null leaves the button out
    engine::MenuItem::Callback callback;
};

struct SHudSetup {
    const char* bottomDash;
    const char* spinAnimation; // may be null
    std::vector<SHudButtonSetup> buttons;
    engine::MenuItem::Callback onHold;
};

class CHud {
public:
    // False when a picture or a font is missing.
    bool Build(engine::Node& screen, const SHudSetup& setup);

    // These pass over a button that the game does not have.
    void Enable(eHudButton button, bool enabled);
    void Show(eHudButton button, bool shown);
    // Enabled and shown, or neither.
    void Offer(eHudButton button, bool offered);
    bool IsEnabled(eHudButton button) const;
    bool IsOffered(eHudButton button) const;
    bool Is(eHudButton button, const engine::MenuItem* item) const;
    void SetTakesTouches(bool takes);

    void SetCredits(std::uint64_t credits);
    void SetLines(int lines);
    void SetLineBet(std::uint64_t lineBet) { m_lineBet.Set(lineBet); }
    void SetTotalBet(std::uint64_t bet) { m_totalBet.Set(bet); }
    void SetWon(std::uint64_t won);
    void SetStatus(const char* text, engine::Color colour);
    void SetWandMessages(const char* wand, const char* plays, engine::Color colour);

    // The header takes the place of the sale's clock and badge.
    void ShowFreeSpinHeader(bool show);
    void HideFreeSpinsPicture() { m_freeSpinsPicture->setVisible(false); }
    void SetFreeSpinCount(int count);

    void UpdateTimedSale();
    void LoadSaleBadge();
    void RemoveSaleBadge() { m_saleBadge.Remove(); }

    // An idle spin button glitters and rests by turns.
    void UpdateSpinAnimation(float dt, bool idle);

    CExperienceBar& ExperienceBar() { return m_experienceBar; }
    CMultiplierTab& MultiplierTab() { return m_multiplierTab; }

private:
    static constexpr float kSpinIdleSeconds = 5;

    struct SAmountField {
        engine::Label* label = nullptr;
        std::optional<std::uint64_t> shown;

        // Answers whether the amount is new.
        bool Set(std::uint64_t amount);
    };

    bool BuildDashes(const char* bottomDash);
    bool BuildButtons(const SHudSetup& setup);
    bool BuildFields();
    engine::MenuItem* Item(eHudButton button) const { return m_buttons[static_cast<std::size_t>(button)]; }
    void PulseDashCoin();
    void PulseWinAmountLabel();

    engine::Node* m_screen = nullptr;
    CExperienceBar m_experienceBar;
    CMultiplierTab m_multiplierTab;
    CSaleClock m_saleClock;
    CSaleBadge m_saleBadge;

    engine::Menu* m_menu = nullptr;
    engine::Menu* m_holdMenu = nullptr;
    std::array<engine::MenuItem*, static_cast<std::size_t>(eHudButton::Count)> m_buttons{};
    CJovSpriteSheet* m_spinAnimation = nullptr;
    float m_fSpinIdleTimer = kSpinIdleSeconds;

    SAmountField m_credits;
    SAmountField m_lineBet{.shown = 0};
    SAmountField m_totalBet{.shown = 0};
    SAmountField m_won{.shown = 0};
    engine::Label* m_lines = nullptr;
    int m_nShownLines = -1;
    engine::Label* m_status = nullptr;
    engine::Label* m_wand = nullptr;
    engine::Label* m_wandPlays = nullptr;

    engine::Node* m_freeSpinsPicture = nullptr;
    engine::Node* m_freeSpinBox = nullptr;
    engine::Label* m_freeSpinCount = nullptr;

    engine::Node* m_dashCoin = nullptr;
    engine::Node* m_winBox = nullptr;
    engine::RefPtr<engine::Action> m_dashCoinPulse;
    engine::RefPtr<engine::Action> m_winBoxPulse;
};
