// The pay lines over the reels, each with its number tag. Lines count from 0.
#pragma once

#include <vector>

namespace engine {
class Node;
}
class CJovPaylineSprite;

class CPaylineDisplay {
public:
    // False when a tag is missing.
    bool Build(engine::Node& screen, int maxLines);

    void Show(int line, bool shown);
    // Hides the others.
    void ShowFirst(int lines);
    void HideAll() { ShowFirst(0); }

private:
    CJovPaylineSprite* m_overlay = nullptr;
    std::vector<engine::Node*> m_tags;
};
