// From the design space, 1024 x 768 with y growing downward, to the engine's screen points, with y growing upward.
#pragma once

#include "platform/engine/Geometry.h"

namespace engine {
class Menu;
class Node;
enum class PixelFormat;
} // namespace engine

inline constexpr int kDesignWidth = 1024;
inline constexpr int kDesignHeight = 768;
inline constexpr int kDesignCentreX = kDesignWidth / 2;
inline constexpr int kDesignCentreY = kDesignHeight / 2;

// A design length in whole points. A half is added and the sum truncated, so -2 at scale 1 gives -1.
int JovScaleX(float x);
int JovScaleY(float y);

engine::Vec2 JovDesignToScreen(float x, float y);
engine::Vec2 JovScreenToDesign(engine::Vec2 point);

// A hit box, from its top-left corner. It includes its edges.
struct SDesignRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    engine::Rect ToScreen() const;
    bool Contains(engine::Vec2 screenPoint) const { return ToScreen().contains(screenPoint); }
};

// A null node or menu does nothing. Labels take the common scale; sprites and buttons the content scale.
void JovSetNodePosAnchor(engine::Node* node, int x, int y, float anchorX, float anchorY);
void JovSetNodePosAnchorScaleCommon(engine::Node* node, int x, int y, float anchorX, float anchorY, float scaleX,
                                    float scaleY);
void JovSetNodePosAnchorScaleContent(engine::Node* node, int x, int y, float anchorX, float anchorY, float scaleX,
                                     float scaleY);

// Every item, and then the menu itself.
void JovSetMenuEnabled(engine::Menu* menu, bool enabled);

// Bytes a pixel.
int JovGetBPP(engine::PixelFormat format);

// The file's text, valid until the end of the frame; null when it cannot be read.
const char* JovGetShaderData(const char* file);
