/*
 * Steps and draws the game's scenes through one shared object. replaceScene only notes a request;
 * step carries it out after the scheduler's tick, so that no scene is swapped in the middle of its
 * own callbacks. A timed change keeps both scenes alive and draws a snapshot of each through the
 * transition, and the old scene is told of its exit only when the time is up.
 */
#include "platform/engine/Director.h"

#include "platform/engine/Font.h"
#include "platform/engine/Input.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Sheet.h"

namespace engine {

namespace {

void dismiss(RefPtr<Scene>& scene) {
    if (!scene)
        return;
    scene->onExit();
    // The pool takes the scene before this pointer lets go, so it lasts until the next drain.
    scene->autorelease();
    scene.reset();
}

} // namespace

Director::Director() = default;

Director& Director::shared() {
    static Director* const director = new Director;
    return *director;
}

void Director::setWindowSize(int width, int height) {
    m_windowSize = {float(width), float(height)};
    m_viewport = {0, 0, width, height};
}

bool Director::replaceScene(Scene* scene) {
    return replaceScene(scene, Transition::Fade, 0);
}

bool Director::replaceScene(Scene* scene, Transition transition, float seconds) {
    // A request made while a change runs waits for its end, but the scene on its way out may not
    // make one.
    if (!scene || m_request.scene || isCalledByOutgoingScene())
        return false;
    m_request = {scene, transition, seconds};
    return true;
}

bool Director::isCalledByOutgoingScene() const {
    const Node* caller = Scheduler::shared().activeNode();
    while (caller && caller->parent())
        caller = caller->parent();
    // Without a calling node both sides could be null and compare equal, hence the first test.
    return caller && caller == m_outgoing;
}

void Director::stopAnimation() {
    Input::shared().touchCancelled();
    m_animating = false;
}

void Director::step(float dt) {
    // Tested before m_animating, so the ending is carried out even while the animation is stopped.
    if (m_ending && !m_ended) {
        clear();
        m_ended = true;
    }
    if (m_ended || !m_animating)
        return;

    Scheduler::shared().tick(dt);
    if (m_outgoing) {
        m_changeElapsed += dt;
        if (m_changeElapsed >= m_change.seconds)
            endChange();
    } else if (m_request.scene) {
        beginChange();
    }
    if (m_notificationNode)
        m_notificationNode->visit(Renderer::shared());
    drainAutoreleasePool();
}

void Director::beginChange() {
    Input::shared().touchCancelled();
    // Emptied first, so that a request made in onExit or onEnter is kept for a later step.
    m_change = std::exchange(m_request, {});
    m_changeElapsed = 0;
    // With no running scene m_outgoing stays null, and even a timed change shows the new scene at
    // once.
    if (m_change.seconds > 0)
        m_outgoing = std::move(m_running);
    else
        dismiss(m_running);
    m_running = std::move(m_change.scene);
    m_running->onEnter();
}

void Director::endChange() {
    dismiss(m_outgoing);
    m_snapshots = {};
}

void Director::draw() {
    Renderer& renderer = Renderer::shared();
    renderer.beginFrame(m_windowSize, m_viewport);
    if (m_outgoing)
        drawChange(renderer);
    else if (m_running)
        m_running->visit(renderer);
    renderer.endFrame();
}

void Director::drawChange(Renderer& renderer) {
    auto& [outgoing, incoming] = m_snapshots;
    if (!outgoing) {
        outgoing = make<RenderTexture>(m_viewport.width, m_viewport.height);
        incoming = make<RenderTexture>(m_viewport.width, m_viewport.height);
    }
    outgoing->capture(*m_outgoing);
    incoming->capture(*m_running);
    // m_outgoing is set only for a change longer than 0, so this never divides by 0. After 0.25 of
    // 0.5 seconds the fraction is 0.5.
    drawTransition(renderer, m_change.transition, m_changeElapsed / m_change.seconds, outgoing->texture(),
                   incoming->texture());
}

void Director::clear() {
    endChange();
    dismiss(m_running);
    m_request = {};
    // Scenes in the pool still hold their resources, so it is drained before the caches are
    // purged.
    drainAutoreleasePool();
    Sheet::purgeCache();
    Font::purgeCache();
    Texture::purgeCache();
}

} // namespace engine
