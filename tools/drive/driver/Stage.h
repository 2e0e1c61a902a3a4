// What a player would see on the screen now.
#pragma once

#include <string>
#include <vector>

// A point of the 1024 x 768 design space, y downward.
struct SDrivePoint {
    float x = 0;
    float y = 0;
};

struct SButton {
    std::string art; // the file name of its resting picture
    SDrivePoint centre;
};

namespace stage {

// -1 during a transition and for a screen without an id.
int Screen();

// The state number of a game screen or the lobby, else 0.
int State();

bool IsSlotScreen();

// On a slot screen, five lists of three symbols, top first.
std::vector<std::vector<int>> Grid();

std::vector<std::string> Texts();

// Whether a visible label contains `text`.
bool Shows(std::string_view text);

// Those that are visible and would take a touch.
std::vector<SButton> Buttons();

// Whether the `art` of one of them contains `name`.
bool Offers(std::string_view name);

} // namespace stage
