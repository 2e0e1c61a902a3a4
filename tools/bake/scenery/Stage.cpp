/*
 * Splits a layer into its name, plain words, pictograms and numbers, and gives each out at most
 * once. Asking removes an entry, so whatever is left when the painter is done is something it does
 * not know. The stage's helpers turn settings into pixels and colours into what the light and haze
 * make of them.
 */
#include "tools/bake/scenery/Stage.h"

#include "tools/bake/paint/Error.h"

#include <charconv>
#include <sstream>
#include <utility>

namespace bake {

CLayerWords::CLayerWords(std::string_view layer) {
    std::istringstream words{std::string(layer)};
    words >> m_name;
    for (std::string word; words >> word;) {
        const size_t equals = word.find('=');
        if (equals == std::string::npos) {
            // In UTF-8 every byte of a character beyond ASCII is 128 or more, so one such byte
            // makes the word a pictogram.
            const bool plain = std::ranges::all_of(word, [](char c) { return uint8_t(c) < 128; });
            (plain ? m_words : m_pictograms).push_back(word);
            continue;
        }
        const char* end = word.data() + word.size();
        // The number must reach the end of the word: "x=" and "x=0.2px" both throw. When a key is
        // repeated, the last value wins.
        const auto [stop, error] = std::from_chars(word.data() + equals + 1, end, m_numbers[word.substr(0, equals)]);
        if (error != std::errc() || stop != end)
            throw CBakeError("\"" + word + "\" of the layer \"" + m_name + "\" needs a number");
    }
}

// A second request for the same key gets the default, because the first took the entry out.
double CLayerWords::Number(const std::string& key, double otherwise) {
    const auto entry = m_numbers.extract(key);
    return entry ? entry.mapped() : otherwise;
}

bool CLayerWords::Has(const std::string& word) {
    return std::erase(m_words, word) > 0;
}

// Takes words in the order written, so a painter must ask for its flags with Has first.
SColor CLayerWords::Color(SColor otherwise) {
    if (m_words.empty())
        return otherwise;
    const SColor color = ParseColor(m_words.front());
    m_words.erase(m_words.begin());
    return color;
}

std::vector<std::string> CLayerWords::Pictograms() {
    if (m_pictograms.empty())
        throw CBakeError("the layer \"" + m_name + "\" needs a pictogram");
    return std::exchange(m_pictograms, {});
}

void CLayerWords::CheckAllUsed() const {
    const auto refuse = [&](const std::string& word) {
        throw CBakeError("the layer \"" + m_name + "\" does not know \"" + word + "\"");
    };
    if (!m_words.empty())
        refuse(m_words.front());
    if (!m_pictograms.empty())
        refuse(m_pictograms.front());
    if (!m_numbers.empty())
        refuse(m_numbers.begin()->first);
}

SColor SStage::Lit(SColor color, double distance) const {
    const SColor lit = {color.r * light.shine.r, color.g * light.shine.g, color.b * light.shine.b, color.a};
    // Distance 0 leaves the lit colour as it is; 1 replaces it with a blend of haze and sky.
    return lit.Mix(light.haze.Mix(light.sky, 0.45).Alpha(color.a), distance);
}

SPoint SStage::Spot(CLayerWords& words, double x, double y) const {
    return {words.Number("x", x) * Width(), words.Number("y", y) * Height()};
}

} // namespace bake
