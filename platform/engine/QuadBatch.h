// Queues quads and draws those that share a texture in one call. A quad may join an earlier call as long as it
// overlaps nothing that is drawn between, so reels and dashes need about one call a texture.
#pragma once

#include "platform/engine/Renderer.h"

namespace engine {

class QuadBatch {
public:
    struct Material {
        Texture* texture;
        bool blended;

        friend bool operator==(Material, Material) = default;
    };

    QuadBatch();

    // `corners` are in clip space; what lies wholly outside it is dropped.
    void add(Material material, const Corners& corners, const Corners& uv, Tint tint);
    void flush();

    // The GL objects went with their context.
    void forgetContext();

    int drawCalls = 0;

private:
    static constexpr size_t kCapacity = 2048;

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::array<uint8_t, 4> color;
    };
    using Vertices = std::array<Vertex, 4>;

    struct Quad {
        Vertices vertices;
        Vec2 low;
        Vec2 high;
        size_t call;
    };

    struct Call {
        Material material;
        size_t quads = 0;
        size_t next = 0; // where its next quad goes while sorting
    };

    size_t callFor(Material material, Vec2 low, Vec2 high);
    void sortByCall();
    void uploadNewTextures() const;
    void createObjects();
    void bindObjects();

    std::vector<Quad> m_quads;
    std::vector<Call> m_calls;
    std::vector<Vertices> m_sorted;
    unsigned m_program = 0;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
};

} // namespace engine
