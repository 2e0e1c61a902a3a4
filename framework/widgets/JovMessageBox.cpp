/*
 * Keeps the fonts, texts and picture names for the next box in static strings, then builds a
 * screen from them. SetInfo must therefore run before scene(), which makes a box and has init()
 * fill it with a shade, a panel, two labels and a menu. The title and buttons are placed from the
 * loaded panel's size, so the panel comes first. A press ends in ButtonCallback, which only sets a
 * static flag shared by all boxes.
 */
#include "framework/widgets/JovMessageBox.h"

#include "framework/widgets/JovPlace.h"
#include "platform/engine/Director.h"

namespace {

constexpr uint8_t kShadeOpacity = 192;
constexpr int kButtonMargin = 8;
// The first four order the container's children; kButtonZ orders the buttons inside the menu.
enum eZ { kShadeZ = 1, kPanelZ, kTextZ, kMenuZ, kButtonZ };

// Building a std::string from a null pointer is undefined, and the second and third buttons are
// null by default.
std::string Copy(const char* text) {
    return text ? text : "";
}

int ToPixels(float points) {
    return static_cast<int>(points * engine::Director::shared().contentScaleFactor());
}

// From the panel's centre, for the button at `place` of `count`.
int ButtonOffset(int place, int count, int panelWidth) {
    // On a panel 600 wide, two buttons stand at -100 and 100, three at -150, 0 and 150, and a
    // single one at 0.
    if (count == 2)
        return (place == 0 ? -1 : 1) * (panelWidth / 2 - panelWidth / 3);
    return count == 3 ? (place - 1) * (panelWidth / 4) : 0;
}

} // namespace

void CJovMessageBox::SetInfo(const char* titleFont, const char* titleText, const char* messageFont,
                             const char* messageText, const char* background, const char* button1Up,
                             const char* button1Down, const char* button2Up, const char* button2Down,
                             const char* button3Up, const char* button3Down) {
    s_pszTitleFontFile = Copy(titleFont);
    s_pszTitleFontText = Copy(titleText);
    s_pszMessageFontFile = Copy(messageFont);
    s_pszMessageFontText = Copy(messageText);
    s_pszBackgroundImage = Copy(background);
    s_pszButtonUpFiles = {Copy(button1Up), Copy(button2Up), Copy(button3Up)};
    s_pszButtonDownFiles = {Copy(button1Down), Copy(button2Down), Copy(button3Down)};
}

engine::Scene* CJovMessageBox::scene() {
    auto* box = engine::make<CJovMessageBox>();
    return box->init() ? engine::Scene::create(box) : nullptr;
}

bool CJovMessageBox::init() {
    setBackKeyEnabled(true);
    engine::Node* container = engine::Node::create();
    addChild(container);
    AddShade(container, kShadeOpacity, kShadeZ);

    const engine::Node* panel =
        AddSprite(container, s_pszBackgroundImage, {.x = kDesignCentreX, .y = kDesignCentreY, .z = kPanelZ});
    // Clears a press left over from an earlier box. Without a panel it is raised at once, so an
    // owner that polls it does not wait for a box that never appears.
    s_bTimeToRemoveScene = !panel;
    if (!panel)
        return false;
    const int width = ToPixels(panel->contentSize().width);
    const int height = ToPixels(panel->contentSize().height);

    if (engine::Label* title =
            engine::Label::create(s_pszTitleFontText, s_pszTitleFontFile, engine::Alignment::Centre)) {
        // Design y grows downwards, so this is the panel's top edge plus one title height: a panel
        // 400 high and a title 30 high give 170 above the centre.
        const int y = kDesignCentreY - height / 2 + ToPixels(title->contentSize().height);
        AddNode(container, title, {.x = kDesignCentreX, .y = y, .z = kTextZ});
    }
    AddLabel(container, s_pszMessageFontText, s_pszMessageFontFile,
             {.x = kDesignCentreX, .y = kDesignCentreY, .z = kTextZ});
    AddButtons(container, width, height);
    return true;
}

void CJovMessageBox::AddButtons(engine::Node* container, int panelWidth, int panelHeight) {
    // Holds slots, not places. With only the first and third buttons given it is {0, 2}: they
    // stand at places 0 and 1 but are tagged kFirstButtonTag and kFirstButtonTag + 2.
    std::vector<int> used;
    for (int i = 0; i < kMaxButtons; ++i) {
        if (!s_pszButtonUpFiles[i].empty() && !s_pszButtonDownFiles[i].empty())
            used.push_back(i);
    }

    engine::Menu* menu = AddMenu(container, kMenuZ);
    const int count = static_cast<int>(used.size());
    for (int place = 0; place < count; ++place) {
        const int i = used[place];
        engine::MenuItem* button = engine::MenuItem::create(s_pszButtonUpFiles[i], s_pszButtonDownFiles[i], "",
                                                            [this](auto* sender) { ButtonCallback(sender); });
        // The spacing follows the number of named buttons, so one that fails to load leaves its
        // place empty.
        if (!button)
            continue;
        button->setTag(kFirstButtonTag + i);
        AddNode(menu, button,
                {.x = kDesignCentreX + ButtonOffset(place, count, panelWidth),
                 .y = kDesignCentreY + panelHeight / 2 - ToPixels(button->contentSize().height) - kButtonMargin,
                 .z = kButtonZ,
                 .fit = kFit_Width});
    }
}

void CJovMessageBox::ButtonCallback(engine::MenuItem* sender) {
    if (sender && sender->tag() >= kFirstButtonTag && sender->tag() < kFirstButtonTag + kMaxButtons)
        s_bTimeToRemoveScene = true;
}
