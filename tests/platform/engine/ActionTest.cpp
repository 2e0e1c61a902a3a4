/*
 * Checks timed changes to a node by stepping the director's clock by hand and comparing positions,
 * scales and opacities with exact values. Actions puts one node on the stage that its base class
 * sets up, and the tests run actions on it or on nodes added below it. Director::step passes a
 * chosen time, while RunFrames goes through whole frames.
 */
#include "Stage.h"

namespace engine {
namespace {

class Actions : public Stage {
protected:
    Actions() { scene->addChild(node); }

    RefPtr<Node> node = Node::create();
};

TEST_F(Actions, ASequenceCarriesTimeOverAndEndsExactly) {
    int calls = 0;
    const RefPtr<Action> action = node->runAction(
        act::sequence({act::moveTo(1, {100, 0}), act::call([&] { ++calls; }), act::delay(0.5f),
                       act::spawn({act::moveBy(1, {0, 40}), act::scaleTo(0.5f, 3), act::call([&] { ++calls; })})}));
    EXPECT_FALSE(action->isDone());

    director.step(0.25f);
    EXPECT_EQ(node->position(), (Vec2{25, 0}));
    // 1.75 s in all: the move ends at 1, the delay at 1.5, and the spawn has had 0.25 s, so a
    // quarter of 40 and half the way from scale 1 to 3.
    director.step(1.5f);
    EXPECT_EQ(node->position(), (Vec2{100, 10}));
    EXPECT_EQ(node->scaleY(), 2);
    EXPECT_FALSE(action->isDone());
    director.step(9);
    EXPECT_EQ(node->position(), (Vec2{100, 40}));
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(action->isDone());
}

TEST_F(Actions, FadesStartFromTheirOwnEndAndCurvesBend) {
    node->setVisible(false);
    node->runAction(act::forever(act::sequence({act::fadeIn(1), act::fadeOut(1)})));
    node->runAction(act::bezierTo(1, {0, 80}, {80, 80}, {80, 0}));
    EXPECT_EQ(node->opacity(), 0);
    director.step(0.5f);
    EXPECT_EQ(node->position(), (Vec2{40, 60}));
    // 9.2 s into a cycle of 2 s is 0.2 s into the fade out: 255 * 0.8 = 204.
    director.step(8.7f);
    EXPECT_EQ(node->opacity(), 204);
}

TEST_F(Actions, WaitForTheStageAndEndWithTheirNode) {
    RefPtr<Node> offStage = Node::create();
    const RefPtr<Action> waiting = offStage->runAction(act::moveTo(1, {10, 0}));
    director.step(0.5f);
    EXPECT_EQ(offStage->position().x, 0);
    node->addChild(offStage);
    director.step(0.5f);
    EXPECT_EQ(offStage->position().x, 5);

    // Gives up the test's own reference, so that removing the child can destroy it.
    offStage.reset();
    node->removeAllChildren();
    RunFrames(1);
    EXPECT_TRUE(waiting->isDone());
}

TEST_F(Actions, ACallbackMayRemoveItsOwnNode) {
    Node* doomed = Node::create();
    node->addChild(doomed);
    bool wentOn = false;
    const auto goOn = [&] { return act::call([&] { wentOn = true; }); };
    Action* inner = act::sequence({act::call([=] { doomed->removeFromParent(); }), goOn()});
    // Puts a follower after the removal at each level: in the same sequence, beside it in the
    // spawn, and after the spawn. The next line adds a separate action.
    doomed->runAction(act::forever(act::sequence({act::spawn({inner, goOn()}), goOn()})));
    doomed->runAction(goOn());
    RunFrames(2);
    EXPECT_FALSE(wentOn);
    EXPECT_TRUE(node->children().empty());
}

} // namespace
} // namespace engine
