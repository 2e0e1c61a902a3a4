/*
 * Appends messages in order of arrival, so index 0 holds the oldest.
 */
#include "state/Inbox.h"

#include <algorithm>

void AddMessageToInbox(const char* title, const char* text, eInboxMessageType type, std::uint64_t value,
                       std::uint64_t value2) {
    if (g_nNumInboxMessages == kMaxInboxMessages) {
        // Moving the rest down leaves the last slot for the new message.
        std::shift_left(g_sInboxArray.begin(), g_sInboxArray.end(), 1);
        --g_nNumInboxMessages;
    }
    g_sInboxArray[g_nNumInboxMessages++] = {
        .type = type, .title = title, .text = text, .value = value, .value2 = value2};
}
