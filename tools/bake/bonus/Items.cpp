/*
 * Plans and paints the items that the player picks in a bonus game. PlanItems goes through the
 * layers, PlanLayer finds one file for each kind of item and gathers all that it needs in an
 * SItemArt, and the job paints from that copy. A still is one painting of the subject; a sheet
 * moves that same still through its stages and adds light, prize and stars. Places are in screen
 * coordinates until CScreenPaper turns them into pixels. SubjectRect also tells the background
 * where the items are.
 */
#include "tools/bake/bonus/Items.h"

#include "tools/bake/bonus/Paper.h"
#include "tools/bake/paint/Emoji.h"
#include "tools/bake/paint/House.h"
#include "tools/bake/paint/Motion.h"
#include "tools/bake/recipe/Layer.h"

#include <sstream>

namespace bake {
namespace {

constexpr double kLargestSubject = 200; // beyond it a pictogram blurs
// How far the paper reaches beyond the subject: one 100 wide gets 170. DrawFlare grows to the same
// factor, so the two have to stay in step.
constexpr double kRoomToMove = 1.7;
constexpr std::string_view kDrop = "drop";

// One file of one layer.
struct SItemArt {
    SBonusArt standing;
    SRect subject;
    SPoint landing; // where the item's value shows
    CValue art;     // a pictogram, or a layer of the recipe language
    std::string prize;
    // Gilds the still, for a glow layer that shows the same art as the item itself.
    bool halo = false;
    std::vector<std::string> stages; // motions, one after another
    int frames = 0;
    bool loop = false;
    // Adds the rays and the starburst while the item opens.
    bool flares = false;

    bool Drops() const { return std::ranges::count(stages, kDrop) > 0; }
};

SPoint ToPoint(SSpot spot) {
    return {double(spot.x), double(spot.y)};
}

// Splits at commas and skips the space before each name: "shake, burst" gives "shake" and "burst".
// An empty text gives no stages.
std::vector<std::string> Stages(const std::string& motion) {
    std::vector<std::string> stages;
    std::istringstream text(motion);
    for (std::string stage; std::getline(text >> std::ws, stage, ',');)
        stages.push_back(stage);
    return stages;
}

// The n-th of a list that starts over when it runs out.
const CValue& InTurn(const CValue& list, size_t index) {
    // A single value, or an empty list, is returned as it is and so serves all items. In a list of
    // 3, index 4 gives entry 1.
    return list.Type() != CValue::kList || list.Items().empty() ? list : list.Items()[index % list.Items().size()];
}

CScreenPaper PaperFor(const SItemArt& item) {
    SRect wanted = item.subject.Scaled(kRoomToMove);
    // A falling item needs paper down to its landing place: from a centre at 200 to a landing at
    // 350 adds 150 to the height.
    if (item.Drops())
        wanted.h += item.landing.y - item.subject.Centre().y;
    return {item.standing, wanted};
}

CCanvas PaintSubject(const CScreenPaper& paper, const CValue& art, SRect subject) {
    // A table is a recipe layer and is painted in screen coordinates; anything else is taken as a
    // pictogram and drawn in pixels.
    if (art.Type() == CValue::kTable) {
        SMoment moment;
        CCanvas canvas = paper.Painted([&](CCanvas& onScreen) { PaintLayer(onScreen, CLayer(art, subject, moment)); });
        art.CheckAllRead();
        return canvas;
    }
    CCanvas canvas = paper.Blank();
    const SRect box = paper.InPixels(subject);
    // Shadow and outline are given in hundredths of the shorter side, so they keep their
    // proportions at any scale: at 200 pixels the shadow is 5 and the outline 3.2.
    const double unit = box.Shorter() / 100;
    DrawEmoji(canvas, art.Text(), box, {.shadow = 2.5 * unit, .outline = 1.6 * unit, .relief = 0.6});
    return canvas;
}

CCanvas PaintStill(const SItemArt& item) {
    const CScreenPaper paper = PaperFor(item);
    CCanvas canvas = PaintSubject(paper, item.art, item.subject);
    if (item.halo) {
        const double unit = paper.InPixels(item.subject).Shorter() / 100;
        // The order matters: the outline goes round the tinted item, and the golden shadow round
        // both.
        canvas.Tint(kWhite.Alpha(0.25));
        canvas.Outline(kGold.Lighter(0.6), 2.5 * unit);
        canvas.DropShadow(kGold, 5 * unit);
    }
    return canvas;
}

// The prize springs up and is gone by the end, when the value takes its place.
void DrawPrize(CCanvas& canvas, const std::string& prize, SRect box, double phase) {
    // It grows from a fifth to full size in the first half, and rises by 22% of the box's height
    // until 0.7.
    const SRect place = box.Scaled(Lerp(0.2, 1, Smooth(0, 0.5, phase))).Moved(0, -box.h * 0.22 * Smooth(0, 0.7, phase));
    DrawEmoji(canvas, prize, place, {.alpha = Smooth(0, 0.2, phase) * (1 - Smooth(0.75, 1.05, phase)), .outline = 1.5});
}

// Light wells up behind an item as it opens. Like the stars, it is gone on the last frame, which may stay.
void DrawFlare(CCanvas& canvas, SRect box, double phase) {
    const double strength = Smooth(0, 0.45, phase) * (1 - Smooth(0.7, 1, phase));
    const SRect reach = box.Square().Scaled(Lerp(1.1, kRoomToMove, phase));
    DrawRays(canvas, reach, kWhite.Alpha(strength), 12, 50 * phase);
    DrawGlow(canvas, reach.Scaled(0.9), kGold.Lighter(0.45).Alpha(strength * 0.9));
}

void DrawStarburst(CCanvas& canvas, SRect box, double phase) {
    constexpr int kStars = 12;
    // Nothing flies before 0.35. The square root makes the stars shoot out fast and then slow
    // down.
    const double flight = std::sqrt(Smooth(0.35, 1, phase)), unit = box.Shorter();
    // The size is 0 at the start and at the end, and then the loop draws nothing. PaintFrames
    // relies on this when it passes 0 for an item without flares.
    const double size = std::min(1.0, flight * 3) * (1 - Smooth(0.8, 1, phase));
    for (int i = 0; size > 0 && i < kStars; ++i) {
        const SPoint at = box.Centre() + Polar(360.0 * i / kStars + 10, unit * flight * (i % 2 ? 0.56 : 0.74));
        if (i % 2)
            DrawSparkle(canvas, at, unit * 0.12 * size);
        else
            canvas.Fill(Star(at, unit * 0.085 * size).Rotated(200 * phase + 40 * i, at), Shaded(kGold));
    }
}

std::vector<CCanvas> PaintFrames(const SItemArt& item) {
    const CScreenPaper paper = PaperFor(item);
    const CCanvas still = PaintStill(item);
    const SRect box = paper.InPixels(item.subject);
    const SPoint fall = paper.InPixels(Around(item.landing, 0)).Centre() - box.Centre();
    const int stageCount = int(item.stages.size());
    // Without a drop this equals stageCount, a stage that is never reached, so the item stays
    // where it is.
    const int dropStage = int(std::ranges::find(item.stages, kDrop) - item.stages.begin());

    std::vector<CCanvas> frames;
    for (int frame = 0; frame < item.frames; ++frame) {
        // Progress counts in stages: with two of them, halfway is 1.0, the start of the second. At
        // the very end it is 2.0, and the min below keeps that in the last stage, at phase 1.
        const double progress = Phase(frame, item.frames, item.loop) * stageCount;
        const int stage = std::min(int(progress), stageCount - 1);
        const double phase = progress - stage;
        // Squared, so the fall gathers speed: halfway through the stage a quarter of the way is
        // done. It stays at 1 afterwards, so later stages play at the landing place.
        const double fallen = std::pow(std::clamp(progress - dropStage, 0.0, 1.0), 2);

        CCanvas& canvas = frames.emplace_back(paper.Blank());
        const auto scope = canvas.Scope();
        canvas.Translate(fall.x * fallen, fall.y * fallen);
        // Measured over all stages together, so light and stars do not start again with each
        // stage.
        const double opened = item.flares ? progress / stageCount : 0;
        if (opened > 0)
            DrawFlare(canvas, box, opened);
        // The translation above does the falling; the item itself spins meanwhile.
        DrawMoving(canvas, still, box, stage == dropStage ? "spin" : item.stages[stage], phase);
        if (!item.prize.empty() && stage == stageCount - 1)
            DrawPrize(canvas, item.prize, box, phase);
        DrawStarburst(canvas, box, opened);
    }
    return frames;
}

struct SLayerRole {
    // Has to refer to the member of SPickInfo itself, not to a copy: PlanLayer tells the layers
    // apart by address.
    const SItemLayer& layer;
    const char* key;
    bool opens; // it plays once, when the item is picked
};

// The layer's own `at` and `size` count from where that layer stands.
SRect LayerSubject(const SPickItem& item, SSpot position, const CValue& table, const CValue& own) {
    // Without keys of its own, the layer covers the same subject as the item. An own size of 80 by
    // 60 at an item scale of 0.5 gives 40 by 30.
    const SRect usual = SubjectRect(item, table);
    const SPoint centre = own["at"] ? ToPoint(position) + own["at"].Point() * item.scale : usual.Centre();
    const SPoint size = own["size"] ? own["size"].Point() * item.scale : SPoint{usual.w, usual.h};
    return Around(centre, size.x, size.y);
}

void PlanLayer(const CPlanner& planner, const SPickInfo& picks, const SLayerRole& role, const CValue& table) {
    const CValue& own = table[role.key];
    const bool isReveal = &role.layer == &picks.reveal || &role.layer == &picks.markerReveal;
    std::vector<std::string_view> names;
    for (const SPickItem& item : picks.items) {
        // Items of the same name share a file, so a name is planned once. A mirrored item is
        // passed over and does not count as a kind.
        if (item.mirrored || std::ranges::count(names, item.name))
            continue;
        // The kind is the name's place among the different names: for a, b, a it is 0 and 1. The
        // name is added before the check for a planned file, so a picture made elsewhere does not
        // shift the art of the kinds after it.
        const size_t kind = names.size();
        names.push_back(item.name);
        const std::string file = role.layer.FileOn(item);
        if (planner.HasPlanned(file))
            continue;

        const SSpot position = isReveal ? item.RevealAt() : &role.layer == &picks.prize ? item.PrizeAt() : item.at;
        // Everything is copied in here, so that the job needs neither the item nor the table. Art
        // comes from the layer's own list or else from the shared one, which is then required.
        const SItemArt art = {
            .standing = {.at = position, .anchor = role.layer.anchor, .scale = role.layer.scale.On(item)},
            .subject = LayerSubject(item, position, table, own),
            .landing = ToPoint(item.ValueAt()),
            .art = InTurn(own["items"] ? own["items"] : table.Need("items"), kind),
            .prize = InTurn(own["prizes"], kind).Text(""),
            .halo = &role.layer == &picks.glow && !own["items"],
            .stages = Stages(own["motion"].Text(role.opens ? "shake, burst" : "rock")),
            .frames = own["frames"].Integer(15),
            .loop = !role.opens,
            .flares = role.opens && &role.layer != &picks.markerReveal};
        if (IsSheet(file))
            planner.Sheet(file, [art] { return PaintFrames(art); });
        else
            planner.Picture(file, [art] { return PaintStill(art); });
    }
    // Entries may be left over when there are fewer kinds, and layer tables are read only while
    // painting, so the list is marked as a whole.
    if (own["items"])
        own["items"].MarkAllRead();
}

} // namespace

SRect SubjectRect(const SPickItem& item, const CValue& table) {
    const SRect box = {item.box.x, item.box.y, item.box.width, item.box.height};
    const SPoint centre = table["at"] ? ToPoint(item.at) + table["at"].Point() * item.scale : box.Centre();
    // Each side is 86% of the item's box but at most 200: a box of 300 by 150 gives 200 by 129.
    const SPoint usual = {std::min(box.w * 0.86, kLargestSubject), std::min(box.h * 0.86, kLargestSubject)};
    const SPoint size = table["size"] ? table["size"].Point() * item.scale : usual;
    return Around(centre, size.x, size.y);
}

void PlanItems(const CPlanner& planner, const SPickInfo& picks, const CValue& table) {
    // A body that keeps still while it waits has its frames played once, on the pick; any other
    // body loops.
    const SLayerRole roles[] = {{picks.body, "body", picks.idle == eIdle::kStill},
                                {picks.glow, "glow", false},
                                {picks.reveal, "reveal", true},
                                {picks.markerReveal, "marker_reveal", true},
                                {picks.prize, "prize", false}};
    for (const SLayerRole& role : roles) {
        if (role.layer.file)
            PlanLayer(planner, picks, role, table);
    }
    // Marked after all layers are planned, for the same reason as a layer's own list.
    if (table["items"])
        table["items"].MarkAllRead();
}

} // namespace bake
