/*
 * Turns each sharing request into one call on the host's helper class, with its arguments
 * converted to host values. Requests with a single text go through Tell, while the mail requests
 * name their own signatures. Only CanSendMessage brings an answer back; local notifications get no
 * further than a log line.
 */
#include "framework/bridges/JovSocial.h"

#include "framework/core/JovDebug.h"
#include "framework/core/JovHostClasses.h"
#include "platform/hostcall/HostCall.h"

#include <cstdlib>

using namespace JovHost;

namespace {

void Tell(const char* method, const char* text) {
    hostcall::call({kHelper, method, kTakesText}, {hostcall::text(text)});
}

// A null recipient becomes an empty text, so the host still gets a value in that position.
hostcall::Value Address(const char* recipient) {
    char address[128];
    JovStrCopy(address, recipient ? recipient : "");
    return hostcall::text(address);
}

} // namespace

bool CJovSocial::OpenURL(const char* url) {
    Tell("OpenURL", url);
    return false;
}

void CJovSocial::SendFacebook(const char* text) {
    // The encoded copy belongs to this function, which releases it with free once the host call
    // has used it.
    char* encoded = JovUrlEncode(text);
    Tell("SendFacebook", encoded);
    std::free(encoded);
}

void CJovSocial::SendTwitter(const char* text) {
    Tell("SendTwitter", text);
}

bool CJovSocial::CanSendMessage() {
    // A host that gives no answer counts as unable to send.
    return hostcall::ask<bool>({kHelper, "CanSendMessage", kGivesFlag}).value_or(false);
}

void CJovSocial::ComposeMessage(const char* text) {
    Tell("ComposeMessage", text);
}

void CJovSocial::SendEmail(const char* subject, const char* body, const char* recipient) {
    using hostcall::text;
    hostcall::call({kHelper, "SendEmail", kTakesThreeTexts}, {text(subject), text(body), Address(recipient)});
}

void CJovSocial::ComposeEmail(const char* subject, const char* body, const char* recipient, const char* attachment,
                              const char* attachmentType) {
    using hostcall::text;
    hostcall::call({kHelper, "ComposeEmail", kTakesFiveTexts},
                   {text(subject), text(body), Address(recipient), text(attachment), text(attachmentType)});
}

void CJovSocial::SendLocalNotification(const char* /*text*/, uint64_t /*time*/, int /*count*/, const char* /*sound*/) {
    JovDebugLog("Need to implement CJovSocial::SendLocalNotification()\n");
}

void CJovSocial::CancelAllLocalNotifications() {
    JovDebugLog("Need to implement CJovSocial::CancelAllLocalNotifications()\n");
}
