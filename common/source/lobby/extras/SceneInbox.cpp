/*
 * Lists the inbox messages and pays out those with coins. A touch on a row picks the message, and
 * update then walks through the states: the reward window opens and waits for the player, the
 * amount moves into the balance in small steps, and at last the message is taken out of
 * g_sInboxArray and the list is rebuilt. The message goes after the payment, so the menu button is
 * disabled for as long as the window is open.
 */
#include "lobby/extras/SceneInbox.h"

#include "framework/core/JovLib.h"
#include "shell/SceneFactory.h"
#include "shell/Transitions.h"
#include "state/Globals.h"
#include "state/Inbox.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kTitleBoxZ = 2;
constexpr int kFrontZ = 10;

constexpr int kRowLeft = 100;
constexpr int kRowWidth = 824;
constexpr int kRowHeight = 36;

constexpr std::uint64_t kCoinMessageReward = 500 * kHundredths; // whatever the message's own value
constexpr std::uint64_t kTransferStep = 1000;
constexpr float kTransferSeconds = 0.06f;

// Rows 0, 1 and 2 start at 128, 174 and 220. They are 36 high, which leaves a gap of 10 between
// them.
int RowTop(int row) {
    return 128 + 46 * row;
}

} // namespace

engine::Scene* CSceneInbox::scene() {
    return MakeSceneOrEmpty<CSceneInbox>();
}

bool CSceneInbox::init() {
    const std::string font = AppFont("hatten_white_42.fnt");
    AddSprite(this, AppImage("ui_bonus_round_dash_top.png"), {.anchor = kTopLeft});
    AddSprite(this, AppImage("ui_blank_box.png"), {.x = kDesignCentreX, .y = 1, .anchor = kTopCentre, .z = kTitleBoxZ});
    AddLabel(this, "INBOX", AppFont("hatten_white_48.fnt"),
             {.x = kDesignCentreX, .y = 8, .anchor = kTopCentre, .z = kFrontZ});
    m_balance =
        AddLabel(this, "", font, {.x = 254, .y = 10, .anchor = kTopRight, .z = kFrontZ}, engine::Alignment::Right);
    m_hint = AddLabel(this, "Select a message to read", font, {.x = kDesignCentreX, .y = 96, .z = kFrontZ});
    AddSprite(this, AppImage("ui_generic_dash_bottom.png"), {.y = 694, .anchor = kTopLeft});
    m_mainMenu = AddMenu(this, kFrontZ);
    AddButton(m_mainMenu, AppButtonArtWithDisabled("main_menu"), {kDesignCentreX, 734},
              [this](auto*) { onMenuButtonCallback(); });
    // Needs m_balance, which is created above.
    UpdateCreditsAvailable();
    setBackKeyEnabled(true);
    return true;
}

void CSceneInbox::onEnter() {
    CScreen::onEnter();
    scheduleUpdate();
    // The list is built on entering rather than in init, so it shows the messages as they are at
    // that moment.
    UpdateMessages();
    enableTouches();
}

void CSceneInbox::onExit() {
    disableTouches();
    unscheduleUpdate();
    JovPurgeData(kJovPurge_All);
    CScreen::onExit();
}

void CSceneInbox::update(float dt) {
    AdvanceServerClock(dt);
    switch (m_state) {
    case kState_IdleEnter: m_state = kState_Idle; break;
    case kState_AddCoinsEnter: OnStateAddCoinsEnter(); break;
    case kState_AwardBonusEnter: OnStateAwardBonusEnter(); break;
    case kState_AwardBonus: OnStateAwardBonus(dt); break;
    case kState_AwardBonusExit: OnStateAwardBonusExit(); break;
    case kState_RemoveEntryEnter: m_state = kState_RemoveEntry; break;
    case kState_RemoveEntry: OnStateRemoveEntry(); break;
    default: break; // waiting for the player
    }
}

void CSceneInbox::UpdateMessages() {
    // The old list goes first, since the rows are made anew from the array rather than altered.
    Remove(m_list);
    if (g_nNumInboxMessages == 0) {
        SetText(m_hint, "No messages in inbox.");
        SetPosition(m_hint, kDesignCentreX, kDesignCentreY);
        return;
    }
    m_list = engine::Node::create();
    addChild(m_list);
    for (int row = 0; row < g_nNumInboxMessages; ++row) {
        const sInboxMessage& message = g_sInboxArray[row];
        // A text message is not drawn but keeps its row, so that row numbers stay equal to array
        // indexes, on which touchEnded relies.
        if (message.type == kInboxMessage_Text)
            continue;
        m_list->addChild(CJovSprite::CreateTexture(kRowLeft, RowTop(row), kRowWidth, kRowHeight, 64, 64, 64, 255));
        AddLabel(m_list, message.title, AppFont("impact_22_white_stroke_black.fnt"),
                 {140, RowTop(row) + 22, kMiddleLeft}, engine::Alignment::Left);
    }
}

void CSceneInbox::touchEnded(const engine::Touch& touch) {
    // A message stays in the list while it is being paid, and must not be opened again meanwhile.
    if (m_state > kState_Idle)
        return;
    for (int row = 0; row < g_nNumInboxMessages; ++row) {
        // Must match the rectangle drawn in UpdateMessages. A touch in the gap between two rows
        // selects nothing.
        if (SDesignRect{kRowLeft, static_cast<float>(RowTop(row)), kRowWidth, kRowHeight}.Contains(touch.location))
            return MessageSelected(row);
    }
}

void CSceneInbox::MessageSelected(int index) {
    m_selectedMessage = index;
    // Other types leave the state alone, so touching their row opens nothing.
    if (g_sInboxArray[index].type == kInboxMessage_Coins)
        m_state = kState_AddCoinsEnter;
}

void CSceneInbox::OnStateAddCoinsEnter() {
    const sInboxMessage& message = g_sInboxArray[m_selectedMessage];
    CreatePopup(message.title, message.text, kCoinMessageReward, kRewardType_Coins);
    // Starts the pace of the transfer afresh. update does nothing in AddCoins, so no coins move
    // until a handler changes the state.
    m_timer = 0;
    m_state = kState_AddCoins;
}

void CSceneInbox::CreatePopup(std::string_view title, std::string_view text, std::uint64_t amount, eRewardType type) {
    // Both are set before ShowAmountLeft, which formats the amount by its type.
    m_amountLeft = amount;
    m_reward = type;

    m_window.Open(
        *this, title, text, [this](auto*) { CollectCallback(); }, [this](auto*) { ClosePopupCallback(); });
    ShowAmountLeft();
    // Leaving now would keep the message, to be paid a second time.
    m_mainMenu->setEnabled(false);
}

void CSceneInbox::DestroyPopup() {
    m_window.Close();
    // Undoes the lock that CreatePopup put on the menu button.
    m_mainMenu->setEnabled(true);
}

void CSceneInbox::OnStateAwardBonusEnter() {
    m_window.ShowTransferring(m_reward == kRewardType_Coins ? "TRANSFERRING COIN BONUS" : "TRANSFERRING BOOSTER BONUS");
    m_state = kState_AwardBonus;
}

void CSceneInbox::OnStateAwardBonus(float dt) {
    m_timer += dt;
    // The state remains AwardBonus after the last step, and a zero amount must not reach Transfer
    // again, which would announce the end once more on later frames.
    if (m_timer <= kTransferSeconds || m_amountLeft == 0)
        return;
    m_timer = 0;
    // The last step may be smaller: 2500 goes over as 1000, 1000 and 500.
    Transfer(std::min(kTransferStep, m_amountLeft));
}

void CSceneInbox::PayRest() {
    // Hands over what is left in one step. A second call finds nothing left and pays nothing.
    if (m_state == kState_AwardBonus && m_amountLeft > 0)
        Transfer(m_amountLeft);
}

void CSceneInbox::Transfer(std::uint64_t step) {
    // The amount is unsigned and would wrap if the step were larger; both callers here pass at
    // most what is left.
    m_amountLeft -= step;
    if (m_reward == kRewardType_Coins)
        g_nCreditsAvailable += step;
    else
        g_nNumWandsOwned += static_cast<int>(step);
    UpdateCreditsAvailable();
    if (m_amountLeft > 0)
        return ShowAmountLeft();

    // Reached when nothing is left; the window now offers its exit button.
    m_window.ShowTransferred(m_reward == kRewardType_Coins ? "COIN BONUS TRANSFERRED" : "BOOSTER BONUS TRANSFERRED");
}

void CSceneInbox::OnStateAwardBonusExit() {
    // The bonus that CountConsecutiveDay left waiting is paid along with the message. The exchange
    // sets it to 0 in the same step, so it is not paid again with the next one.
    g_nCreditsAvailable += std::exchange(g_nLoyaltyCoinBonus, 0);
    UpdateCreditsAvailable();
    PlayCommonSound(kCommonSound_GenericButton);
    DestroyPopup();
    // The removal comes on later frames: RemoveEntryEnter merely moves on to RemoveEntry.
    m_state = kState_RemoveEntryEnter;
}

void CSceneInbox::OnStateRemoveEntry() {
    // Closes the gap and keeps the order. With four messages and index 1 selected, messages 2 and
    // 3 move to 1 and 2, and slot 3 is cleared.
    std::shift_left(g_sInboxArray.begin() + m_selectedMessage, g_sInboxArray.begin() + g_nNumInboxMessages, 1);
    // The count drops first and so becomes the index of the slot left over at the end.
    // UpdateMessages must follow, as it reads the new count.
    g_sInboxArray[--g_nNumInboxMessages] = {};
    UpdateMessages();
    // No message is selected from here on; the shift above needs a real index, which the next
    // touch on a row sets.
    m_selectedMessage = -1;
    m_state = kState_IdleEnter;
}

void CSceneInbox::ShowAmountLeft() {
    m_window.ShowAmount(m_reward == kRewardType_Coins ? FormatCredits(m_amountLeft, true, false)
                                                      : std::to_string(m_amountLeft));
}

void CSceneInbox::UpdateCreditsAvailable() {
    SetText(m_balance, FormatCredits(g_nCreditsAvailable, false));
}

void CSceneInbox::onMenuButtonCallback() {
    PlayCommonSound(kCommonSound_GenericButton);
    DoReverseTransition(SceneClassFactory(kScene_Lobby));
}
