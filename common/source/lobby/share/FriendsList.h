// The friends tab's rows: an invitation, then each friend with a gift to send and one to collect.
#pragma once

#include "shell/Popup.h"

struct SFriend {
    std::string id; // empty for the invitation
    std::string name;
    std::string picture; // a file; may be empty
    std::uint64_t credits = 0;
    int level = 0;
};

class CFriendsList {
public:
    static constexpr int kRowPitch = 108;

    struct SActions {
        std::function<void()> invite;
        std::function<void(const std::string& id)> sendGift;
        std::function<void(const std::string& id, engine::Vec2 button)> collectGift;
    };

    void LoadFriendsData(const std::vector<SFriend>& friends);
    void Show(engine::Node& parent, SActions actions);
    void Hide();

    int FirstShown() const { return m_first; }
    // Scroll, and lay out the rows afresh. Each shows nothing while the list is hidden.
    void UpdateItems(int first);
    void UpdateAllFacebookEntries();

private:
    void AddRow(int row, const SFriend& entry);
    void AddGiftButtons(int row, int y, const std::string& id);

    engine::Node* m_clip = nullptr;
    std::vector<SFriend> m_entries;
    SActions m_actions;
    int m_first = 0;
    CPopup m_rows;
};

// The gift that waits from a friend, or null.
const std::string* FindGiftFromFriend(std::string_view id);
bool HasGiftFromFriend(std::string_view id);
// One a day.
bool CanSendGiftToFriend(std::string_view id);
