// Particles that fall from along the top of the window, whatever the emitter's scale. Lengths and speeds are
// in the emitter's own space.
#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/Texture.h"

namespace engine {

class Emitter : public Node {
public:
    // Each particle draws its own value from `mean - variance` to `mean + variance`.
    struct Spread {
        float mean = 0;
        float variance = 0;
    };

    struct Settings {
        // Particles a second.
        float emissionRate = 0;
        Spread life;
        Vec2 gravity;
        Spread speed;

        // Degrees counter-clockwise from the x axis.
        Spread direction;
        Spread size;

        // Degrees clockwise at birth; a particle turns back to 0 over its life.
        Spread startSpin;
        Tint startTint;
        Tint endTint;
    };

    Emitter(int totalParticles, const Settings& settings);

    // Few, large and drifting.
    static Emitter* createSnow();

    // Many, small and straight.
    static Emitter* createRain();

    Settings& settings() { return m_settings; }
    int totalParticles() const { return m_totalParticles; }
    int liveParticles() const { return int(m_particles.size()); }
    void setTexture(Texture* texture) { m_texture = texture; }

    void update(float dt) override;

protected:
    void draw(Renderer& renderer) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size;
        float spin;
        float life;
        float age;
    };

    void emit();
    float pick(Spread spread);

    Settings m_settings;
    int m_totalParticles;
    RefPtr<Texture> m_texture;
    std::vector<Particle> m_particles;
    float m_owed = 0;
    uint32_t m_noise = 0x9e3779b9; // its own generator: the C library's sequence belongs to the game
};

} // namespace engine
