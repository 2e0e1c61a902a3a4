// Runs the frames and decides which scene is on stage.
#pragma once

#include "platform/engine/Renderer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transition.h"

namespace engine {

class RenderTexture;

class Director {
public:
    static Director& shared();

    // The host sets the size once, before launch; the viewport then covers it. Points and pixels are the same.
    void setWindowSize(int width, int height);
    Size windowSize() const { return m_windowSize; }
    Size windowSizeInPixels() const { return m_windowSize; }
    float contentScaleFactor() const { return 1; }

    // Where on its surface the host wants the window drawn.
    void setViewport(Viewport viewport) { m_viewport = viewport; }

    // Seconds from one frame to the next, for the host to keep.
    double frameInterval() const { return m_frameInterval; }
    void setFrameInterval(double seconds) { m_frameInterval = seconds; }

    // Asks for `scene` to take over at the next frame; this also starts the first one. Refused, with false, for
    // null, while another request waits, and when it comes from a scene on its way out.
    bool replaceScene(Scene* scene);

    // The new scene enters as the transition begins and the old one exits as it ends. A request made by the new
    // scene meanwhile waits for that.
    bool replaceScene(Scene* scene, Transition transition, float seconds);

    // During a transition, the incoming scene.
    Scene* runningScene() const { return m_running; }
    bool isInTransition() const { return m_outgoing; }

    // From a request until its scene is alone on stage.
    bool isChangingScene() const { return m_request.scene || m_outgoing; }

    // A node outside the scenes that is visited once a frame, drawn or not. It must draw nothing.
    void setNotificationNode(Node* node) { m_notificationNode = node; }

    // While stopped, `step` does nothing.
    void stopAnimation();
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }

    // Asks to end. The next `step` takes the scenes off stage, and the host then ends the process.
    void end() { m_ending = true; }
    bool hasEnded() const { return m_ended; }

    // Runs a frame of `dt` seconds without drawing it.
    void step(float dt);

    // Draws the stage as it stands into the current framebuffer.
    void draw();

    // Takes every scene off stage at once and lets go of all that is cached.
    void clear();

private:
    struct Change {
        RefPtr<Scene> scene;
        Transition transition = Transition::Fade;
        float seconds = 0;
    };

    Director();

    bool isCalledByOutgoingScene() const;
    void beginChange();
    void endChange();
    void drawChange(Renderer& renderer);

    Size m_windowSize{1024, 768};
    Viewport m_viewport{0, 0, 1024, 768};
    double m_frameInterval = 1.0 / 60;
    bool m_animating = true;
    bool m_ending = false;
    bool m_ended = false;

    RefPtr<Scene> m_running;
    RefPtr<Scene> m_outgoing;
    RefPtr<Node> m_notificationNode;
    Change m_request;
    Change m_change;
    float m_changeElapsed = 0;
    std::array<RefPtr<RenderTexture>, 2> m_snapshots;
};

} // namespace engine
