// The font of a menu item that is made from bare text. The game names one at launch, though all its items are pictures.
#pragma once

#include <string>

namespace engine {

struct MenuFont {
    std::string name;
    int size = 0;
};

inline MenuFont menuFont;

} // namespace engine
