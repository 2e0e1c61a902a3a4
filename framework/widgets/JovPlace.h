// Builds screens in one call a node: load it, place it in the design space, add it to its parent.
//
//     AddSprite(this, AppImage("ui_dash_top.png"), {.anchor = kTopLeft, .z = 2003});
//     AddLabel(this, "GOOD LUCK!", AppFont("hatten_white_30.fnt"), {.x = 512, .y = 646, .z = 2004});
//     AddButton(menu, ButtonArt(AppImage("buttons/ui_btn_okay")), {512, 432}, [this](auto*) { Okay(); });
//
// Whatever cannot be loaded is null, and every function here takes a null node in its stride.
#pragma once

#include "framework/widgets/JovLayout.h"
#include "framework/widgets/JovSprite.h"
#include "platform/engine/Label.h"
#include "platform/engine/Menu.h"

#include <string>
#include <string_view>

inline constexpr engine::Vec2 kTopLeft{0, 1};
inline constexpr engine::Vec2 kTopCentre{0.5f, 1};
inline constexpr engine::Vec2 kTopRight{1, 1};
inline constexpr engine::Vec2 kMiddleLeft{0, 0.5f};
inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vec2 kMiddleRight{1, 0.5f};
inline constexpr engine::Vec2 kBottomLeft{0, 0};
inline constexpr engine::Vec2 kBottomCentre{0.5f, 0};
inline constexpr engine::Vec2 kBottomRight{1, 0};

// One factor for both directions, or one for each.
struct SScale {
    constexpr SScale(float both = 1) : x(both), y(both) {}
    constexpr SScale(float across, float down) : x(across), y(down) {}

    float x;
    float y;
};

// Which of the screen's scales a node's own is multiplied by.
enum eFit {
    kFit_Usual, // the common scale for a label, the content scale for anything else
    kFit_Content,
    kFit_Common,
    kFit_Height, // the vertical content scale both ways, which keeps the node's shape
    kFit_Width,  // the horizontal one both ways
    kFit_None,
};

struct SPlace {
    int x = 0;
    int y = 0;
    engine::Vec2 anchor = kCentre;
    SScale scale = 1;
    int z = 0;
    eFit fit = kFit_Usual;
};

// The engine's scale for a design scale, as a scaling action needs it.
engine::Vec2 FittedScale(SScale scale, eFit fit = kFit_Content);

// Sets anchor, position and scale; the z order is for adding.
void Place(engine::Node* node, const SPlace& place);

// Places a node made elsewhere, adds it and answers it.
template <class T>
T* AddNode(engine::Node* parent, T* node, const SPlace& place) {
    Place(node, place);
    if (parent)
        parent->addChild(node, place.z);
    return node;
}

CJovSprite* AddSprite(engine::Node* parent, const std::string& file, const SPlace& place);
engine::Label* AddLabel(engine::Node* parent, std::string_view text, std::string_view font, const SPlace& place,
                        engine::Alignment alignment = engine::Alignment::Centre);

// Black over the whole screen.
CJovSprite* AddShade(engine::Node* parent, uint8_t opacity, int z);

// The files of a button's pictures. An empty name leaves the resting picture to stand in.
struct SButtonArt {
    std::string up;
    std::string down;
    std::string disabled;
};

// "<stem>_up.png" and "<stem>_down.png"; the second adds "<stem>_disabled.png".
SButtonArt ButtonArt(const std::string& stem);
SButtonArt ButtonArtWithDisabled(const std::string& stem);

// An empty menu at the origin.
engine::Menu* AddMenu(engine::Node* parent, int z);
engine::MenuItem* AddButton(engine::Menu* menu, const SButtonArt& art, const SPlace& place,
                            engine::MenuItem::Callback callback, int tag = engine::Node::kNoTag);

bool IsVisible(const engine::Node* node);
void SetVisible(engine::Node* node, bool visible);
void SetPosition(engine::Node* node, int x, int y);
void SetColor(engine::Node* node, engine::Color color);
void SetOpacity(engine::Node* node, uint8_t opacity);
void SetText(engine::Label* label, std::string_view text);
void SetEnabled(engine::MenuItem* button, bool enabled);

// Null for a null node, which engine::isDone takes for done.
engine::Action* RunAction(engine::Node* node, engine::Action* action);

// Takes each node off its parent and clears the pointer to it, plain or counted.
template <class... Pointers>
void Remove(Pointers&... nodes) {
    ((nodes ? nodes->removeFromParent() : void(), nodes = nullptr), ...);
}
