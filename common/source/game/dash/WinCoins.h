// The four coins that fly from the won field to the balance, over and over, while a win is counted.
#pragma once

#include "platform/engine/Node.h"

#include <array>

class CJovSpriteSheet;

class CWinCoins {
public:
    bool Build(engine::Node& screen);

    // Lines the coins up to leave one after another.
    void Queue();
    // Sends off those whose turn has come. Only a count-up calls this, so the stream ends with it.
    void Launch(float dt, bool atRandomAngles);
    // Turns the coins in flight and fades those that have arrived.
    void Update(float dt);
    void Clear();

private:
    struct SCoin {
        CJovSpriteSheet* sheet = nullptr;
        engine::RefPtr<engine::Action> flight;
        float angle = 0;
        float fadeLeft = 0;
        float delay = 0;

        void TakeOff();
        void Fly(float dt);
        void Fade(float dt);
        void Hide();
    };

    std::array<SCoin, 4> m_coins;
};
