// Moves a win into the balance a step at a time, so that the player sees it grow.
#pragma once

#include <algorithm>
#include <cstdint>

class CCountUp {
public:
    static constexpr float kTickSeconds = 0.15f;

    // Sizes the step so that `amount` takes about `ticks` of them.
    void Start(std::uint64_t amount, float ticks) {
        SetStep(static_cast<std::uint64_t>(static_cast<float>(amount) / ticks));
    }
    void SetStep(std::uint64_t step) { m_nCountStep = std::max<std::uint64_t>(step, 1); }

    // Takes a step, or the rest when that is less, from `left` and answers it.
    std::uint64_t Take(std::uint64_t& left) const {
        const std::uint64_t step = std::min(m_nCountStep, left);
        left -= step;
        return step;
    }

private:
    std::uint64_t m_nCountStep = 1;
};
