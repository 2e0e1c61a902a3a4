// A picture that can be drawn. It is decoded and given to GL when first drawn, and again after the context
// was lost; frames that are not drawn need no GL at all.
#pragma once

#include "platform/engine/Geometry.h"
#include "platform/engine/Image.h"
#include "platform/engine/Ref.h"

namespace engine {

// How a texture's pixels may be stored. This engine's own textures are all `Rgba8888`.
enum class PixelFormat {
    Rgba8888,
    Rgb888,
    Rgb565,
    Alpha8,
    Intensity8,
    IntensityAlpha88,
    Rgba4444,
    Rgb5551,
    Compressed
};

class Texture : public Ref {
public:
    // The shared texture of a PNG or JPEG file. Null when the file is missing or damaged.
    static Texture* load(std::string_view file);

    // Drops the shared textures that nothing else holds.
    static void purgeCache();

    // From the bytes of a PNG or JPEG file; null when they are damaged.
    static Texture* create(Bytes encoded);

    // One white pixel.
    static Texture* white();

    // Storage to draw into. Its content does not outlive the GL context.
    Texture(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Size size() const { return {float(m_width), float(m_height)}; }
    PixelFormat pixelFormat() const { return PixelFormat::Rgba8888; }
    bool isOpaque() const { return m_opaque; }

    // The name that `load` was given, else empty.
    const std::string& file() const { return m_file; }

    // Whether GL holds the pixels now.
    bool isResident() const;

    // Gives textures that are not resident to GL, decoding them side by side: a new screen brings a dozen sheets.
    static void makeResident(std::span<Texture* const> textures);

    // Of a resident texture.
    unsigned glName() const { return m_glName; }

private:
    ~Texture() override;

    Image decode(Image image) const;
    void upload(const Bytes& pixels);

    int m_width;
    int m_height;
    bool m_opaque = false;
    std::string m_file;
    Bytes m_encoded;
    unsigned m_glName = 0;
    int m_context = 0;
};

} // namespace engine
