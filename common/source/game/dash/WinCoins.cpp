/*
 * Keeps a stream of spinning coins going, each with its own delay, flight and fade. Queue sets the
 * delays, Launch counts them down and sends the coins off, and Update takes a coin from flight to
 * fade. An arrival sets a new delay, so the stream repeats for as long as Launch is called.
 */
#include "game/dash/WinCoins.h"

#include "framework/core/JovRandom.h"
#include "framework/widgets/JovPlace.h"
#include "framework/widgets/JovSpriteSheet.h"
#include "game/Layers.h"
#include "shell/Sheets.h"
#include "state/Animation.h"

namespace {

constexpr SPlace kStart = {.x = 702, .y = 674, .z = kGameZ_WinCoins};
constexpr engine::Vec2 kGoal = {108, 32};

constexpr float kFirstDelay = 0.0005f; // a delay of 0 means that the coin is not waiting
constexpr float kSpacingSeconds = 0.2f;
constexpr float kRelaunchDelay = 0.6005f;
constexpr float kFlightSeconds = 0.3f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kDegreesPerSecond = 180;

} // namespace

bool CWinCoins::Build(engine::Node& screen) {
    for (SCoin& coin : m_coins) {
        coin.sheet = AddHidden(&screen, CreateAnimation("ui_coin_spin.plist", true), kStart);
        if (!coin.sheet)
            return false;
    }
    return true;
}

void CWinCoins::Queue() {
    // The four coins get 0.0005, 0.2005, 0.4005 and 0.6005 seconds.
    for (std::size_t i = 0; i < m_coins.size(); ++i)
        m_coins[i].delay = kFirstDelay + kSpacingSeconds * i;
}

void CWinCoins::Launch(float dt, bool atRandomAngles) {
    for (SCoin& coin : m_coins) {
        if (coin.delay <= 0)
            continue;
        coin.delay -= dt;
        if (coin.delay > 0)
            continue;
        if (atRandomAngles)
            coin.angle = static_cast<float>(JovRandomInt(360));
        coin.TakeOff();
    }
}

void CWinCoins::Update(float dt) {
    for (SCoin& coin : m_coins) {
        if (coin.flight)
            coin.Fly(dt);
        if (coin.fadeLeft > 0)
            coin.Fade(dt);
    }
}

void CWinCoins::Clear() {
    for (SCoin& coin : m_coins) {
        // Needs a Build that succeeded, since the sheet is used without a test.
        coin.sheet->stopAllActions();
        coin.flight.reset();
        coin.delay = 0;
        coin.Hide();
    }
}

void CWinCoins::SCoin::TakeOff() {
    // Marks the coin as not waiting, so Launch passes over it until it has arrived.
    delay = 0;
    fadeLeft = 0;
    SetPosition(sheet, kStart.x, kStart.y);
    sheet->setRotation(angle);
    sheet->setOpacity(engine::kOpaque);
    ShowAndPlay(sheet, kJovAnim_Loop);
    // Drops any earlier move, which would otherwise pull at the coin along with the new one.
    sheet->stopAllActions();
    flight = sheet->runAction(engine::act::moveTo(kFlightSeconds, JovDesignToScreen(kGoal.x, kGoal.y)));
}

void CWinCoins::SCoin::Fly(float dt) {
    if (flight->isDone()) {
        flight.reset();
        fadeLeft = kFadeSeconds;
        // Longer than the fade of 0.5 seconds, so a coin is gone for about 0.1 seconds before it
        // leaves again.
        delay = kRelaunchDelay;
        return;
    }
    angle += dt * kDegreesPerSecond;
    if (angle >= 360)
        angle -= 360;
    sheet->setRotation(angle);
}

void CWinCoins::SCoin::Fade(float dt) {
    fadeLeft -= dt;
    // With half the fade left, 0.25 seconds, the opacity is half of kOpaque.
    if (fadeLeft <= 0)
        Hide();
    else
        sheet->setOpacity(static_cast<std::uint8_t>(fadeLeft * (engine::kOpaque / kFadeSeconds)));
}

void CWinCoins::SCoin::Hide() {
    fadeLeft = 0;
    StopAndHide(sheet);
}
