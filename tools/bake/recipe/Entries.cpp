/*
 * Turns the entries of a recipe into jobs for the planner: pictures, buttons, sheets, fonts,
 * atlases and sounds. PlanEntries expands each entry with the templates and variables and hands it
 * to the function for its kind, which names the files and supplies the code that makes them. What
 * a result is made from, such as source digests, the entry and the state of a button, is added
 * through DependingOn before the job is planned. Painted entries are checked for unread keys
 * inside their jobs, sounds while planning.
 */
#include "tools/bake/recipe/Entries.h"

#include "tools/bake/recipe/BitmapFont.h"
#include "tools/bake/recipe/Expand.h"
#include "tools/bake/recipe/Picture.h"

#include <map>

namespace bake {
namespace {

// A job that paints from an entry, and then makes sure that all of it was understood.
template <class F>
auto Checked(const CValue& entry, F paint) {
    // The job holds copies of the entry and the painter, so it doesn't rely on the caller's. The
    // check has to follow the painting, since it is the painting that reads the keys.
    return [entry, paint] {
        auto result = paint(entry);
        entry.CheckAllRead();
        return result;
    };
}

void PlanPicture(const CPlanner& planner, const std::string& file, const CValue& entry) {
    planner.Picture(file, Checked(entry, PaintPicture));
}

void PlanSheet(const CPlanner& planner, const std::string& file, const CValue& entry) {
    planner.Sheet(file, Checked(entry, PaintSheet));
}

void PlanButton(const CPlanner& planner, const std::string& file, const CValue& entry) {
    // The endings of the files for the three states, in their order; "-" leaves one out.
    const std::vector<std::string> endings = Words(entry["states"].Text("up down disabled"));
    // The position of an ending is the state, which is why "-" is needed to skip one: "up -
    // disabled" plans states 0 and 2. The states share one entry, so the state is added to what
    // each file depends on.
    for (size_t state = 0; state < endings.size(); ++state)
        if (endings[state] != "-")
            planner.DependingOn(state).Picture(
                file + "_" + endings[state] + ".png",
                Checked(entry, [state](const CValue& keys) { return PaintButton(keys, SMoment::eState(state)); }));
}

void PlanFont(const CPlanner& planner, const std::string& file, const CValue& entry) {
    const std::string page = Stem(file) + ".png";
    // One job makes both files, because the description names the page. Its results must come in
    // the same order as the file names.
    planner.DependingOn(SourceDigest({"core", "paint"}))
        .Files({"fonts/" + file, "fonts/" + page}, Checked(entry, [page](const CValue& keys) {
                   const SSheetFiles files = MakeBitmapFont(keys, page);
                   return std::vector{files.description, files.texture};
               }));
}

// With a `state`, the frame is that picture of a button.
CCanvas PaintFrame(const CValue& frame) {
    if (!frame["state"])
        return PaintPicture(frame);
    const std::vector<std::string> states = Words("up down disabled");
    const auto state = std::ranges::find(states, frame["state"].Text());
    // The place in the list becomes the state, so the words must stay in the order that PlanButton
    // uses by default.
    if (state == states.end())
        frame["state"].Fail("must be up, down or disabled");
    return PaintButton(frame, SMoment::eState(state - states.begin()));
}

// Each member of the family is a frame, and its `name` the frame's.
void PlanAtlas(const CPlanner& planner, const std::vector<CValue>& family) {
    CValue frames(CValue::kList);
    std::string file;
    for (CValue member : family) {
        file = member.Need("file").Text();
        frames.Append(std::move(member));
    }
    planner.DependingOn(frames.Digest())
        .Atlas(file, Checked(frames, [](const CValue& list) {
                   std::vector<SFrame> painted;
                   for (const CValue& frame : list.Items())
                       painted.push_back({frame.Need("name").Text(), PaintFrame(frame)});
                   return painted;
               }));
}

// Ties a section of the recipe to the function that plans its entries. A new kind also needs its
// name in the list at the end of PlanEntries, where the sections are marked as read.
struct SEntryKind {
    std::string_view name;
    void (*plan)(const CPlanner&, const std::string& file, const CValue& entry);
};

constexpr SEntryKind kPainted[] = {
    {"picture", PlanPicture}, {"button", PlanButton}, {"sheet", PlanSheet}, {"font", PlanFont}};

} // namespace

// Works in place and only within the `symbols` and `bonus` tables; the sections that PlanEntries
// handles are expanded there, entry by entry.
void ExpandLooks(CValue& recipe, const CValue& shared) {
    const CValue templates = Merged(shared["template"], recipe["template"]);
    const CValue variables = Merged(shared["vars"], recipe["vars"]);
    for (CValue& table : recipe.MutableItems())
        if (table.Key() == "symbols" || table.Key() == "bonus")
            ExpandLayersWithin(table, templates, variables);
}

void PlanEntries(const CPlanner& planner, const CValue& recipe, const CValue& shared) {
    const CValue templates = Merged(shared["template"], recipe["template"]);
    const CValue variables = Merged(shared["vars"], recipe["vars"]);
    const auto families = [&](std::string_view kind) {
        std::vector<std::vector<CValue>> expanded;
        // A single table has to be refused here, as the loop below expects a list of entries.
        if (recipe[kind] && recipe[kind].Type() != CValue::kList)
            recipe[kind].Fail("must be written in double brackets");
        for (const CValue& entry : recipe[kind].Items())
            expanded.push_back(ExpandEntry(entry, templates, variables));
        return expanded;
    };

    const CPlanner painter = planner.DependingOn(SourceDigest({"recipe", "scenery"}));
    for (const SEntryKind& kind : kPainted)
        for (const std::vector<CValue>& family : families(kind.name))
            for (const CValue& entry : family)
                kind.plan(painter.DependingOn(entry.Digest()), entry.Need("file").Text(), entry);
    // Frames are gathered by file across all the entries first, so that several entries can add to
    // one atlas and it is still planned once.
    std::map<std::string, std::vector<CValue>> atlases;
    for (const std::vector<CValue>& family : families("atlas"))
        for (const CValue& frame : family)
            atlases[frame.Need("file").Text()].push_back(frame);
    for (const auto& [file, frames] : atlases)
        PlanAtlas(painter, frames);
    for (const std::vector<CValue>& family : families("sound"))
        for (const CValue& entry : family) {
            // Uses `planner` and not `painter`, so that sounds don't depend on the painting
            // sources. The keys are read at once, so the check can follow directly.
            PlanSound(planner, entry.Need("file").Text(), ReadSound(entry));
            entry.CheckAllRead();
        }

    // The entries were read as expanded results, so the sections of the recipe itself are marked
    // as read here.
    for (const char* key : {"template", "vars", "picture", "button", "sheet", "font", "atlas", "sound"})
        if (recipe[key])
            recipe[key].MarkAllRead();
}

// The values passed in `sound` are the defaults: a key that the table lacks leaves its field as it
// was.
SSoundRecipe ReadSound(const CValue& table, SSoundRecipe sound) {
    sound.kind = table["kind"].Text(sound.kind);
    sound.key = table["key"].Text(sound.key);
    sound.instrument = table["instrument"].Text(sound.instrument);
    sound.tempo = table["tempo"].Number(sound.tempo);
    sound.seconds = table["seconds"].Number(sound.seconds);
    sound.gain = table["gain"].Number(sound.gain);
    return sound;
}

void PlanSound(const CPlanner& planner, const std::string& name, SSoundRecipe sound) {
    // Keeps what follows the last slash, so "ui/click" gives "click". Without a slash, rfind
    // returns npos, adding 1 wraps to 0 and the whole name is kept.
    sound.name = name.substr(name.rfind('/') + 1);
    // Lists each field that ReadSound can set, so that a change to one of them changes what the
    // file depends on. A new field has to be added here too.
    std::string inputs = sound.kind + "," + sound.key + "," + sound.instrument;
    for (const double number : {sound.tempo, sound.seconds, sound.gain})
        inputs += "," + std::to_string(number);
    planner.DependingOn(SourceDigest({"sound"})).DependingOn(inputs).Files({PathIn("sounds", name)}, [sound] {
        const std::vector<unsigned char> bytes = BakeSound(sound);
        return std::vector{Bytes(bytes.begin(), bytes.end())};
    });
}

} // namespace bake
