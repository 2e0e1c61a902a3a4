// The messages that wait in the inbox.
#pragma once

#include <array>
#include <cstdint>
#include <string>

enum eInboxMessageType : int { kInboxMessage_Text = 0, kInboxMessage_Coins = 1 };

struct sInboxMessage {
    eInboxMessageType type = kInboxMessage_Text;
    std::string title;
    std::string text;
    std::uint64_t value = 0;
    std::uint64_t value2 = 0;
};

inline constexpr int kMaxInboxMessages = 12;
inline std::array<sInboxMessage, kMaxInboxMessages> g_sInboxArray;
inline int g_nNumInboxMessages = 0;

// A full inbox drops its oldest message.
void AddMessageToInbox(const char* title, const char* text, eInboxMessageType type, std::uint64_t value,
                       std::uint64_t value2);
