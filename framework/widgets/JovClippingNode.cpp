/*
 * Turns a region in points into a scissor box in pixels and applies it while the node and its
 * children are drawn.
 */
#include "framework/widgets/JovClippingNode.h"

#include "platform/engine/Director.h"

#include <cmath>

void CJovClippingNode::SetClippingRegion(const engine::Rect& region) {
    m_region = region;
    setContentSize(region.size());
    const float toPixels = engine::Director::shared().contentScaleFactor();
    const float x = toPixels * scaleX();
    const float y = toPixels * scaleY();
    m_scissor = {region.x * x, region.y * y, region.width * x, region.height * y};
}

// The stored box includes the scale, so it must be worked out again.
void CJovClippingNode::SetScale(float scale) {
    setScale(scale);
    SetClippingRegion(m_region);
}

engine::Rect CJovClippingNode::GetScissorBox() const {
    return {std::trunc(m_scissor.x + position().x), std::trunc(m_scissor.y + position().y), std::trunc(m_scissor.width),
            std::trunc(m_scissor.height)};
}

void CJovClippingNode::visit(engine::Renderer& renderer) {
    // The previous scissor is put back afterwards, so that nodes drawn later are clipped as
    // before.
    const std::optional<engine::Rect> outer = renderer.scissor();
    renderer.setScissor(GetScissorBox());
    Node::visit(renderer);
    renderer.setScissor(outer);
}
