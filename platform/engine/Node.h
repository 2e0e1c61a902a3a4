// A place in the scene graph: a transform, a tint, children, actions and a per-frame update.
#pragma once

#include "platform/engine/Action.h"
#include "platform/engine/Color.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scheduler.h"

#include <vector>

namespace engine {

class Renderer;

class Node : public Ref, public Updatable {
public:
    static constexpr int kNoTag = -1;

    Node() = default;
    static Node* create() { return make<Node>(); }

    // Where the anchor lies, measured from the parent's bottom-left corner.
    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position) { m_position = position; }

    // The point that the node is placed by, and scaled and rotated about, as a fraction of its size.
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor) { m_anchor = anchor; }

    // The size before scaling.
    Size contentSize() const { return m_contentSize; }
    void setContentSize(Size size) { m_contentSize = size; }

    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScale(float x, float y) { m_scale = {x, y}; }
    void setScaleX(float x) { m_scale.x = x; }
    void setScaleY(float y) { m_scale.y = y; }

    // Degrees, clockwise.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    // Whether the node and all its ancestors are visible.
    bool isShown() const;

    // Colour and opacity tint the node's own picture, not its children's.
    Color color() const { return m_tint.color; }
    uint8_t opacity() const { return m_tint.opacity; }
    Tint tint() const { return m_tint; }
    virtual void setColor(Color color) { m_tint.color = color; }
    virtual void setOpacity(uint8_t opacity) { m_tint.opacity = opacity; }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    Transform toParent() const;
    Transform toWorld() const;

    // The upright rectangle around the node, in its parent's space.
    Rect boundingBox() const;
    bool containsWorldPoint(Vec2 point) const;

    // Children draw by z, then in the order of adding; those below 0 draw behind this node. Null is ignored.
    void addChild(Node* child, int z = 0);
    void addChild(Node* child, int z, int tag);

    // Removing stops the actions and updates of the whole branch. The branch stays valid until the end of the
    // frame, so a callback may remove its own node. Null, or a node that is not a child, is ignored.
    void removeChild(Node* child);
    void removeAllChildren();
    void removeFromParent();

    Node* parent() const { return m_parent; }
    const std::vector<RefPtr<Node>>& children() const { return m_children; }
    Node* childByTag(int tag) const;

    int zOrder() const { return m_zOrder; }

    // Starts the action and answers it. Actions advance while the node is on stage, visible or not.
    Action* runAction(Action* action);
    void stopAllActions();

    // While scheduled and on stage, `update` is called each frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    void update(float) override {}

    // Whether the node belongs to a scene that the director is showing.
    bool isOnStage() const { return m_onStage; }

    // An override calls its base.
    virtual void onEnter();
    virtual void onExit();

    // Draws the node and its children, if it is visible. May be called by hand from the parent's `draw`.
    virtual void visit(Renderer& renderer);

protected:
    ~Node() override;

    // Draws the node's own picture, in its own space.
    virtual void draw(Renderer&) {}

    // Whether `position` is that of the bottom-left corner, whatever the anchor.
    void setPlacedByCorner(bool byCorner) { m_placedByCorner = byCorner; }

private:
    friend class Scheduler;

    void insertChild(Node* child);
    void stopBranch();
    void stepActions(float dt);
    void setActing(bool acting);

    Vec2 m_position;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    Size m_contentSize;
    float m_rotation = 0;
    Tint m_tint;
    int m_zOrder = 0;
    int m_tag = kNoTag;
    bool m_visible = true;
    bool m_placedByCorner = false;
    bool m_onStage = false;
    bool m_wantsUpdate = false;
    bool m_acting = false;
    bool m_steppingActions = false;
    Node* m_parent = nullptr;
    std::vector<RefPtr<Node>> m_children;
    std::vector<RefPtr<Action>> m_actions;
};

} // namespace engine
