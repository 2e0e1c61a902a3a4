// The player's level and the way to the next, in the top dash of a game screen.
#pragma once

#include "shell/ExperienceGauge.h"

#include <optional>

class CExperienceBar {
public:
    bool Build(engine::Node& screen);

    void SetLevel(int level) { m_gauge.ShowLevel(level); }
    // In whole points.
    void SetExperience(std::uint64_t points);

    // Green while a wand doubles the experience, then red.
    void SetBoosted(bool boosted);

    // Caps a bar that has grown full.
    void Update();

private:
    void PulseExpLabel();

    SExperienceGauge m_gauge;
    engine::RefPtr<engine::Action> m_growth;
    engine::RefPtr<engine::Action> m_pulse;
    std::optional<std::uint64_t> m_shownPoints;
};
