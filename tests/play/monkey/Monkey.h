// A player who has no idea: taps, holds, drags, the back key, the background and long frames, all from one seed.
#pragma once

#include "tools/drive/driver/Driver.h"

#include <map>
#include <random>

class CMonkey {
public:
    CMonkey(CDriver& game, unsigned seed) : m_game(game), m_chance(seed) {}

    // Does anything at all, save quitting.
    void Play(int frames);

    // Only taps, and presses what is offered, until `done`. False when that leads nowhere for minutes.
    bool TapUntil(const std::function<bool()>& done);

    // The same with the back key too, until the lobby is on stage.
    bool FindLobby();

    int Below(int count) { return static_cast<int>(m_chance() % count); }

    // How often it has come upon each part of the game that takes some finding.
    const std::map<std::string_view, int>& Sights() const { return m_sights; }

private:
    SDrivePoint Anywhere();
    SDrivePoint AnyButton();
    SDrivePoint TemptingButton();
    void Move();
    void Back();
    void CheckPlayer();
    void LookAround();

    CDriver& m_game;
    std::mt19937 m_chance;
    bool m_keen = false; // on playing rather than on looking round
    std::map<std::string_view, int> m_sights;
    std::string_view m_lastSight;
};
