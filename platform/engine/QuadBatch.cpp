/*
 * Collects textured quads and draws them with as few GL draw calls as their overlaps allow. Each
 * added quad is assigned to a call of its material, and a flush groups the vertices by call,
 * uploads them in one buffer and issues the calls in order. A full batch flushes itself; otherwise
 * quads wait until flush is called. GL objects are made at the first flush that has quads, and
 * again after the context is forgotten.
 */
#include "platform/engine/QuadBatch.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {

enum Attribute : GLuint { kPosition, kUv, kColor };

constexpr size_t kIndicesPerQuad = 6;

constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
varying vec2 pixelUv;
varying vec4 pixelColor;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    pixelUv = uv;
    pixelColor = color;
})";

// GLES 2 makes highp optional in fragment shaders, hence the fallback. The vertex colour is
// already multiplied by its opacity, to suit the blend function set in bindObjects.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 pixelUv;
varying vec4 pixelColor;
void main() {
    gl_FragColor = texture2D(picture, pixelUv) * pixelColor;
})";

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL only marks the shader for deletion, and keeps it while it is attached to the program.
    glDeleteShader(shader);
}

std::array<uint8_t, 4> premultiplied(Tint tint) {
    // Adding 127 rounds to the nearest value: 200 at opacity 128 gives 25727 / 255, which is 100.
    // Opacity 255 leaves the channel unchanged.
    const auto scale = [&](uint8_t channel) { return uint8_t((channel * tint.opacity + 127) / 255); };
    return {scale(tint.color.r), scale(tint.color.g), scale(tint.color.b), tint.opacity};
}

// GL takes an offset into a buffer in the place of a pointer.
const void* bufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

QuadBatch::QuadBatch() {
    // A quad opens at most one call, so neither list outgrows kCapacity. m_sorted is written by
    // index and needs its full size at once.
    m_quads.reserve(kCapacity);
    m_calls.reserve(kCapacity);
    m_sorted.resize(kCapacity);
}

void QuadBatch::add(Material material, const Corners& corners, const Corners& uv, Tint tint) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    // Corners are in clip space, where the screen runs from -1 to 1. Quads wholly outside it, or
    // without width or height, are dropped.
    if (right <= -1 || left >= 1 || top <= -1 || bottom >= 1 || left == right || bottom == top)
        return;
    // Must come before callFor, since a flush clears the calls that its answer indexes.
    if (m_quads.size() == kCapacity)
        flush();

    Quad quad{.low = {left, bottom}, .high = {right, top}};
    const std::array<uint8_t, 4> color = premultiplied(tint);
    for (size_t i = 0; i < 4; ++i)
        quad.vertices[i] = {corners[i], uv[i], color};
    quad.call = callFor(material, quad.low, quad.high);
    ++m_calls[quad.call].quads;
    m_quads.push_back(quad);
}

// Finds the call a quad can join without changing what covers what. Take A with texture 1, B with
// texture 2, then C with texture 1: C joins A's call if it is clear of B, and otherwise opens a
// third. Bounding boxes are compared, so a rotated quad may open a call needlessly, but the order
// stays right.
size_t QuadBatch::callFor(Material material, Vec2 low, Vec2 high) {
    const auto latest = std::find_if(m_calls.rbegin(), m_calls.rend(),
                                     [material](const Call& call) { return call.material == material; });
    if (latest != m_calls.rend()) {
        // Turns the reverse iterator into an index: with three calls, the last gives 3 - 0 - 1 =
        // 2.
        const size_t call = m_calls.rend() - latest - 1;
        const auto liesBetween = [&](const Quad& other) {
            // Strict comparisons let quads that merely share an edge count as clear of each other.
            return other.call > call && low.x < other.high.x && other.low.x < high.x && low.y < other.high.y &&
                   other.low.y < high.y;
        };
        if (latest == m_calls.rbegin() || std::none_of(m_quads.rbegin(), m_quads.rend(), liesBetween))
            return call;
    }
    m_calls.push_back({material});
    return m_calls.size() - 1;
}

// A counting sort: calls of 2, 1 and 3 quads start at 0, 2 and 3. Quads of one call keep the order
// of adding, which matters where they overlap.
void QuadBatch::sortByCall() {
    size_t start = 0;
    for (Call& call : m_calls) {
        call.next = start;
        start += call.quads;
    }
    for (const Quad& quad : m_quads)
        m_sorted[m_calls[quad.call].next++] = quad.vertices;
}

void QuadBatch::uploadNewTextures() const {
    std::vector<Texture*> textures;
    for (const Call& call : m_calls) {
        Texture* texture = call.material.texture;
        // Calls may share a texture, as they can differ in blending, so repeats are left out.
        if (!texture->isResident() && std::ranges::find(textures, texture) == textures.end())
            textures.push_back(texture);
    }
    Texture::makeResident(textures);
}

void QuadBatch::flush() {
    if (m_quads.empty())
        return;
    // Sorting, residency and binding all come before the draws, which need the sorted vertices,
    // the texture names and the bound buffers.
    sortByCall();
    uploadNewTextures();
    bindObjects();
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_quads.size() * sizeof(Vertices)), m_sorted.data(), GL_STREAM_DRAW);

    size_t first = 0;
    for (const Call& call : m_calls) {
        (call.material.blended ? glEnable : glDisable)(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, call.material.texture->glName());
        // Indices count from the start of the whole vertex buffer, so the offset picks the quads:
        // with 2 quads before it, a call starts 2 * 6 * 2 = 24 bytes in.
        glDrawElements(GL_TRIANGLES, GLsizei(call.quads * kIndicesPerQuad), GL_UNSIGNED_SHORT,
                       bufferOffset(first * kIndicesPerQuad * sizeof(GLushort)));
        first += call.quads;
        ++drawCalls;
    }
    m_quads.clear();
    m_calls.clear();
}

void QuadBatch::forgetContext() {
    m_quads.clear();
    m_calls.clear();
    // Zero makes the next bindObjects create everything anew. Nothing is deleted, as the old names
    // went with their context. Waiting quads are dropped.
    m_program = 0;
}

void QuadBatch::createObjects() {
    m_program = glCreateProgram();
    attachShader(m_program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(m_program, GL_FRAGMENT_SHADER, kFragmentShader);
    // Attribute locations take effect at linking, so they are bound before it.
    glBindAttribLocation(m_program, kPosition, "position");
    glBindAttribLocation(m_program, kUv, "uv");
    glBindAttribLocation(m_program, kColor, "color");
    glLinkProgram(m_program);

    std::vector<GLushort> indices;
    for (size_t quad = 0; quad < kCapacity; ++quad) {
        // Two triangles share the diagonal from corner 0 to corner 2, so corners must go round the
        // quad. Quad 1 gives 4, 5, 6, 4, 6, 7. Indices of 16 bits limit kCapacity to 16384 quads.
        for (const size_t corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(GLushort(quad * 4 + corner));
    }
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
}

void QuadBatch::bindObjects() {
    if (!m_program)
        createObjects();
    glUseProgram(m_program);
    // Suits premultiplied colours: the source is added as it is, and the background is dimmed by
    // the source's alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // glVertexAttribPointer records the buffer bound at the time, so this comes first. The upload
    // in flush relies on the same binding.
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), bufferOffset(offsetof(Vertex, position)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), bufferOffset(offsetof(Vertex, uv)));
    // GL_TRUE maps the bytes 0 to 255 onto 0 to 1.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), bufferOffset(offsetof(Vertex, color)));
    for (const Attribute attribute : {kPosition, kUv, kColor})
        glEnableVertexAttribArray(attribute);
}

} // namespace engine
