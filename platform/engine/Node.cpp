/*
 * Keeps the scene tree, places nodes in it and runs their actions. Children are held in drawing
 * order, and each points back to its parent without owning it. Entering and leaving the stage pass
 * down the branch and register or withdraw each node with the Scheduler. Leaving only pauses
 * actions and updates, while removal from the parent ends them.
 */
#include "platform/engine/Node.h"

#include "platform/engine/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

Node::~Node() {
    stopAllActions();
    // Children that others still hold live on, and must not point to a destroyed parent.
    for (Node* child : m_children)
        child->m_parent = nullptr;
    if (m_onStage) {
        Scheduler::shared().remove(this);
        setActing(false);
    }
}

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

Transform Node::toParent() const {
    Transform result{m_scale.x, 0, 0, m_scale.y};
    if (m_rotation != 0) {
        const float cosine = std::cos(radians(m_rotation));
        const float sine = std::sin(radians(m_rotation));
        result = Transform{cosine, -sine, sine, cosine} * result;
    }
    const Vec2 pivot{m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
    // Chosen so that the anchor lands on the position. For a size of 100 by 50, a centre anchor,
    // scale 2 and position (200, 100), the pivot (50, 25) scales to (100, 50), and the origin is
    // (100, 50).
    const Vec2 origin = (m_placedByCorner ? m_position + pivot : m_position) - result(pivot);
    result.tx = origin.x;
    result.ty = origin.y;
    return result;
}

Transform Node::toWorld() const {
    return m_parent ? m_parent->toWorld() * toParent() : toParent();
}

Rect Node::boundingBox() const {
    return toParent().bounds({0, 0, m_contentSize.width, m_contentSize.height});
}

bool Node::containsWorldPoint(Vec2 point) const {
    // The point is taken into the node's own space, so a rotated node is tested by its true shape,
    // not by its bounding box.
    return Rect{0, 0, m_contentSize.width, m_contentSize.height}.contains(toWorld().inverse()(point));
}

void Node::addChild(Node* child, int z) {
    if (!child)
        return;
    // Changing parents therefore also stops the child's actions and updates. The z order is set
    // only afterwards, before the insertion that sorts by it.
    child->removeFromParent();
    child->m_zOrder = z;
    child->m_parent = this;
    insertChild(child);
    if (m_onStage)
        child->onEnter();
}

void Node::addChild(Node* child, int z, int tag) {
    if (child)
        child->m_tag = tag;
    addChild(child, z);
}

void Node::insertChild(Node* child) {
    // upper_bound puts the child behind its equals: a new 0 among 0, 0, 1 goes to index 2.
    m_children.emplace(std::ranges::upper_bound(m_children, child->m_zOrder, {}, &Node::m_zOrder), child);
}

void Node::removeChild(Node* child) {
    if (!child || child->m_parent != this)
        return;
    // Keeps the child valid after the erase below drops the parent's reference.
    child->autorelease();
    if (child->m_onStage)
        child->onExit();
    // Follows onExit, so the branch is already off the Scheduler and only its actions and wishes
    // are left to clear.
    child->stopBranch();
    child->m_parent = nullptr;
    std::erase(m_children, child);
}

void Node::removeAllChildren() {
    while (!m_children.empty())
        removeChild(m_children.back());
}

void Node::removeFromParent() {
    if (m_parent)
        m_parent->removeChild(this);
}

void Node::stopBranch() {
    stopAllActions();
    unscheduleUpdate();
    for (Node* child : m_children)
        child->stopBranch();
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(m_children, tag, &Node::m_tag);
    return found == m_children.end() ? nullptr : found->get();
}

Action* Node::runAction(Action* action) {
    if (!action)
        return nullptr;
    // An action that is already running starts over instead of being listed twice.
    std::erase(m_actions, action);
    m_actions.emplace_back(action);
    action->m_elapsed = 0;
    action->m_done = false;
    action->begin(*this);
    // Off stage the action has begun but waits; onEnter sets it going.
    setActing(m_onStage);
    return action;
}

void Node::stopAllActions() {
    for (Action* action : m_actions)
        action->stop();
    // stepActions may be walking the list, so it is left whole then and swept at the end of the
    // step.
    if (!m_steppingActions)
        m_actions.clear();
}

void Node::stepActions(float dt) {
    m_steppingActions = true;
    // An action that a callback starts takes its first step in the next frame.
    for (size_t i = 0, count = m_actions.size(); i < count && i < m_actions.size(); ++i) {
        // Holds the action while it runs, as a callback may drop it from the list.
        const RefPtr<Action> action = m_actions[i];
        if (action->isDone())
            continue;
        // The cap makes the last seek land exactly on the end: with duration 1, 0.99 + 0.016
        // becomes 1.
        action->m_elapsed = std::min<double>(action->m_elapsed + dt, action->duration());
        action->seek(*this, action->m_elapsed);
        if (action->m_elapsed >= action->duration())
            action->stop();
    }
    m_steppingActions = false;
    std::erase_if(m_actions, isDone);
    if (m_actions.empty())
        setActing(false);
}

void Node::setActing(bool acting) {
    // The flag mirrors presence in the Scheduler's list, so a node is not entered twice. Leaving
    // nulls the slot instead of erasing it, which keeps the other positions unchanged.
    if (std::exchange(m_acting, acting) == acting)
        return;
    std::vector<Node*>& nodes = Scheduler::shared().m_acting;
    if (acting)
        nodes.push_back(this);
    else
        std::ranges::replace(nodes, this, nullptr);
}

void Node::scheduleUpdate() {
    m_wantsUpdate = true;
    if (m_onStage)
        Scheduler::shared().add(this);
}

void Node::unscheduleUpdate() {
    if (std::exchange(m_wantsUpdate, false) && m_onStage)
        Scheduler::shared().remove(this);
}

void Node::onEnter() {
    // Set first, so that a child added during the loop below enters through addChild. The loop's
    // check then skips it, along with children removed meanwhile.
    m_onStage = true;
    // A copy, as a child may add or remove others when it enters.
    for (Node* child : std::vector(m_children)) {
        if (child->m_parent == this && !child->m_onStage)
            child->onEnter();
    }
    if (m_wantsUpdate)
        Scheduler::shared().add(this);
    setActing(!m_actions.empty());
}

void Node::onExit() {
    m_onStage = false;
    if (m_wantsUpdate)
        Scheduler::shared().remove(this);
    setActing(false);
    for (Node* child : std::vector(m_children)) {
        if (child->m_onStage)
            child->onExit();
    }
}

void Node::visit(Renderer& renderer) {
    if (!m_visible)
        return;
    const Transform outer = renderer.transform();
    renderer.setTransform(outer * toParent());
    // Children are sorted by z, so one index splits them: with -1, 0 and 2, the first draws behind
    // this node and the others in front.
    size_t i = 0;
    for (; i < m_children.size() && m_children[i]->m_zOrder < 0; ++i)
        m_children[i]->visit(renderer);
    draw(renderer);
    for (; i < m_children.size(); ++i)
        m_children[i]->visit(renderer);
    renderer.setTransform(outer);
}

} // namespace engine
