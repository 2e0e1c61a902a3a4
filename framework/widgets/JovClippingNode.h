// Clips its children to a rectangle. The rectangle follows the node's own position but not its parents'.
#pragma once

#include "platform/engine/Node.h"

class CJovClippingNode : public engine::Node {
public:
    // In points, from the node's position.
    virtual engine::Rect GetClippingRegion() const { return m_region; }
    virtual void SetClippingRegion(const engine::Rect& region);
    // Scales the node and its region alike.
    virtual void SetScale(float scale);

    // In whole pixels of the window.
    engine::Rect GetScissorBox() const;

    void visit(engine::Renderer& renderer) override;

private:
    engine::Rect m_region;
    engine::Rect m_scissor;
};
