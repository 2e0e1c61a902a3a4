// Plays a bonus game by real touches, for the test that every machine goes through.
//
// A pick bonus needs nothing here. Any other game names its own player, in a file of its own:
//
//     const CBonusPlayerRow kPyramids({"QD", "DV", "DR"}, [](CBonusPlay& play) { ... });
#pragma once

#include "machines/bonus/BonusScreen.h"
#include "tools/drive/driver/Driver.h"

#include <random>

// One bonus game under way.
class CBonusPlay {
public:
    CBonusPlay(CDriver& game, CBonusScreen& bonus, unsigned seed);

    CDriver& Game() { return m_game; }
    // As it stood before anything was shown, in line bets.
    int Award() const { return m_award; }

    template <class T = CBonusScreen>
    T& Bonus() {
        return dynamic_cast<T&>(*m_bonus);
    }

    // The player's own chance, which leaves the game's random numbers alone.
    int Below(int count) { return static_cast<int>(m_chance() % count); }
    void Tap(SSpot spot);
    void TapIn(const SDesignRect& box) { Tap(CentreOf(box)); }

    // Until the game is over, makes a move after every pause of a random length, and lets `watch` see every frame.
    // It stops with the last frame of play still on the screen.
    void Play(
        const std::function<void()>& move, const std::function<void()>& watch = [] {});

    // The whole numbers on the screen, without the grey ones.
    std::vector<int> ShownValues() const;

private:
    bool IsOver() const { return m_bonus->Phase() > CBonusScreen::kPhase_Play; }
    void Frame();

    CDriver& m_game;
    engine::RefPtr<CBonusScreen> m_bonus;
    int m_award;
    std::mt19937 m_chance;
    std::function<void()> m_watch;
};

// Plays the game to its end and checks that what it showed comes to its award.
using BonusPlayer = void (*)(CBonusPlay&);

class CBonusPlayerRow {
public:
    CBonusPlayerRow(std::initializer_list<std::string_view> codes, BonusPlayer player);
};

// The machine's own player, or else PlayPicks.
BonusPlayer FindBonusPlayer(std::string_view code);

void PlayPicks(CBonusPlay& play);
