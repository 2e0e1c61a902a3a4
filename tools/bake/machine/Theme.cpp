/*
 * Reads the recipe's general settings into a theme, filling gaps with defaults, some of which
 * derive from the main color. While it reads, it chains the values into a digest that starts from
 * the title, so the order of the reads is part of the result.
 */
#include "tools/bake/machine/Theme.h"

#include "tools/bake/paint/Noise.h"
#include "tools/bake/recipe/Entries.h"

namespace bake {

STheme ReadTheme(const CValue& recipe, const std::string& title) {
    uint64_t digest = Hash(title);
    // Settings read through here also enter the digest. One fetched straight from the recipe does
    // not, unless it is hashed separately as the hero's layers are.
    const auto read = [&](std::string_view key, bool needed = false) -> const CValue& {
        const CValue& value = needed ? recipe.Need(key) : recipe[key];
        digest = Hash(std::to_string(value.Digest()), digest);
        return value;
    };

    // Braced initializers run from left to right, which keeps the digest's order fixed. A title
    // hash ending in 417 and a recipe seed of 2 give seed 419.
    STheme theme{.title = title,
                 .tagline = read("tagline").Text(""),
                 .place = read("place", true).Text(),
                 .seed = Hash(title) % 1000 + read("seed").Integer(0),
                 .color = read("color", true).Color(),
                 .accent = read("accent", true).Color(),
                 .metal = read("metal").Color(kGold),
                 .frame = read("frame").Text("plain"),
                 .tile = read("tile").Text("round"),
                 .letters = ParseFace(read("letters").Text("heavy")),
                 .mascots = Words(read("mascots", true).Text()),
                 .trim = Words(read("trim").Text("")),
                 .sound = ReadSound(recipe["music"])};
    // Has to follow the initializer, because the default is a darker, slightly clear form of
    // theme.color.
    theme.reels = read("reels").Color(theme.color.Darker(0.6).Alpha(0.85));
    const CValue& lettering = read("title");
    theme.lettering = {.face = ParseFace(lettering["font"].Text("script")),
                       .color = lettering["color"].Color(kGold),
                       .edge = lettering["edge"].Color(theme.color.Darker(0.75)),
                       .arch = lettering["arch"].Number(0.12)};
    if (lettering["rim"])
        theme.lettering.rim = lettering["rim"].Color();
    if (theme.mascots.empty() || theme.mascots.size() > 3)
        recipe["mascots"].Fail("must be one to three pictograms");
    // The setting is only a symbol's name, so the layers it leads to are hashed too; otherwise a
    // change to them would leave the digest as it was.
    if (const CValue& hero = read("hero")) {
        theme.hero = recipe.Need("symbols").Need(hero.Text()).Need("layers");
        digest = Hash(std::to_string(theme.hero.Digest()), digest);
    }
    theme.digest = digest;
    return theme;
}

} // namespace bake
