// What the game says about itself when the player shares it.
#pragma once

#include <string>

std::string GetStorePageAddress();

// Hands the host a post for the social network.
void SendSocialPost();
