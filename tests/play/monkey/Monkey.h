// A player who has no idea: taps, holds, drags, the back key, the background and long frames, all from one seed.
#pragma once

#include "tools/drive/driver/Driver.h"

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

private:
    SDrivePoint Anywhere();
    SDrivePoint AnyButton();
    void Move();
    void Back();
    void CheckPlayer();

    CDriver& m_game;
    std::mt19937 m_chance;
};
