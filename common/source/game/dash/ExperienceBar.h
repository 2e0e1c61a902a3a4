// The player's level and the way to the next, in the top dash of a game screen.
#pragma once

#include "platform/engine/Label.h"

#include <optional>

class CExperienceBar {
public:
    bool Build(engine::Node& screen);

    void SetLevel(int level);
    // In whole points.
    void SetExperience(std::uint64_t points);

    // Green while a wand doubles the experience, then red.
    void SetBoosted(bool boosted);

    // Caps a bar that has grown full.
    void Update();

private:
    void PulseExpLabel();

    engine::Node* m_leftCap = nullptr;
    engine::Node* m_middle = nullptr;
    engine::Node* m_rightCap = nullptr;
    engine::Label* m_levelLabel = nullptr;
    engine::Label* m_percentLabel = nullptr;
    engine::RefPtr<engine::Action> m_growth;
    engine::RefPtr<engine::Action> m_pulse;
    std::optional<std::uint64_t> m_shownPoints;
};
