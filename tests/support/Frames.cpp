/*
 * Drives the engine from a test by stepping the shared director in fixed time steps. Touches go
 * straight to the shared input, and texts are gathered by walking down from the running scene.
 */
#include "tests/support/Frames.h"

#include "platform/engine/Director.h"
#include "platform/engine/Input.h"
#include "platform/engine/Label.h"

namespace {

void CollectTexts(const engine::Node* node, std::vector<std::string>& texts) {
    // A hidden node hides its whole subtree, even children that are visible themselves.
    if (!node || !node->isVisible())
        return;
    if (const auto* label = dynamic_cast<const engine::Label*>(node))
        texts.push_back(label->text());
    for (const engine::Node* child : node->children())
        CollectTexts(child, texts);
}

} // namespace

void RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        engine::Director::shared().step(kFrameSeconds);
}

int RunUntil(const std::function<bool()>& condition, int limit) {
    int frames = 0;
    // The condition is tested before the first frame, so one that holds already gives 0. With a
    // limit of 2 it is tested three times around two frames, then the answer is -1.
    for (; !condition(); ++frames) {
        if (frames == limit)
            return -1;
        RunFrames(1);
    }
    return frames;
}

void PutOnStage(engine::Node* node) {
    engine::Director::shared().replaceScene(engine::Scene::create(node));
    RunFrames(1);
}

void Tap(engine::Vec2 point) {
    engine::Input::shared().touchBegan(point);
    engine::Input::shared().touchEnded(point);
}

std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    CollectTexts(engine::Director::shared().runningScene(), texts);
    return texts;
}
