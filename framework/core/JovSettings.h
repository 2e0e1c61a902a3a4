// Every key, host and address of the game. A host changes them before launch; the defaults reach nobody real.
#pragma once

#include <string>

struct SJovSettings {
    // Scheme, host and port, without a closing '/'.
    std::string cloudUrl = "http://127.0.0.1:8080";
    std::string timeUrl = "http://127.0.0.1:8080";
    std::string webSiteUrl = "https://www.example.com";

    std::string productsPageUrl = "https://www.example.com/products.html";
    std::string storePageUrl = "https://store.example.com/apps/";          // followed by an app's package id
    std::string socialPostUrl = "https://social.example.com/dialog/feed?"; // followed by the post's query
    std::string tweetUrl = "https://messages.example.com/compose?text=";   // followed by the text
    std::string supportEmail = "support@example.com";

    std::string cloudAppKey = "00000000000000000000000000000000";
    std::string timeGameKey = "00000000-0000-0000-0000-000000000000";
    std::string analyticsKey = "00000000000000000000";
    std::string socialAppId = "820456917273641";
    std::string storePublicKey = std::string(392, 'A'); // Base64 of the store account's RSA key
};

namespace JovLib {
extern SJovSettings g_sSettings;
}
