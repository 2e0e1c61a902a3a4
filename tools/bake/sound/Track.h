// The tape that a sound is recorded on, and the mastering that makes all sounds sit well together.
#pragma once

#include <cstddef>
#include <numbers>
#include <span>
#include <vector>

namespace bake::sound {

inline constexpr int kSampleRate = 22050;
inline constexpr double kTurn = 2 * std::numbers::pi;

// Mono, between -1 and 1.
using Samples = std::vector<float>;

constexpr std::size_t SampleCount(double seconds) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and std::lround is not constexpr
    return seconds > 0 ? static_cast<std::size_t>(seconds * kSampleRate + 0.5) : 0;
}

constexpr double SecondsAt(std::size_t sample) {
    return static_cast<double>(sample) / kSampleRate;
}

// The level in decibels, as the ear judges it: of the loudest fifth of a second, with the deep bass discounted.
double Loudness(std::span<const float> samples);

class CTrack {
public:
    void Add(double at, std::span<const float> samples, double level = 1);

    // Adds a small room's reflections, and its tail.
    void AddRoom(double amount);
    // Ends the sound where it has died away, or fades it out by `latest` seconds.
    void End(double latest);
    // Folds whatever rings on past `seconds` back onto the start, so that the end runs into the beginning.
    void Loop(double seconds);
    // Brings the sound to `decibels`, or as near as its peaks leave room for.
    void SetLoudness(double decibels);

    const Samples& GetSamples() const { return m_samples; }

private:
    Samples m_samples;
};

} // namespace bake::sound
