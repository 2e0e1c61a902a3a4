/*
 * Animates the twenty balls and the mascot that throws them. The same sprites serve each game:
 * StartDrop and UpdateDrop empty the rack, then StartThrow and UpdateThrow fill it again, while
 * Fill sets a finished draw in place without any motion. The update methods are to be called on
 * each frame until they return true. What happens on the way is reported through the events given
 * to Build, so the rack itself knows nothing of picks or pays.
 */
#include "keno/KenoRack.h"

#include "shell/Sheets.h"
#include "state/Animation.h"
#include "state/AssetPaths.h"

namespace {

enum eRackZOrder { kZBall = 10, kZMascot = 20, kZStar = 120 };

constexpr int kLaunchX = 860;
constexpr int kLaunchY = 124;
constexpr int kTopOfThrow = -40;
constexpr int kBounceHeight = 20;
constexpr int kDropDepth = 700;
constexpr engine::Vec2 kNumberOnBall = {38, 42};

constexpr int kMascotOnStageX = 893;
constexpr int kMascotY = 67;
constexpr int kMascotFps = 30;

// The rack fills from the bottom, right column first.
constexpr int RackX(int ball) {
    return ball % 2 == 0 ? 682 : 616;
}

// Two balls share a row: balls 0 and 1 lie at y 560, and balls 18 and 19 at 560 - 55 * 9 = 65.
constexpr int RackY(int ball) {
    return 560 - 55 * (ball / 2);
}

} // namespace

bool CKenoRack::Build(engine::Node& screen, SEvents events) {
    m_events = std::move(events);
    for (int index = 0; index < kNumBalls; ++index) {
        sKenoBall& ball = m_sBalls[index];
        ball.picture = AddHidden(&screen, CJovSprite::create(GameImage("dq_ball.png")),
                                 {.x = kLaunchX, .y = kLaunchY, .anchor = kTopLeft, .z = kZBall});
        ball.number = engine::Label::create(std::to_string(index + 1), AppFont("hatten_white_42.fnt"));
        if (!ball.picture || !ball.number)
            return false;
        ball.number->setPosition(kNumberOnBall);
        ball.number->setColor(engine::kBlack);
        ball.picture->addChild(ball.number);
    }
    m_star = AddHidden(&screen, CreateAnimation("dq_star.plist", false),
                       {.x = 598, .y = 45, .anchor = kTopLeft, .z = kZStar});
    m_mascot = AddNode(&screen, CreateAnimation("dq_quob.plist", false),
                       {.x = kDesignWidth, .y = kMascotY, .anchor = kTopLeft, .z = kZMascot});
    return m_star && m_mascot;
}

void CKenoRack::Fill(const KenoDraw& draw) {
    for (int index = 0; index < kNumBalls; ++index) {
        sKenoBall& ball = m_sBalls[index];
        SetPosition(ball.picture, RackX(index), RackY(index));
        ball.number->setText(std::to_string(draw[index]));
        ball.picture->setVisible(true);
    }
}

void CKenoRack::StartDrop() {
    m_nBallsDone = 0;
    // Screen places are given here with y growing downwards, but the engine's y grows upwards,
    // hence the minus sign.
    const engine::Vec2 down = {0, -static_cast<float>(JovScaleY(kDropDepth))};
    for (sKenoBall& ball : m_sBalls)
        ball.action = ball.picture->runAction(engine::act::moveBy(0.4f, down));
}

bool CKenoRack::UpdateDrop() {
    for (sKenoBall& ball : m_sBalls) {
        if (ball.action && ball.action->isDone()) {
            // Clearing the action makes sure that a ball is counted once, however many updates the
            // others still need.
            ball.action = nullptr;
            ball.picture->setVisible(false);
            ++m_nBallsDone;
        }
    }
    return m_nBallsDone == kNumBalls;
}

void CKenoRack::MoveMascotIn() {
    MoveMascot(kMascotOnStageX, 0.4f);
}

void CKenoRack::MoveMascotOut() {
    // The mascot is anchored at its top left corner, so at x kDesignWidth it stands just past the
    // right edge, where Build first put it.
    MoveMascot(kDesignWidth, 0.2f);
}

void CKenoRack::MoveMascot(int x, float seconds) {
    m_mascotMove = m_mascot->runAction(engine::act::moveTo(seconds, JovDesignToScreen(x, kMascotY)));
}

void CKenoRack::StartThrow(const KenoDraw& draw, float secondsApart) {
    for (int index = 0; index < kNumBalls; ++index) {
        sKenoBall& ball = m_sBalls[index];
        // The balls are moved back but not hidden here. They must be hidden already, as Build and
        // UpdateDrop leave them, or they would show at the launch point before their turn.
        SetPosition(ball.picture, kLaunchX, kLaunchY);
        ball.number->setText(std::to_string(draw[index]));
        ball.flight = kFlight_Waiting;
        // With 0.15 seconds between balls, ball 3 leaves at 0.45. The times count from the start
        // of the throw, so a slow frame can launch several balls at once without delaying the
        // later ones.
        ball.launchTime = index * secondsApart;
    }
    m_mascot->play(kJovAnim_LoopFromCurrent, kMascotFps, kJovAnimForever);
    m_fBallTimer = 0;
    m_nBallsThrown = 0;
    m_nBallsDone = 0;
}

bool CKenoRack::UpdateThrow(float dt) {
    m_fBallTimer += dt;
    for (int index = 0; index < kNumBalls; ++index)
        UpdateBall(index);
    if (m_nBallsDone < kNumBalls)
        return false;
    m_mascot->stop();
    m_mascot->setFrame(1);
    return true;
}

void CKenoRack::UpdateBall(int index) {
    sKenoBall& ball = m_sBalls[index];
    // A ball takes at most one step in each update: waiting, flying, landed, scored. No branch
    // handles a scored ball, so landed is reported once for each, in the update after its flight
    // was found to be done.
    if (ball.flight == kFlight_Waiting && m_fBallTimer > ball.launchTime) {
        ball.flight = kFlight_Flying;
        ball.picture->setVisible(true);
        ball.action = ball.picture->runAction(MakeFlight(index));
        m_events.launched(index);
    } else if (ball.flight == kFlight_Flying && ball.action->isDone()) {
        ball.flight = kFlight_Landed;
        ball.action = nullptr;
    } else if (ball.flight == kFlight_Landed) {
        ball.flight = kFlight_Scored;
        ++m_nBallsDone;
        m_events.landed(index);
    }
}

// Up out of the screen, down into the rack, and one bounce.
engine::Action* CKenoRack::MakeFlight(int index) {
    const auto moveTo = [index](int y, float seconds) {
        return engine::act::moveTo(seconds, JovDesignToScreen(RackX(index), y));
    };
    const int rest = RackY(index);
    // The flight lasts 0.3 + 0.5 + 0.1 + 0.2 = 1.1 seconds. Action2Done comes at 0.8, when the
    // ball first touches its place, whereas the landed event waits until the bounce is over.
    return engine::act::sequence({
        moveTo(kTopOfThrow, 0.3f),
        engine::act::call([this] { Action1Done(); }),
        moveTo(rest, 0.5f),
        engine::act::call([this, index] { Action2Done(index); }),
        moveTo(rest - kBounceHeight, 0.1f),
        moveTo(rest, 0.2f),
    });
}

// By the time that the last ball but one is up, the last has left the mascot's hands.
void CKenoRack::Action1Done() {
    // The count is of balls that have reached the top, and it goes up before the test, so the
    // mascot stops on the nineteenth. StartThrow must reset it for each draw.
    if (++m_nBallsThrown == kNumBalls - 1)
        m_mascot->stop();
}

void CKenoRack::ShowStar() {
    ShowAndPlay(m_star, kJovAnim_Loop);
}

void CKenoRack::HideStar() {
    StopAndHide(m_star);
}
