/*
 * Simulates and draws particles that are born along a horizontal line through the emitter. Each
 * update turns elapsed time into births, moves the particles and drops those whose age has reached
 * their life. Drawing derives tint and rotation from the fraction of life gone by, so a particle
 * stores neither. Random values come from a generator kept in each emitter.
 */
#include "platform/engine/Emitter.h"

#include "platform/engine/Director.h"

#include <algorithm>
#include <cmath>

namespace engine {

Emitter::Emitter(int totalParticles, const Settings& settings)
    : m_settings(settings), m_totalParticles(totalParticles) {
    // Births happen only below this count, so the vector never has to grow past the one
    // reservation.
    m_particles.reserve(totalParticles);
    const Size window = Director::shared().windowSize();
    setPosition({window.width / 2, window.height});
    scheduleUpdate();
}

Emitter* Emitter::createSnow() {
    return make<Emitter>(200, Settings{.emissionRate = 10,
                                       .life = {20, 5},
                                       .gravity = {0, -1},
                                       .speed = {30, 10},
                                       .direction = {-90, 12},
                                       .size = {10, 4}});
}

Emitter* Emitter::createRain() {
    return make<Emitter>(
        360, Settings{.emissionRate = 60, .life = {6, 0}, .speed = {140, 30}, .direction = {-90, 3}, .size = {6, 2}});
}

float Emitter::pick(Spread spread) {
    // These shifts can't turn a nonzero state into zero, where the generator would stick.
    m_noise ^= m_noise << 13;
    m_noise ^= m_noise >> 17;
    m_noise ^= m_noise << 5;
    // Read as signed, the state gives a factor from about -1 to 1, so {20, 5} yields 15 to 25.
    return spread.mean + spread.variance * float(int32_t(m_noise)) / float(INT32_MAX);
}

void Emitter::emit() {
    // Dividing by the scale cancels it: for a window 1024 wide and a scale of 2, reach is 256,
    // which the scale turns back into 512. A scale of 0 would divide by zero.
    const float reach = scaleX() == 0 ? 0 : Director::shared().windowSize().width / 2 / scaleX();
    const float direction = radians(pick(m_settings.direction));
    const float size = pick(m_settings.size);
    m_particles.push_back({.position = {pick({0, reach}), size},
                           .velocity = Vec2{std::cos(direction), std::sin(direction)} * pick(m_settings.speed),
                           .size = size,
                           .spin = pick(m_settings.startSpin),
                           .life = pick(m_settings.life),
                           .age = 0});
}

void Emitter::update(float dt) {
    // The fraction of a particle carries over: at 10 a second and a dt of 0.25, 2.5 are owed, two
    // are born and 0.5 stays. Births that find the emitter full are dropped, not postponed.
    for (m_owed += m_settings.emissionRate * dt; m_owed >= 1; m_owed -= 1) {
        if (liveParticles() < m_totalParticles)
            emit();
    }
    for (Particle& particle : m_particles) {
        particle.age += dt;
        particle.velocity = particle.velocity + m_settings.gravity * dt;
        particle.position = particle.position + particle.velocity * dt;
    }
    // Runs after the births too, so what is left has age below life. The division in draw relies
    // on that.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Emitter::draw(Renderer& renderer) {
    if (!m_texture)
        return;
    const Tint& from = m_settings.startTint;
    const Tint& to = m_settings.endTint;
    for (const Particle& particle : m_particles) {
        const float t = particle.age / particle.life;
        const auto blend = [t](uint8_t a, uint8_t b) { return uint8_t(std::lround(mix<float>(a, b, t))); };
        const Tint tint{
            {blend(from.color.r, to.color.r), blend(from.color.g, to.color.g), blend(from.color.b, to.color.b)},
            blend(from.opacity, to.opacity)};

        const float angle = radians(particle.spin * (1 - t));
        // Half the quad's width, turned clockwise: at 90 degrees right points down and up points
        // to the right.
        const Vec2 right = Vec2{std::cos(angle), -std::sin(angle)} * (particle.size / 2);
        const Vec2 up{-right.y, right.x};
        const Vec2 centre = particle.position;
        renderer.drawQuad(*m_texture,
                          {centre - right - up, centre + right - up, centre + right + up, centre - right + up},
                          cornersOf({0, 1, 1, -1}), tint);
    }
}

} // namespace engine
