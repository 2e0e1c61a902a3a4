// The banner across the reels for a line of five.
#pragma once

namespace engine {
class Node;
}
class CJovSpriteSheet;

class CFiveOfAKindBanner {
public:
    // False when its art is missing.
    bool Build(engine::Node& screen);

    void Show();
    void Hide();
    bool IsShown() const;

private:
    engine::Node* m_band = nullptr;
    CJovSpriteSheet* m_stars = nullptr;
    engine::Node* m_label = nullptr;
};
