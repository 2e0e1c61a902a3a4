/*
 * Reads the running scene afresh on each query and reports what a player could see or press. Texts
 * and buttons both come from one walk of the node tree that skips hidden branches, and Shows and
 * Offers search those results. Screen, state and symbol grid come from the running CScreen and the
 * reel globals instead. Nothing is cached here, so two calls in a row may describe different
 * moments.
 */
#include "tools/drive/driver/Stage.h"

#include "framework/widgets/JovShadowLabelBMFont.h"
#include "game/slot/SlotBase.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/Menu.h"
#include "platform/engine/Sprite.h"
#include "shell/Screen.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr engine::Rect kDesignSpace{0, 0, 1024, 768};
constexpr int kReels = 5;
constexpr int kRows = 3;

template <class Visit>
void ForEachVisibleNode(engine::Node* node, const Visit& visit) {
    // A hidden node hides its whole subtree, so its children are not visited even if they are
    // marked visible themselves.
    if (!node || !node->isVisible())
        return;
    visit(*node);
    // A shadowed label holds its text twice.
    const bool shadowed = dynamic_cast<CJovShadowLabelBMFont*>(node);
    // Starting at 1 skips child 0, so the text is reported once.
    for (size_t i = shadowed ? 1 : 0; i < node->children().size(); ++i)
        ForEachVisibleNode(node->children()[i], visit);
}

// A sprite that shows only part of its texture is a frame of the sheet that lies beside the texture.
std::string PictureName(const engine::Sprite& sprite) {
    const std::string& file = sprite.texture()->file();
    // For example, "ui/play.png" gives "ui/play.plist".
    const std::string description = file.substr(0, file.rfind('.')) + ".plist";
    const bool isCutOut = sprite.textureRect().size() != sprite.texture()->size();
    // Asking for a sheet that is not there would add it to the missing files.
    if (const auto* sheet =
            isCutOut && engine::files::exists(description) ? engine::Sheet::load(description) : nullptr) {
        for (const engine::SpriteFrame* frame : sheet->frames()) {
            if (frame->rect == sprite.textureRect())
                return frame->name;
        }
    }
    // Reached for a whole texture, a missing sheet or a rectangle no frame matches. Without a
    // slash, rfind gives npos, and adding 1 wraps to 0, which keeps the full name.
    return file.substr(file.rfind('/') + 1);
}

std::string ArtOf(const engine::MenuItem& item) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(item.normalImage());
    return sprite && sprite->texture() ? PictureName(*sprite) : "";
}

// Engine y runs upward, so it is flipped before scaling. In a 2048 x 1536 window, a centre at
// (512, 1152) becomes (256, 192).
SDrivePoint CentreOf(const engine::Node& node) {
    const engine::Size window = engine::Director::shared().windowSize();
    const engine::Vec2 centre = node.toWorld()(node.contentSize().centre());
    return {std::round(centre.x * kDesignSpace.width / window.width),
            std::round((window.height - centre.y) * kDesignSpace.height / window.height)};
}

} // namespace

namespace stage {

int Screen() {
    const CScreen* screen = CScreen::Running();
    return screen && !engine::Director::shared().isInTransition() ? screen->ScreenId() : kScene_Invalid;
}

// Unlike Screen, this does not check for a transition, so it can return a state while Screen
// returns kScene_Invalid.
int State() {
    const CScreen* screen = CScreen::Running();
    return screen ? screen->State() : 0;
}

bool IsSlotScreen() {
    return dynamic_cast<CSlotBase*>(CScreen::Running());
}

std::vector<std::vector<int>> Grid() {
    std::vector<std::vector<int>> grid(IsSlotScreen() ? kReels : 0);
    for (size_t reel = 0; reel < grid.size(); ++reel) {
        // The strip index says where the reel stands, and the table turns that into a symbol.
        for (int row = 0; row < kRows; ++row)
            grid[reel].push_back(JovLib::g_nReelTable[reel][JovLib::g_pReels->GetStripIndex(reel, row)]);
    }
    return grid;
}

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    ForEachVisibleNode(engine::Director::shared().runningScene(), [&](engine::Node& node) {
        if (const auto* label = dynamic_cast<engine::Label*>(&node); label && !label->text().empty())
            texts.push_back(label->text());
    });
    return texts;
}

bool Shows(std::string_view text) {
    return std::ranges::any_of(Texts(), [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

std::vector<SButton> Buttons() {
    std::vector<SButton> buttons;
    const engine::Director& director = engine::Director::shared();
    if (director.isChangingScene() || !director.isAnimating())
        return buttons;
    ForEachVisibleNode(director.runningScene(), [&](engine::Node& node) {
        const auto* item = dynamic_cast<engine::MenuItem*>(&node);
        const auto* menu = item ? dynamic_cast<engine::Menu*>(node.parent()) : nullptr;
        // An item counts only as a direct child of a menu that takes touches.
        if (!menu || !item->isEnabled() || !menu->takesTouches())
            return;
        // A button whose centre lies outside the design space is left out, even if its edge shows.
        if (const SDrivePoint centre = CentreOf(node); kDesignSpace.contains({centre.x, centre.y}))
            buttons.push_back({ArtOf(*item), centre});
    });
    return buttons;
}

bool Offers(std::string_view name) {
    return std::ranges::any_of(Buttons(), [&](const SButton& b) { return b.art.find(name) != b.art.npos; });
}

} // namespace stage
