/*
 * Converts between design and screen coordinates, places nodes by design position, and holds a few
 * helpers for menus, pixel formats and shader text. Placement goes through JovDesignToScreen,
 * which scales, rounds to whole points and flips y. The scales and the screen height are read from
 * JovLib at each call, so nodes already placed do not follow a later change.
 */
#include "framework/widgets/JovLayout.h"

#include "framework/core/JovLib.h"
#include "platform/engine/Files.h"
#include "platform/engine/Menu.h"
#include "platform/engine/Texture.h"

namespace {

// At scale 0.5, 5 gives 3 but -5 gives -2.
int RoundScaled(float value, float scale) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): layouts count on a negative position being cut toward zero
    return static_cast<int>(static_cast<double>(value * scale) + 0.5);
}

// A counted object that owns the text, so the pointer from JovGetShaderData outlives that call.
struct SText : engine::Ref {
    explicit SText(const engine::Bytes& bytes) : text(bytes.begin(), bytes.end()) {}
    std::string text;
};

} // namespace

int JovScaleX(float x) {
    return RoundScaled(x, JovLib::g_fPosScaleX);
}

int JovScaleY(float y) {
    return RoundScaled(y, JovLib::g_fPosScaleY);
}

engine::Vec2 JovDesignToScreen(float x, float y) {
    return {static_cast<float>(JovScaleX(x)), static_cast<float>(JovLib::g_nHeight - JovScaleY(y))};
}

// Does not round, so a point taken to the screen and back may differ by a fraction.
engine::Vec2 JovScreenToDesign(engine::Vec2 point) {
    return {point.x / JovLib::g_fPosScaleX, (static_cast<float>(JovLib::g_nHeight) - point.y) / JovLib::g_fPosScaleY};
}

engine::Rect SDesignRect::ToScreen() const {
    const engine::Vec2 topLeft = JovDesignToScreen(x, y);
    const auto screenHeight = static_cast<float>(JovScaleY(height));
    // The engine's rectangle starts at its lower edge. On a screen 768 high at scale 1, y 100 and
    // height 50 put the top at 668 and the origin at 618.
    return {topLeft.x, topLeft.y - screenHeight, static_cast<float>(JovScaleX(width)), screenHeight};
}

void JovSetNodePosAnchor(engine::Node* node, int x, int y, float anchorX, float anchorY) {
    if (!node)
        return;
    node->setAnchor({anchorX, anchorY});
    node->setPosition(JovDesignToScreen(x, y));
}

void JovSetNodePosAnchorScaleCommon(engine::Node* node, int x, int y, float anchorX, float anchorY, float scaleX,
                                    float scaleY) {
    JovSetNodePosAnchor(node, x, y, anchorX, anchorY);
    // JovSetNodePosAnchor returns on null only from itself, so the check is needed again.
    if (node)
        node->setScale(scaleX * JovLib::g_fCommonScaleX, scaleY * JovLib::g_fCommonScaleY);
}

void JovSetNodePosAnchorScaleContent(engine::Node* node, int x, int y, float anchorX, float anchorY, float scaleX,
                                     float scaleY) {
    JovSetNodePosAnchor(node, x, y, anchorX, anchorY);
    if (node)
        node->setScale(scaleX * JovLib::g_fContentScaleX, scaleY * JovLib::g_fContentScaleY);
}

void JovSetMenuEnabled(engine::Menu* menu, bool enabled) {
    if (!menu)
        return;
    for (engine::Node* child : menu->children()) {
        // Children that are not menu items are passed over.
        if (auto* item = dynamic_cast<engine::MenuItem*>(child))
            item->setEnabled(enabled);
    }
    menu->setEnabled(enabled);
}

int JovGetBPP(engine::PixelFormat format) {
    using enum engine::PixelFormat;
    switch (format) {
    case Rgba8888: return 4;
    case Rgb888: return 3;
    case Rgb565:
    case IntensityAlpha88:
    case Rgba4444:
    case Rgb5551: return 2;
    // A format not listed above counts as one byte.
    default: return 1;
    }
}

const char* JovGetShaderData(const char* file) {
    const auto bytes = engine::files::read(file);
    return bytes ? engine::make<SText>(*bytes)->text.c_str() : nullptr;
}
