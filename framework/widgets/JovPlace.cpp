/*
 * Turns an SPlace in design coordinates into a node's anchor, position and scale, and adds the
 * node to its parent. The functions that load a sprite, label or button pass it to AddNode, which
 * calls Place. Place picks a fit by the node's type when the caller named none, and FittedScale
 * multiplies in the screen's scales. The small setters at the end accept null, so a screen can go
 * on updating a node that failed to load.
 */
#include "framework/widgets/JovPlace.h"

#include "framework/core/JovLib.h"
#include "framework/widgets/JovShadowLabelBMFont.h"

namespace {

eFit UsualFit(const engine::Node* node) {
    // CJovShadowLabelBMFont derives from Sprite, not Label, so it needs its own test to be scaled
    // as text.
    const bool isText = dynamic_cast<const engine::Label*>(node) || dynamic_cast<const CJovShadowLabelBMFont*>(node);
    return isText ? kFit_Common : kFit_Content;
}

} // namespace

engine::Vec2 FittedScale(SScale scale, eFit fit) {
    using namespace JovLib;
    // kFit_Usual counts as kFit_Content because there is no node to judge by; Place settles it
    // before calling. With content scales of 2 across and 1.5 down, a design scale of 1 becomes
    // {2, 1.5} for kFit_Content, {1.5, 1.5} for kFit_Height and {2, 2} for kFit_Width.
    switch (fit) {
    case kFit_Usual:
    case kFit_Content: return {scale.x * g_fContentScaleX, scale.y * g_fContentScaleY};
    case kFit_Common: return {scale.x * g_fCommonScaleX, scale.y * g_fCommonScaleY};
    case kFit_Height: return {scale.x * g_fContentScaleY, scale.y * g_fContentScaleY};
    case kFit_Width: return {scale.x * g_fContentScaleX, scale.y * g_fContentScaleX};
    case kFit_None: break;
    }
    return {scale.x, scale.y};
}

void Place(engine::Node* node, const SPlace& place) {
    if (!node)
        return;
    JovSetNodePosAnchor(node, place.x, place.y, place.anchor.x, place.anchor.y);
    const engine::Vec2 scale = FittedScale(place.scale, place.fit == kFit_Usual ? UsualFit(node) : place.fit);
    node->setScale(scale.x, scale.y);
}

CJovSprite* AddSprite(engine::Node* parent, const std::string& file, const SPlace& place) {
    return AddNode(parent, CJovSprite::create(file), place);
}

engine::Label* AddLabel(engine::Node* parent, std::string_view text, std::string_view font, const SPlace& place,
                        engine::Alignment alignment) {
    return AddNode(parent, engine::Label::create(text, font, alignment), place);
}

CJovSprite* AddShade(engine::Node* parent, uint8_t opacity, int z) {
    // CreateTexture has already multiplied the size by the common scales, so kFit_None below keeps
    // Place from scaling it a second time.
    CJovSprite* shade = CJovSprite::CreateTexture(0, 0, kDesignWidth, kDesignHeight, 0, 0, 0, opacity);
    return AddNode(parent, shade, {.anchor = kTopLeft, .z = z, .fit = kFit_None});
}

SButtonArt ButtonArt(const std::string& stem) {
    return {stem + "_up.png", stem + "_down.png"};
}

SButtonArt ButtonArtWithDisabled(const std::string& stem) {
    return {stem + "_up.png", stem + "_down.png", stem + "_disabled.png"};
}

engine::Menu* AddMenu(engine::Node* parent, int z) {
    engine::Menu* menu = engine::Menu::create();
    // Without a parent the menu is still returned, unattached, for the caller to add.
    if (parent)
        parent->addChild(menu, z);
    return menu;
}

engine::MenuItem* AddButton(engine::Menu* menu, const SButtonArt& art, const SPlace& place,
                            engine::MenuItem::Callback callback, int tag) {
    engine::MenuItem* button = engine::MenuItem::create(art.up, art.down, art.disabled, std::move(callback));
    if (button)
        button->setTag(tag);
    return AddNode(menu, button, place);
}

bool IsVisible(const engine::Node* node) {
    return node && node->isVisible();
}

void SetVisible(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}

void SetPosition(engine::Node* node, int x, int y) {
    // Takes design coordinates, as SPlace does, but leaves the anchor and scale alone.
    if (node)
        node->setPosition(JovDesignToScreen(x, y));
}

void SetColor(engine::Node* node, engine::Color color) {
    if (node)
        node->setColor(color);
}

void SetOpacity(engine::Node* node, uint8_t opacity) {
    if (node)
        node->setOpacity(opacity);
}

void SetText(engine::Label* label, std::string_view text) {
    if (label)
        label->setText(text);
}

void SetEnabled(engine::MenuItem* button, bool enabled) {
    if (button)
        button->setEnabled(enabled);
}

engine::Action* RunAction(engine::Node* node, engine::Action* action) {
    return node ? node->runAction(action) : nullptr;
}
