// What a bonus game puts on its screen, and the sounds that it plays.
#include "machines/bonus/BonusScreen.h"

#include "framework/core/JovLib.h"
#include "state/AssetPaths.h"

#include <algorithm>
#include <utility>

// A node that could not be made is only noted in m_lacksArt and handed back empty, so the caller
// can go on with it. The board holds a counted reference, which lasts until ClearBoard or Keep
// drops it.
CBonusNode CBonusScreen::Add(CBonusNode node, int z) {
    if (node) {
        addChild(node.Node(), z);
        m_board.emplace_back(node.Node());
    } else {
        m_lacksArt = true;
    }
    return node;
}

CBonusNode CBonusScreen::AddArt(const SBonusArt& art) {
    // A null file means the description wants no such picture, so it does not count as lacking
    // art.
    return art.file ? Add(CBonusNode::FromArt(art), art.z) : CBonusNode();
}

CBonusNode CBonusScreen::AddHiddenArt(const SBonusArt& art) {
    CBonusNode node = AddArt(art);
    node.Hide();
    return node;
}

CBonusNode CBonusScreen::AddLabel(const SBonusLabel& label, std::string_view text) {
    return Add(CBonusNode::FromLabel(label, text), label.z);
}

CBonusNode CBonusScreen::AddHiddenLabel(const SBonusLabel& label, std::string_view text) {
    CBonusNode node = AddLabel(label, text);
    node.Hide();
    return node;
}

CBonusNode CBonusScreen::AddShade(int opacity, int z) {
    return Add(CBonusNode::FromShade(opacity), z);
}

CBonusNode CBonusScreen::AddButton(const SButtonArt& art, const SBonusArt& place, std::function<void()> onPress) {
    CBonusNode button = CBonusNode::FromButton(art, place, std::move(onPress));
    if (button) {
        engine::Menu* menu = AddMenu(this, place.z);
        menu->addChild(button.Node());
        // The menu goes on the board instead of the button, so that ClearBoard takes both away.
        // Keep would therefore find nothing to take off if given the button.
        m_board.emplace_back(menu);
    }
    return button;
}

CBonusNode CBonusScreen::AddBackground(const char* file) {
    return Keep(AddArt({.file = file, .at = {0, 0}, .anchor = kTopLeft, .z = 0}));
}

CBonusNode CBonusScreen::Keep(CBonusNode node) {
    // Only the list forgets the node; it remains a child of the screen.
    std::erase_if(m_board, [&](const engine::Node* onBoard) { return onBoard == node.Node(); });
    return node;
}

void CBonusScreen::ClearBoard() {
    for (engine::Node* node : m_board)
        node->removeFromParent();
    m_board.clear();
    // The purge comes last, when the board has let go of its references.
    JovPurgeData(kJovPurge_All);
}

void CBonusScreen::CreateSounds() {
    const SBonusSounds& sounds = m_info.sounds;
    // Each entry holds a view of the name and no copy, so the description's strings must outlive
    // the screen.
    for (const char* file : sounds.Files())
        m_sounds.push_back({file, CSoundHandle(GameSound(file), file == sounds.loop)});
}

CSoundHandle* CBonusScreen::FindSound(const char* file) {
    if (!file)
        return nullptr;
    // Names are compared by their text, not by pointer. An unknown name gives null, and the three
    // callers then do nothing.
    const auto found = std::ranges::find(m_sounds, std::string_view(file), &SSound::file);
    return found == m_sounds.end() ? nullptr : &found->handle;
}

void CBonusScreen::PlaySound(const char* file) {
    if (CSoundHandle* sound = FindSound(file))
        sound->Play();
}

void CBonusScreen::LoopSound(const char* file) {
    if (CSoundHandle* sound = FindSound(file))
        sound->Play(true);
}

void CBonusScreen::StopSound(const char* file) {
    if (CSoundHandle* sound = FindSound(file))
        sound->Stop();
}
