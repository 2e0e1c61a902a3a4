// Player support: the e-mail that asks for help, and the grants that the answer may bring.
#pragma once

#include <string>

class CAppceleratorWrapper;

struct SSupportMail {
    std::string subject;
    std::string body;
};

// A character for how often each product was bought, their weighted sum and the tier that it earns.
std::string GetPurchaseDigest();

// Gives the request a new tracking id, which replaces any other in g_szSupportGUID.
SSupportMail PrepareSupportMail();

// Applies what the support file granted and answers the words for it; empty when it held nothing.
// No amount falls below 0 or wraps.
std::string ApplySupportResolution(const CAppceleratorWrapper& file);
