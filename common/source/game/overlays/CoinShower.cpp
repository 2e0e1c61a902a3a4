/*
 * Hangs an emitter under a holder node and retunes it for falling coins; removing the holder takes
 * the emitter off the screen with it.
 */
#include "game/overlays/CoinShower.h"

#include "framework/widgets/JovPlace.h"
#include "platform/engine/Emitter.h"
#include "state/AssetPaths.h"

CCoinShower::CCoinShower(engine::Node& screen, engine::Emitter& emitter, int z) : m_holder(engine::Node::create()) {
    constexpr int kEmitterZ = 10;
    screen.addChild(m_holder, z);
    m_holder->addChild(&emitter, kEmitterZ);

    engine::Emitter::Settings& coins = emitter.settings();
    coins.life = {4, 1};
    coins.gravity = {0, -40};
    coins.speed = {120, 20};
    coins.startSpin = {-360, 720};
    coins.startTint = coins.endTint = {engine::kWhite};
    // Replaces coins about as fast as they expire: 100 particles living 4 seconds on average need
    // 25 a second.
    coins.emissionRate = static_cast<float>(emitter.totalParticles()) / coins.life.mean;

    emitter.setTexture(engine::Texture::load(AppImage("windfall_coin.png")));
    const engine::Vec2 scale = FittedScale(8);
    emitter.setScale(scale.x, scale.y);
}
