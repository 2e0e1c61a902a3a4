// Opens addresses, shares, and writes e-mail and text messages through the host.
#pragma once

#include <cstdint>

class CJovSocial {
public:
    // The host does not say how it went, so the answer is always false.
    static bool OpenURL(const char* url);
    static bool CanOpenURL(const char* /*url*/) { return true; }

    // Percent-encodes the text.
    static void SendFacebook(const char* text);
    static void SendTwitter(const char* text);

    static bool CanSendMessage();
    static void ComposeMessage(const char* text);

    // The recipient may be null.
    static void SendEmail(const char* subject, const char* body, const char* recipient);
    static void ComposeEmail(const char* subject, const char* body, const char* recipient, const char* attachment,
                             const char* attachmentType);

    // Not offered by this platform.
    static void SendLocalNotification(const char* text, uint64_t time, int count, const char* sound);
    static void CancelAllLocalNotifications();
    static void DidBecomeActive() {}
};
