/*
 * Shows a scrolling window onto the list of friends. LoadFriendsData fills the entries, Show
 * creates the clipping node, and each layout makes up to five rows from m_first on. Scrolling only
 * changes m_first and rebuilds the rows. Buttons call the actions given to Show, and the global
 * gift lists decide which of them are enabled.
 */
#include "lobby/share/FriendsList.h"

#include "framework/core/JovString.h"
#include "framework/widgets/JovClippingNode.h"
#include "state/AssetPaths.h"
#include "state/Credits.h"
#include "state/Gifts.h"

#include <algorithm>
#include <span>

namespace {
constexpr SPopupStyle kRowStyle{.shadeOpacity = 0, .windowZ = 3, .labelZ = 3, .menuZ = 4};
constexpr int kPanelZ = 2;
constexpr int kClipZ = 2;
constexpr int kRows = 5;
constexpr int kWholeRows = 4; // the top of the next one peeps into view
// Four rows at a pitch of 108 take 432, which leaves 8 for the top of the fifth.
constexpr int kViewHeight = 440;
constexpr int kLeft = 22;
constexpr int kTop = 158;
constexpr int kRowWidth = 980;
constexpr int kRowHeight = 98;
constexpr int kFirstGiftTag = 100;
// Row numbers are added to both tag bases, which stay apart as long as there are fewer than 50
// rows.
constexpr int kFirstCollectTag = 150;
constexpr int kInviteTag = 200;
constexpr char kFont[] = "hatten_white_42.fnt";
} // namespace

// A gift's text begins with the sender's id. An empty id would be a prefix of every gift, so it is
// ruled out. The pointer leads into g_pszGiftList and holds only while that entry stays in place.
const std::string* FindGiftFromFriend(std::string_view id) {
    for (const std::string& gift : std::span(g_pszGiftList).first(g_nNumGiftsReceived)) {
        if (!id.empty() && gift.starts_with(id))
            return &gift;
    }
    return nullptr;
}

bool HasGiftFromFriend(std::string_view id) {
    return FindGiftFromFriend(id) != nullptr;
}

// Any stamp with this id blocks another gift; its age is not compared here.
bool CanSendGiftToFriend(std::string_view id) {
    return !id.empty() && std::ranges::none_of(std::span(g_sGiftsSentTimeStamp).first(g_nNumGiftsSent),
                                               [id](const sGiftStamp& sent) { return sent.text == id; });
}

void CFriendsList::LoadFriendsData(const std::vector<SFriend>& friends) {
    // The invitation goes first, and its empty id is what AddRow knows it by. Nothing is redrawn
    // here: a list on view needs UpdateAllFacebookEntries afterwards.
    m_entries = {{.name = "Invite a Friend", .picture = AppImage("ui_fb_envelope.png")}};
    m_entries.insert(m_entries.end(), friends.begin(), friends.end());
    m_first = 0;
}

void CFriendsList::Show(engine::Node& parent, SActions actions) {
    auto* clip = engine::make<CJovClippingNode>();
    clip->SetClippingRegion(SDesignRect{kLeft, kTop, kRowWidth, kViewHeight}.ToScreen());
    parent.addChild(clip, kClipZ);
    // Set before the layout call below, which does nothing without a clip node.
    m_clip = clip;
    m_actions = std::move(actions);
    UpdateAllFacebookEntries();
}

void CFriendsList::Hide() {
    Remove(m_clip);
    m_rows.Close();
}

void CFriendsList::UpdateItems(int first) {
    // With 10 entries the last start is 6. With 3 the upper limit would be -1, so the maximum with
    // 0 is taken last.
    first = std::max(std::min(first, static_cast<int>(m_entries.size()) - kWholeRows), 0);
    // Stores the new start and compares the old one, so a scroll that stays on the same row
    // rebuilds nothing.
    if (std::exchange(m_first, first) != first)
        UpdateAllFacebookEntries();
}

void CFriendsList::UpdateAllFacebookEntries() {
    if (!m_clip)
        return;
    m_rows.Open(m_clip, kRowStyle);
    for (int row = 0; row < kRows && m_first + row < std::ssize(m_entries); ++row)
        AddRow(row, m_entries[m_first + row]);
}

void CFriendsList::AddRow(int row, const SFriend& entry) {
    // The place depends on the slot, not on the entry: slot 2 starts at 158 + 216 = 374, with its
    // middle at 423.
    const int top = kTop + row * kRowPitch;
    const int middle = top + kRowHeight / 2;
    constexpr int textX = kLeft + 140;
    m_rows.Adopt(CJovSprite::CreateTexture(kLeft, top, kRowWidth, kRowHeight, 64, 64, 64, 255), kPanelZ);
    if (!entry.picture.empty())
        m_rows.AddWindow(entry.picture, {kLeft + 10, middle, kMiddleLeft});

    if (entry.id.empty()) {
        m_rows.AddLabel(entry.name, kFont, {textX, middle, kMiddleLeft});
        m_rows.AddButton(
            AppButtonArtWithDisabled("fb_invite"), {753, middle}, [this](auto*) { m_actions.invite(); }, kInviteTag);
        return;
    }
    m_rows.AddLabel(entry.name, kFont, {textX, middle - 23, kMiddleLeft});
    // Credits are held in hundredths; the whole-number division drops the fraction.
    m_rows.AddLabel(JovFormat("LEVEL %4d - $", entry.level) + std::to_string(entry.credits / kHundredths), kFont,
                    {textX, middle + 23, kMiddleLeft});
    AddGiftButtons(row, middle, entry.id);
}

void CFriendsList::AddGiftButtons(int row, int y, const std::string& id) {
    const bool inView = row < kWholeRows; // clipping hides a button, but leaves it taking touches
    // Both callbacks copy the id, because they run long after the reference passed in here may
    // have gone.
    const auto send = [this, id](engine::MenuItem*) { m_actions.sendGift(id); };
    const auto collect = [this, id](engine::MenuItem* button) { m_actions.collectGift(id, button->position()); };
    // Whether a button is enabled is settled at layout time, so after a gift is sent or collected
    // the rows must be laid out again to show it.
    SetEnabled(m_rows.AddButton(AppButtonArtWithDisabled("gift"), {613, y, kMiddleLeft}, send, kFirstGiftTag + row),
               inView && CanSendGiftToFriend(id));
    SetEnabled(
        m_rows.AddButton(AppButtonArtWithDisabled("collect"), {794, y, kMiddleLeft}, collect, kFirstCollectTag + row),
        inView && HasGiftFromFriend(id));
}
