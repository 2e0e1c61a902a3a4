/*
 * Mixes sounds into one growing buffer and masters it. Add places sounds, AddRoom lengthens the
 * buffer and lays echoes over it, End or Loop settles the length, and SetLoudness scales the
 * result. Each step rewrites the same samples, so their order matters.
 */
#include "tools/bake/sound/Track.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bake::sound {
namespace {

constexpr double kCeiling = 0.7; // The encoder overshoots a little, and several sounds play at once.
// A share of the track's own peak, about 50 decibels below it.
constexpr double kInaudible = 0.003;

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// A ring buffer. Oldest gives the sample pushed `length` pushes ago, and must be read before Push
// overwrites that slot.
class CDelay {
public:
    explicit CDelay(std::size_t length) : m_line(length) {}

    float Oldest() const { return m_line[m_at]; }
    void Push(float sample) {
        m_line[m_at] = sample;
        m_at = m_at + 1 == m_line.size() ? 0 : m_at + 1;
    }

private:
    Samples m_line;
    std::size_t m_at = 0;
};

// Two diffusers feed four echoes of unrelated lengths, which feed each other and lose their treble on every round.
class CRoom {
public:
    static constexpr double kTail = 0.9;

    float Reflect(float sample) {
        for (CDelay& diffuser : m_diffusers) {
            const float delayed = diffuser.Oldest();
            const float fed = sample + kDiffusion * delayed;
            diffuser.Push(fed);
            // With the line above, this forms an all-pass filter: it smears a click over time but
            // leaves the balance of pitches alone.
            sample = delayed - kDiffusion * fed;
        }
        float half = 0;
        for (std::size_t i = 0; i < m_echoes.size(); ++i) {
            m_dulled[i] += kBrightness * (m_echoes[i].Oldest() - m_dulled[i]);
            half += m_dulled[i] / 2;
        }
        for (std::size_t i = 0; i < m_echoes.size(); ++i)
            m_echoes[i].Push(sample + kFeedback * (m_dulled[i] - half) + kNoDenormals);
        return half;
    }

private:
    static constexpr float kDiffusion = 0.6f;
    static constexpr float kBrightness = 0.6f;
    static constexpr float kFeedback = 0.76f;
    // Keeps the fading echoes out of the tiniest floats, which many processors handle slowly.
    static constexpr float kNoDenormals = 1e-15f;

    std::array<CDelay, 2> m_diffusers{CDelay(113), CDelay(271)};
    std::array<CDelay, 4> m_echoes{CDelay(601), CDelay(773), CDelay(947), CDelay(1129)};
    std::array<float, 4> m_dulled{};
};

} // namespace

double Loudness(std::span<const float> samples) {
    constexpr std::size_t kWindow = SampleCount(0.2);
    constexpr double kBassShare = kTurn * 150 / kSampleRate;
    // Entry n holds the energy of the first n samples, so one subtraction gives that of any
    // window.
    std::vector<double> energyUpTo{0};
    energyUpTo.reserve(samples.size() + 1);
    double bass = 0;
    // Above zero, so that silence still has a logarithm.
    double loudest = 1e-12;
    for (const float sample : samples) {
        bass += kBassShare * (sample - bass);
        const std::size_t count = energyUpTo.size();
        energyUpTo.push_back(energyUpTo.back() + (sample - bass) * (sample - bass));
        loudest = std::max(loudest, energyUpTo[count] - energyUpTo[count - std::min(count, kWindow)]);
    }
    // Dividing by the full window even for shorter sounds makes a steady tone of 0.1 s read 3
    // decibels below one of 0.2 s.
    return 10 * std::log10(loudest / kWindow);
}

void CTrack::Add(double at, std::span<const float> samples, double level) {
    const std::size_t start = SampleCount(at);
    m_samples.resize(std::max(m_samples.size(), start + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i)
        m_samples[start + i] += samples[i] * static_cast<float>(level);
}

void CTrack::AddRoom(double amount) {
    m_samples.resize(m_samples.size() + SampleCount(CRoom::kTail));
    CRoom room;
    for (float& sample : m_samples)
        sample += static_cast<float>(amount) * room.Reflect(sample + 1e-15f);
}

void CTrack::End(double latest) {
    const double floor = Peak(m_samples) * kInaudible;
    m_samples.resize(std::min(m_samples.size(), SampleCount(latest)));
    while (m_samples.size() > 1 && std::abs(m_samples.back()) < floor)
        m_samples.pop_back();

    // The fade takes at most a quarter of the sound, so a short one keeps its attack. The last
    // sample becomes exactly 0.
    const std::size_t fade = std::min(m_samples.size() / 4, SampleCount(0.15));
    for (std::size_t i = 0; i < fade; ++i)
        m_samples[m_samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void CTrack::Loop(double seconds) {
    const std::size_t length = std::max<std::size_t>(SampleCount(seconds), 1);
    // With a length of 100, sample 250 lands on 50, so a tail longer than the loop wraps more than
    // once.
    for (std::size_t i = length; i < m_samples.size(); ++i)
        m_samples[i % length] += m_samples[i];
    m_samples.resize(length);
}

void CTrack::SetLoudness(double decibels) {
    // The smaller gain wins. If the loudness asks for 2 but the peak is 0.5, the ceiling allows
    // 1.4.
    const double gain = std::min(std::pow(10.0, (decibels - Loudness(m_samples)) / 20), kCeiling / Peak(m_samples));
    for (float& sample : m_samples)
        sample *= static_cast<float>(gain);
}

} // namespace bake::sound
