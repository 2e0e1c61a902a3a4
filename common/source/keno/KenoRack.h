// The twenty balls, the rack of two columns that they fall into, and the mascot who throws them.
#pragma once

#include "framework/widgets/JovSpriteSheet.h"
#include "keno/KenoRules.h"
#include "platform/engine/Action.h"
#include "platform/engine/Label.h"

#include <functional>

class CKenoRack {
public:
    // What befalls a ball, in this order. Each is told the ball's index.
    struct SEvents {
        std::function<void(int)> launched;
        std::function<void(int)> bounced;
        std::function<void(int)> landed;
    };

    // False when a picture or the font is missing.
    bool Build(engine::Node& screen, SEvents events);

    // Puts the balls where they come to rest.
    void Fill(const KenoDraw& draw);

    void StartDrop();
    // Answers whether the rack is empty.
    bool UpdateDrop();

    void MoveMascotIn();
    void MoveMascotOut();
    bool HasMascotArrived() const { return engine::isDone(m_mascotMove); }

    void StartThrow(const KenoDraw& draw, float secondsApart);
    // Answers whether every ball has landed.
    bool UpdateThrow(float dt);

    // The star on the last ball.
    void ShowStar();
    void HideStar();

private:
    enum eFlight {
        kFlight_Resting = 0,
        kFlight_Waiting = 1,
        kFlight_Flying = 2,
        kFlight_Landed = 3,
        kFlight_Scored = 4
    };

    struct sKenoBall {
        eFlight flight = kFlight_Resting;
        engine::Node* picture = nullptr;
        engine::Label* number = nullptr;
        engine::RefPtr<engine::Action> action;
        float launchTime = 0;
    };

    void MoveMascot(int x, float seconds);
    void UpdateBall(int index);
    engine::Action* MakeFlight(int index);
    // A ball is at the top of its throw; it first strikes its place in the rack.
    void Action1Done();
    void Action2Done(int index) { m_events.bounced(index); }

    SEvents m_events;
    std::array<sKenoBall, kNumBalls> m_sBalls;
    CJovSpriteSheet* m_star = nullptr;
    CJovSpriteSheet* m_mascot = nullptr;
    engine::RefPtr<engine::Action> m_mascotMove;
    float m_fBallTimer = 0;
    int m_nBallsThrown = 0;
    int m_nBallsDone = 0;
};
