/*
 * Assembles a pop-up from nodes that it keeps in m_nodes, so that closing can remove them all.
 * Open sets the parent and style, the Add methods pass their pieces to Attach, and buttons go into
 * a menu shared by the whole pop-up. A null m_parent means closed, and m_complete remembers any
 * piece that failed until the next Open.
 */
#include "shell/Popup.h"

#include "framework/core/JovLib.h"
#include "state/AssetPaths.h"

namespace {

std::string ButtonStem(std::string_view name) {
    return AppImage("buttons/ui_btn_").append(name);
}

} // namespace

SButtonArt AppButtonArt(std::string_view name) {
    return ButtonArt(ButtonStem(name));
}

SButtonArt AppButtonArtWithDisabled(std::string_view name) {
    return ButtonArtWithDisabled(ButtonStem(name));
}

void CPopup::Open(engine::Node* screen, const SPopupStyle& style) {
    CloseWithoutPurge();
    m_style = style;
    m_parent = screen;
    m_complete = true;
    // Adopt still attaches to the screen here; from then on m_parent is the new node, and later
    // pieces become its children.
    if (style.rootZ)
        m_parent = Adopt(engine::Node::create(), *style.rootZ);
    if (style.shadeOpacity > 0)
        m_nodes.emplace_back(AddShade(m_parent, style.shadeOpacity, style.shadeZ));
}

void CPopup::Close() {
    CloseWithoutPurge();
    // Purged after the pieces are released, since before that their pictures would still count as
    // in use.
    JovPurgeData(kJovPurge_All);
}

void CPopup::CloseWithoutPurge() {
    for (engine::Node* node : m_nodes)
        node->removeFromParent();
    m_nodes.clear();
    m_parent = nullptr;
    m_menu = nullptr;
}

CJovSprite* CPopup::AddWindow(const std::string& file, SPlace place) {
    // Zero means "not given", so a window cannot be placed at z order 0 itself; it gets the
    // style's, 5000 by default.
    if (place.z == 0)
        place.z = m_style.windowZ;
    return Add(CJovSprite::create(file), place);
}

engine::Label* CPopup::AddLabel(std::string_view text, std::string_view font, SPlace place,
                                engine::Alignment alignment) {
    return Add(engine::Label::create(text, AppFont(font), alignment), place);
}

engine::MenuItem* CPopup::AddButton(std::string_view name, const SPlace& place, Callback callback, int tag) {
    return AddButton(AppButtonArt(name), place, std::move(callback), tag);
}

engine::MenuItem* CPopup::AddButton(const SButtonArt& art, const SPlace& place, Callback callback, int tag) {
    engine::MenuItem* button = ::AddButton(Menu(), art, place, std::move(callback), tag);
    // The button goes straight into the menu and not through Attach, so its failure has to be
    // recorded here.
    m_complete = m_complete && button;
    return button;
}

engine::MenuItem* CPopup::AddCloseButton(const SPlace& place, Callback callback, int tag) {
    const std::string cross = AppImage("buttons/ui_btn_x.png");
    return AddButton(SButtonArt{cross, cross}, place, std::move(callback), tag);
}

engine::Menu* CPopup::Menu() {
    if (!m_menu && IsOpen())
        m_menu = Adopt(engine::Menu::create(), m_style.menuZ);
    return m_menu;
}

void CPopup::Attach(engine::Node* node, int z) {
    // Adding to a closed pop-up counts as a failure too, so IsComplete also reveals a missing
    // Open.
    if (!node || !IsOpen()) {
        m_complete = false;
        return;
    }
    m_parent->addChild(node, z);
    m_nodes.emplace_back(node);
}
