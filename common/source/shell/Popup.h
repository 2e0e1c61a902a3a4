// Builds a pop-up over a screen, piece by piece, and takes it all away again. Lobby and games share it.
//
//     m_popup.Open(this);
//     m_popup.AddWindow(AppImage("ui_window_blank_2.png"), {512, 342});
//     m_popup.AddLabel("WATCH A VIDEO FOR FREE COINS?", "hatten_white_44.fnt", {512, 284});
//     m_popup.AddButton("okay", {512, 432}, [this](auto*) { WatchVideo(); });
//     return m_popup.IsComplete();
//
// A place without a z order gets the style's for that kind of piece. A piece that cannot be loaded is null.
#pragma once

#include "framework/widgets/JovPlace.h"

#include <optional>
#include <vector>

struct SPopupStyle {
    uint8_t shadeOpacity = 160; // 0 for no shade
    int shadeZ = 4999;
    int windowZ = 5000;
    int labelZ = 5003;
    int menuZ = 5500;
    // With one, the pieces stand in a node of their own at that z order, rather than among the screen's children.
    std::optional<int> rootZ;
};

// The lobby's news and reminders.
inline constexpr SPopupStyle kReminderStyle{
    .shadeOpacity = 176, .shadeZ = 1, .windowZ = 2, .labelZ = 5, .menuZ = 3, .rootZ = 3000};

// "okay" stands for "buttons/ui_btn_okay_up.png" and its pressed picture, in the app's image folder.
SButtonArt AppButtonArt(std::string_view name);
SButtonArt AppButtonArtWithDisabled(std::string_view name);

class CPopup {
public:
    using Callback = engine::MenuItem::Callback;

    // Shades the screen, in place of whatever this pop-up showed before.
    void Open(engine::Node* screen, const SPopupStyle& style = {});
    // Also empties the caches of what no longer is in use. A pop-up's own button may call either.
    void Close();
    void CloseWithoutPurge();

    bool IsOpen() const { return m_parent != nullptr; }
    // Whether every piece since Open could be made.
    bool IsComplete() const { return m_complete; }

    // The window, or any other picture, by its path.
    CJovSprite* AddWindow(const std::string& file, SPlace place);
    // `font` is a file of the app's font folder.
    engine::Label* AddLabel(std::string_view text, std::string_view font, SPlace place,
                            engine::Alignment alignment = engine::Alignment::Centre);

    // `name` as for AppButtonArt.
    engine::MenuItem* AddButton(std::string_view name, const SPlace& place, Callback callback,
                                int tag = engine::Node::kNoTag);
    engine::MenuItem* AddButton(const SButtonArt& art, const SPlace& place, Callback callback,
                                int tag = engine::Node::kNoTag);
    // The cross for a window's corner.
    engine::MenuItem* AddCloseButton(const SPlace& place, Callback callback, int tag = engine::Node::kNoTag);

    // Any other node: Add places it, Adopt leaves it where it is.
    template <class T>
    T* Add(T* node, const SPlace& place) {
        Place(node, place);
        return Adopt(node, place.z != 0 ? place.z : m_style.labelZ);
    }
    template <class T>
    T* Adopt(T* node, int z) {
        Attach(node, z);
        return node;
    }

    // The buttons' menu, made when first needed.
    engine::Menu* Menu();

private:
    void Attach(engine::Node* node, int z);

    SPopupStyle m_style;
    engine::Node* m_parent = nullptr;
    engine::Menu* m_menu = nullptr;
    std::vector<engine::RefPtr<engine::Node>> m_nodes;
    bool m_complete = false;
};
