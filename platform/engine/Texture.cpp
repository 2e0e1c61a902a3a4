/*
 * Keeps a picture as its encoded bytes and turns it into a GL texture on demand. Creation reads
 * only the size and the opacity; the pixels are decoded, possibly on other threads, when
 * `makeResident` runs, and are then uploaded on the calling thread, where the GL context must be
 * current. The encoded bytes stay after the upload, so the same path can run again once the
 * renderer's context number differs from the one stored here.
 */
#include "platform/engine/Texture.h"

#include "platform/engine/Cache.h"
#include "platform/engine/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <future>

namespace engine {

namespace {

// Filtering premultiplied colour leaves no dark fringe around a shape.
void premultiply(Bytes& pixels) {
    for (uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == kOpaque)
            continue;
        // Adding 127 rounds to the nearest value: 200 at alpha 127 gives 25527 / 255 = 100, where
        // plain truncation would give 99.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = uint8_t((pixel[channel] * alpha + 127) / 255);
    }
}

} // namespace

Texture::Texture(int width, int height) : m_width(width), m_height(height) {}

Texture::~Texture() {
    // After a context loss the old name may belong to another texture of the new context, so it is
    // deleted only in the context that made it.
    if (isResident())
        glDeleteTextures(1, &m_glName);
}

Texture* Texture::load(std::string_view file) {
    return loadCached<Texture>(file, [file](Bytes encoded) {
        Texture* texture = create(std::move(encoded));
        if (texture)
            texture->m_file = file;
        return texture;
    });
}

void Texture::purgeCache() {
    purgeUnused<Texture>();
}

Texture* Texture::create(Bytes encoded) {
    const std::optional<ImageInfo> info = Image::inspect(encoded);
    if (!info)
        return nullptr;
    Texture* texture = make<Texture>(info->width, info->height);
    texture->m_opaque = info->opaque;
    texture->m_encoded = std::move(encoded);
    return texture;
}

Texture* Texture::white() {
    RefPtr<Texture>& white = lasting<RefPtr<Texture>, struct WhitePixel>();
    if (!white) {
        white = make<Texture>(1, 1);
        // There are no encoded bytes here, so `decode` finds no picture and this flag makes it
        // fill the pixel with 255.
        white->m_opaque = true;
    }
    return white;
}

bool Texture::isResident() const {
    return m_context == Renderer::shared().context();
}

void Texture::makeResident(std::span<Texture* const> textures) {
    std::vector<std::future<Image>> decoded;
    // The pixels' memory is taken here: what a passing thread takes, the allocator keeps aside for threads to come.
    for (const Texture* texture : textures)
        decoded.push_back(std::async(&Texture::decode, texture, Image::blank(texture->m_width, texture->m_height)));
    // GL calls stay on this thread. `get` waits for each picture in turn, and `upload` takes a new
    // name without deleting an old one, so a texture may be listed only once and only while not
    // resident.
    for (size_t i = 0; i < textures.size(); ++i)
        textures[i]->upload(decoded[i].get().pixels);
}

Image Texture::decode(Image image) const {
    // Without a picture, an opaque texture is white and any other is clear.
    if (!image.fillFrom(m_encoded))
        std::ranges::fill(image.pixels, m_opaque ? 255 : 0);
    else if (!m_opaque)
        premultiply(image.pixels);
    return image;
}

void Texture::upload(const Bytes& pixels) {
    m_context = Renderer::shared().context();
    glGenTextures(1, &m_glName);
    glBindTexture(GL_TEXTURE_2D, m_glName);
    // ES 2 samples a picture whose sides are not powers of two only with clamped edges and a
    // filter without mipmaps, and the default minifying filter needs mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

} // namespace engine
