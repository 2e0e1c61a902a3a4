/*
 * Plays touches and the back key into the shared Input and compares what came of them with the
 * expected order. Touches owns one journal: buttons write their name to it from their callbacks,
 * and a Listener writes when a touch ends or the back key comes. Input is fed directly between
 * frames, and RunFrames is used where a scene or menu has to change.
 */
#include "Stage.h"

#include "platform/engine/Input.h"
#include "platform/engine/Menu.h"
#include "platform/engine/Slider.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Listener : Layer {
    Listener(std::string called, std::vector<std::string>& journal, bool swallows = true)
        : name(std::move(called)), log(journal) {
        enableTouches(0, swallows);
        setBackKeyEnabled(true);
        scheduleUpdate();
    }

    void touchEnded(const Touch&) override { log.push_back(name); }
    void backKeyPressed() override { log.push_back(name + " back"); }
    void update(float) override {
        if (eachFrame)
            eachFrame();
    }

    std::string name;
    std::vector<std::string>& log;
    std::function<void()> eachFrame;
};

class Touches : public Stage {
protected:
    void tap(Vec2 at) {
        input.touchBegan(at);
        input.touchEnded(at);
    }

    MenuItem* button(const char* name, Rect place) {
        MenuItem* item = make<MenuItem>();
        item->setImages(block(kRed, place), nullptr, nullptr);
        item->setPosition(place.centre());
        item->setCallback([=, this](MenuItem*) { log.emplace_back(name); });
        return item;
    }

    Input& input = Input::shared();
    std::vector<std::string> log;
};

TEST_F(Touches, GoToMenusFirstThenToTheLatestLayer) {
    MenuItem* item = button("button", {0, 0, 20, 20});
    scene->addChild(Menu::create({item}));
    scene->addChild(make<Listener>("first", log));
    scene->addChild(make<Listener>("second", log));
    scene->addChild(make<Listener>("third", log, false));

    // The edge at 20 still belongs to the button. At 21 the layers are asked, the newest first:
    // third passes the touch on and second swallows it, so first hears nothing.
    tap({20, 20});
    tap({21, 20});
    item->setEnabled(false);
    tap({10, 10});
    EXPECT_THAT(log, ElementsAre("button", "third", "second", "third", "second"));
}

TEST_F(Touches, AMenuFollowsTheFingerAndMayBeRemovedByItsButton) {
    MenuItem* closer = button("", {40, 0, 20, 20});
    Menu* menu = Menu::create({button("left", {0, 0, 20, 20}), closer});
    closer->setCallback([&](MenuItem*) {
        menu->removeFromParent();
        log.emplace_back("closed");
    });
    scene->addChild(menu);
    RunFrames(1);

    // Released at 30 the finger is in the gap between the buttons, at 50 on the closer. The last
    // round finds the menu gone, so one entry is left.
    for (const float x : {30, 50, 50}) {
        input.touchBegan({10, 10});
        input.touchMoved({x, 10});
        input.touchEnded({x, 10});
        RunFrames(1);
    }
    EXPECT_THAT(log, ElementsAre("closed"));
}

TEST_F(Touches, AMenuThatStopsListeningUnderTheFingerLetsGo) {
    MenuItem* item = button("button", {0, 0, 20, 20});
    Menu* menu = Menu::create({item});
    scene->addChild(menu);

    input.touchBegan({10, 10});
    // Must drop the selection made by the touch above. The end of that touch then presses nothing,
    // and the later tap counts once.
    menu->disableTouches();
    input.touchEnded({10, 10});
    EXPECT_FALSE(item->isSelected());

    menu->enableTouches(Menu::kTouchPriority);
    tap({10, 10});
    EXPECT_THAT(log, ElementsAre("button"));
}

TEST_F(Touches, AnOutgoingSceneGetsNoInputAndNoSecondRequest) {
    Listener* outgoing = make<Listener>("old", log);
    scene->addChild(outgoing);
    int granted = 0;
    // Asks for a new scene in each frame; a request made while the first change is running is
    // refused and adds 0.
    outgoing->eachFrame = [&] {
        granted += director.replaceScene(Scene::create(make<Listener>("new", log)), Transition::Fade, 0.5f);
    };

    input.touchBegan({5, 5});
    RunFrames(10);
    // Until the change is over neither scene gets input: the end of the earlier touch, the tap and
    // the back key leave no entry.
    input.touchEnded({5, 5});
    tap({5, 5});
    input.backKeyPressed();
    RunFrames(30);
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(scene->isOnStage());

    tap({5, 5});
    input.backKeyPressed();
    EXPECT_THAT(log, ElementsAre("new", "new back"));
}

TEST_F(Touches, ASliderStaysWithinItsRange) {
    writeQuarters("q.png");
    Slider* slider = Slider::create("q.png", "q.png", "q.png");
    slider->setAnchor({0, 0});
    slider->setScale(2);
    slider->setRange(0, 10);
    std::vector<float> values;
    slider->setCallback([&](float value) { values.push_back(value); });
    scene->addChild(slider);

    // Begins outside the slider, which is 16 * 2 = 32 wide, and so gives no value.
    tap({100, 8});
    // 8 of 32 gives 2.5. The touch keeps hold of the slider after leaving it, and 100 is held to
    // the top of the range.
    input.touchBegan({8, 8});
    input.touchMoved({100, 8});
    EXPECT_THAT(values, ElementsAre(2.5f, 10));
}

} // namespace
} // namespace engine
