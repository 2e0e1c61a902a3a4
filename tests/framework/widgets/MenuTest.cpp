/*
 * Sends touches to menus, buttons and the message box and checks what is heard, selected and
 * shown. Fill puts two buttons into a menu, whose callbacks write letters into m_heard, and Press
 * plays a whole touch and hands back the letters it caused. Touches use screen coordinates,
 * counted up from the bottom, while the buttons are placed by design coordinates from the top.
 * Time passes only through RunFrames, so a hold or a pulse is measured in frames.
 */
#include "tests/support/WidgetTest.h"

#include "framework/widgets/JovButton.h"
#include "framework/widgets/JovMenu.h"
#include "framework/widgets/JovMessageBox.h"
#include "framework/widgets/JovRadioMenu.h"
#include "platform/engine/Input.h"

using engine::Vec2;

namespace {

// The buttons are placed 100 below the top: 768 - 100 = 668.
constexpr Vec2 kOnA{100, 668};
constexpr Vec2 kOnB{300, 668};
constexpr Vec2 kOnNothing{600, 300};

// Two buttons, whose presses are written down as 'a' and 'b'.
class Menus : public CWidgetTest {
protected:
    template <class Menu>
    Menu* Fill(Menu* menu) {
        m_a = AddButton(menu, {"box.png"}, {100, 100}, [this](auto*) { m_heard += 'a'; });
        m_b = AddButton(menu, {"box.png"}, {300, 100}, [this](auto*) { m_heard += 'b'; });
        m_stage->addChild(menu);
        return menu;
    }

    CJovMenu* AddHoldMenu() {
        CJovMenu* menu = Fill(CJovMenu::menuWithItems());
        // A hold writes a capital letter, so it cannot be mistaken for a press of the same button.
        menu->setMenuHoldButtonCallback([this](auto* item) { m_heard += item == m_a ? 'A' : 'B'; });
        return menu;
    }

    // Answers what was heard meanwhile.
    std::string Press(Vec2 from, Vec2 to, int frames = 0) {
        m_input.touchBegan(from);
        m_input.touchMoved(to);
        RunFrames(frames);
        // A finger shifts a little before it lifts; after a hold this must not bring the press
        // back.
        m_input.touchMoved(to + Vec2{1, 0});
        m_input.touchEnded(to);
        // Empties m_heard for the next touch, so that each result stands for itself.
        return std::exchange(m_heard, {});
    }

    engine::Input& m_input = engine::Input::shared();
    engine::MenuItem* m_a = nullptr;
    engine::MenuItem* m_b = nullptr;
    std::string m_heard;
};

TEST_F(Menus, AHoldReplacesThePress) {
    CJovMenu* menu = AddHoldMenu();
    // 59 frames are still a press and 62, further down, are a hold. However long the hold lasts,
    // it is reported once.
    EXPECT_EQ(Press(kOnA, kOnA, 59), "a");
    EXPECT_EQ(Press(kOnA, kOnA, 200), "A");
    EXPECT_FALSE(m_a->isSelected());
    // Moving to another button gives up the hold, and lifting there presses that button. A touch
    // that begins on nothing never takes hold of one.
    EXPECT_EQ(Press(kOnA, kOnB, 200), "b");
    EXPECT_EQ(Press(kOnNothing, kOnA, 200), "");

    JovSetMenuEnabled(menu, false);
    EXPECT_EQ(Press(kOnB, kOnB, 200), "");
    JovSetMenuEnabled(menu, true);
    EXPECT_EQ(Press(kOnB, kOnB, 62), "B");
}

TEST_F(Menus, ARadioMenuKeepsExactlyOneItemSelected) {
    CJovRadioMenu* menu = Fill(CJovRadioMenu::create());
    // Exactly one letter means exactly one selected item; "" or "ab" would show a broken menu.
    const auto selected = [this] { return std::string(m_a->isSelected() ? "a" : "") + (m_b->isSelected() ? "b" : ""); };
    EXPECT_TRUE(menu->SetSelectedItem(m_a));
    // Selecting from code is silent; only a touch calls the button's callback.
    EXPECT_EQ(m_heard, "");
    EXPECT_EQ(Press(kOnA, kOnA), "a");
    // The item was chosen when the touch began, so leaving it before lifting still counts.
    EXPECT_EQ(Press(kOnB, kOnNothing), "b");
    EXPECT_EQ(selected(), "b");

    // Lifted on another item without having moved there, whichever of the two it began on.
    for (const auto& [from, to] : {std::pair{kOnA, kOnB}, std::pair{kOnB, kOnA}}) {
        m_input.touchBegan(from);
        m_input.touchEnded(to);
        EXPECT_EQ(m_heard, "");
        EXPECT_EQ(selected(), "b");
    }

    menu->setEnabled(false);
    // Disabling this menu makes SetSelectedItem refuse, but touches still select, unlike after
    // JovSetMenuEnabled in the test above.
    EXPECT_FALSE(menu->SetSelectedItem(m_a));
    EXPECT_EQ(Press(kOnA, kOnA), "a");
    EXPECT_EQ(selected(), "a");
}

TEST_F(Menus, APulseRestsWhileItsButtonIsDisabled) {
    CJovButton* button = AddNode(m_stage, CJovButton::createWithFile("box.png", nullptr, nullptr, {}), {});
    button->setEnabled(true);
    EXPECT_FALSE(button->isBouncing());

    button->setBouncing(true);
    RunFrames(60);
    // The pulse is at its smallest after 60 frames and at its largest after 120.
    EXPECT_NEAR(button->scaleX(), 0.95, 0.003);
    RunFrames(60);
    EXPECT_NEAR(button->scaleX(), 1.05, 0.003);
    button->setEnabled(false);
    RunFrames(30);
    // Compared exactly: a disabled button goes back to its true size and does not stop midway.
    EXPECT_EQ(button->scaleX(), 1);
    button->setEnabled(true);
    // The wish to bounce outlives being disabled, so enabling is enough to resume.
    EXPECT_TRUE(button->isBouncing());
}

TEST_F(Menus, ACaptionFollowsItsTextAndFont) {
    CJovButton* button = AddNode(m_stage, CJovButton::createWithFile("box.png", "box.png", "box.png"), {});
    button->setText("SPIN");
    // The text was set before there was a font. A font that cannot be loaded must not lose it, as
    // the next call shows.
    EXPECT_FALSE(button->setFont("absent.fnt"));
    EXPECT_TRUE(button->setFont("font.fnt"));
    EXPECT_THAT(ShownTexts(), testing::ElementsAre("SPIN"));
    button->setText("STOP");
    button->setEnabled(false);
    // The button has three pictures, but its caption must appear only once in any state.
    EXPECT_THAT(ShownTexts(), testing::ElementsAre("STOP"));
    button->setFont(nullptr);
    EXPECT_THAT(ShownTexts(), testing::IsEmpty());
}

TEST_F(Menus, AMessageBoxLaysOutTheButtonsThatItHas) {
    m_assets.Picture("panel.png", 600, 300);
    // Half the screen is 384 and half the panel 150, and the whole comes to 768 - 486 = 282.
    constexpr float kButtonsY = 768 - (384 + 150 - 40 - 8);
    CJovMessageBox::SetInfo("font.fnt", "Title", "font.fnt", "Message", "panel.png", "box.png", "box.png", "box.png",
                            nullptr, "box.png", "box.png");
    // The middle button has no picture, so a tap at 512 must hit nothing. That pass follows one
    // that set the flag, so it also shows that a new scene starts with the flag cleared.
    for (const auto& [x, hit] : {std::pair{412.0f, true}, {512.0f, false}, {612.0f, true}}) {
        engine::Director::shared().replaceScene(CJovMessageBox::scene());
        RunFrames(1);
        Tap({x, kButtonsY});
        EXPECT_EQ(CJovMessageBox::s_bTimeToRemoveScene, hit) << x;
    }
    EXPECT_THAT(ShownTexts(), testing::ElementsAre("Title", "Message"));

    CJovMessageBox::SetInfo(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // With nothing to show there is no scene, and the caller gets null.
    EXPECT_EQ(CJovMessageBox::scene(), nullptr);
}

} // namespace
