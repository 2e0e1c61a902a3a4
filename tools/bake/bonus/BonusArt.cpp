/*
 * Plans the files that a bonus game's description names: background, banners, item layers and
 * sounds. PlanBonus makes a planner whose jobs depend on everything the pictures are worked out
 * from, then hands it to the helpers. These read the recipe's table while planning and put copies
 * of what they need into the jobs, which paint later. A file that is planned already is passed
 * over, so the order of planning decides who makes it.
 */
#include "tools/bake/bonus/BonusArt.h"

#include "tools/bake/bonus/Banners.h"
#include "tools/bake/bonus/Items.h"
#include "tools/bake/paint/House.h"
#include "tools/bake/paint/Motion.h"
#include "tools/bake/paint/Noise.h"
#include "tools/bake/recipe/Entries.h"
#include "tools/bake/recipe/Layer.h"
#include "tools/bake/scenery/Scenery.h"

namespace bake {
namespace {

constexpr int kIntroFrames = 12;

// A null name means that the game has no such picture.
bool IsDue(const CPlanner& planner, const char* file) {
    return file && !IsHouseArt(file) && !planner.HasPlanned(file);
}

std::string Describe(const SBonusArt& art) {
    std::string text;
    // The commas keep neighbouring numbers apart, so that 1 and 23 do not read like 12 and 3. The
    // file name is left out.
    for (double number :
         {double(art.at.x), double(art.at.y), double(art.anchor.x), double(art.anchor.y), double(art.scale)})
        text += std::to_string(number) + ",";
    return text;
}

// All of the description that the pictures are worked out from.
std::string Describe(const SBonusInfo& bonus) {
    // The text becomes a dependency of the jobs. A field that starts to affect a picture has to be
    // added here, or a change to it would not make the picture due. SBonusArt merely serves to
    // carry number pairs into Describe.
    std::string text = Describe(bonus.intro.art) + Describe(bonus.prompt) + Describe(bonus.outro.art) +
                       Describe({.at = {bonus.outro.amountY, bonus.outro.formulaY}});
    if (!bonus.picks)
        return text;
    const SPickInfo& picks = *bonus.picks;
    for (const SPickItem& item : picks.items) {
        text +=
            item.name + Describe({.at = item.ValueAt(), .anchor = {item.box.x, item.box.y}, .scale = item.scale}) +
            Describe(
                {.at = item.RevealAt(), .anchor = {item.box.width, item.box.height}, .scale = float(item.mirrored)});
        text += Describe({.at = item.PrizeAt()});
        for (const SItemLayer* layer : {&picks.body, &picks.glow, &picks.reveal, &picks.markerReveal, &picks.prize})
            text += Describe({.at = item.at, .anchor = layer->anchor, .scale = layer->scale.On(item)});
    }
    return text + std::to_string(int(picks.idle));
}

void PlanBackground(const CPlanner& planner, const SBonusInfo& bonus, const STheme& theme, const CValue& table) {
    std::vector<SRect> pads;
    if (bonus.picks && table["pads"]) {
        for (const SPickItem& item : bonus.picks->items) {
            const SRect subject = SubjectRect(item, table);
            // A flat patch of light at the foot of the item: a subject of 100 by 100 gets one of
            // 150 by 50, centred 94 down from its top.
            pads.push_back(Around(subject.At(0.5, 0.94), subject.w * 1.5, subject.h * 0.5));
        }
    }
    const CValue& own = table["layers"];
    // The layers are read when the job paints them, which is after the recipe has been checked for
    // unread keys. The job makes its own check once it has painted.
    if (own)
        own.MarkAllRead();
    // The job holds copies, as the pads and the table may be gone when it runs. The seed comes
    // from the file name, so a background comes out the same each time.
    planner.Picture(bonus.background, [pads, layers = own, pad = table["pads"].Color(kClear),
                                       place = table["place"].Text(theme.place), seed = Hash(bonus.background)] {
        CCanvas canvas(kDesignWidth, kDesignHeight);
        PaintPlace(canvas, place, seed);
        for (const SRect& box : pads)
            DrawGlow(canvas, box, pad);
        SMoment moment;
        for (const CValue& keys : layers.Items())
            PaintLayer(canvas, CLayer(keys, canvas.Box(), moment));
        layers.CheckAllRead();
        return canvas;
    });
}

// As a sheet, the banner grows out of nothing.
void PlanBanner(const CPlanner& planner, const char* file, std::function<CCanvas()> paint) {
    if (!IsSheet(file))
        return planner.Picture(file, std::move(paint));
    planner.Sheet(file, [paint] {
        // The banner is painted once, and all frames are made by moving that one canvas.
        const CCanvas banner = paint();
        std::vector<CCanvas> frames;
        for (int frame = 0; frame < kIntroFrames; ++frame)
            DrawMoving(frames.emplace_back(banner.Width(), banner.Height()), banner, banner.InkBox(), "grow",
                       Phase(frame, kIntroFrames, false));
        return frames;
    });
}

void PlanBanners(const CPlanner& planner, const SBonusInfo& bonus, const STheme& theme, const CValue& table) {
    // The table's mascot comes first, then the theme's first one; with neither, the heading has no
    // mascots.
    SBonusWords words = {.mascot = table["mascot"].Text(theme.mascots.empty() ? "" : theme.mascots.front())};
    if (IsDue(planner, bonus.intro.art.file)) {
        // Required only when the intro is to be painted: a recipe that brings its own intro need
        // not give a title or hint. The prompt follows the same rule.
        words.title = table.Need("title").Text();
        words.hint = table.Need("hint").Text();
        // Words and theme are copied into the job as they are at this point, but the description
        // is held by reference and has to outlive the bake.
        PlanBanner(planner, bonus.intro.art.file, [=, &bonus] { return PaintIntro(bonus.intro.art, words, theme); });
    }
    if (IsDue(planner, bonus.prompt.file)) {
        words.prompt = table.Need("prompt").Text();
        PlanBanner(planner, bonus.prompt.file, [=, &bonus] { return PaintPrompt(bonus.prompt, words, theme); });
    }
    if (IsDue(planner, bonus.outro.art.file))
        PlanBanner(planner, bonus.outro.art.file, [=, &bonus] { return PaintOutro(bonus.outro, words, theme); });
    if (bonus.picks && IsDue(planner, bonus.picks->marker.file))
        planner.Picture(bonus.picks->marker.file,
                        [theme, word = table["marker"].Text("COLLECT")] { return PaintMarker(word, theme); });
}

} // namespace

void PlanBonus(const CPlanner& planner, const SBonusInfo& bonus, const STheme& theme, const CValue& table) {
    // Each DependingOn adds a reason to paint again: the painting code, the theme, the recipe's
    // table and the game's description.
    const CPlanner painter = planner.DependingOn(SourceDigest({"bonus", "machine", "recipe", "scenery"}))
                                 .DependingOn(theme.digest)
                                 .DependingOn(table.Digest())
                                 .DependingOn(Describe(bonus));
    if (IsDue(painter, bonus.background))
        PlanBackground(painter, bonus, theme, table);
    PlanBanners(painter, bonus, theme, table);
    if (bonus.picks)
        PlanItems(painter, *bonus.picks, table);
    for (const char* file : bonus.sounds.Files()) {
        if (!planner.HasPlanned(file))
            PlanSound(planner, file, theme.sound);
    }
}

} // namespace bake
