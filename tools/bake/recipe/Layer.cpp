/*
 * Places one layer within its parent, runs its painter and applies its effects. CLayer works out
 * the box once, from keys that may be formulas, and PaintLayer then either paints straight onto
 * the canvas or, if an effect is asked for, paints a separate picture first and lays that down.
 * Groups come back to PaintLayer through PaintSubject, so effects nest. The moment is shared by
 * all layers of a frame, and reading the phase leaves a mark in it.
 */
#include "tools/bake/recipe/Layer.h"

#include "tools/bake/core/Formula.h"
#include "tools/bake/paint/Motion.h"

namespace bake {
namespace {

// The scope keeps the turn, zoom and clip to this layer. The clip is set after the turn and zoom,
// so it turns and grows along with the subject.
void PaintInPlace(CCanvas& canvas, const CLayer& layer) {
    const auto scope = canvas.Scope();
    const SRect box = layer.Box();
    const double zoom = layer.Number("zoom", 1);
    canvas.Rotate(layer.Number("angle", 0), box.Centre());
    // A negative width factor mirrors left to right about the centre, so the box stays where it
    // is.
    canvas.Scale(layer["flip"].Flag() ? -zoom : zoom, zoom, box.Centre());
    if (const CValue& clip = layer["clip"])
        canvas.Clip(NamedShape(clip.Text(), box, layer.Number("radius", 14)));
    PaintSubject(canvas, layer);
}

// The order matters: grey comes before tint, or it would take the tint's colour out again, and
// shadow and halo come last, so that none of the others changes them. Lengths are in layer units
// and `pixel` converts them: a shadow of 4 at 2 pixels a unit falls 8 pixels.
void ApplyEffects(CCanvas& picture, const CLayer& layer, double pixel) {
    if (layer["emboss"])
        picture.Emboss(layer.Number("emboss", 0) * pixel);
    if (layer["grey"].Flag())
        picture.Desaturate();
    if (layer["tint"])
        picture.Tint(layer["tint"].Color());
    if (layer["blur"])
        picture.Blur(layer.Number("blur", 0) * pixel);
    if (const double drop = layer.Number("shadow", 0) * pixel; drop > 0)
        picture.DropShadow(kBlack.Alpha(0.6), drop * 1.4, {0, drop});
    if (const CValue& halo = layer["halo"])
        for (const double share : {0.5, 1.0})
            picture.DropShadow(halo.Color(), layer.Number("reach", 12) * pixel * share);
}

CCanvas::eBlend ReadBlend(const CValue& blend) {
    constexpr std::pair<std::string_view, CCanvas::eBlend> kBlends[] = {{"over", CCanvas::kOver},
                                                                        {"atop", CCanvas::kAtop},
                                                                        {"behind", CCanvas::kBehind},
                                                                        {"erase", CCanvas::kErase},
                                                                        {"add", CCanvas::kAdd}};
    for (const auto& [name, mode] : kBlends)
        if (name == blend.Text("over"))
            return mode;
    blend.Fail("must be over, atop, behind, erase or add");
}

} // namespace

// The box must be initialised last, because FindBox evaluates formulas that read the keys, the
// parent and the moment. The keys and the moment are held by reference and must outlive the layer.
CLayer::CLayer(const CValue& keys, SRect parent, SMoment& moment)
    : m_keys(keys), m_parent(parent), m_moment(moment), m_box(FindBox()) {}

// The order of keys in the recipe counts, except that `layers` wins wherever it stands.
std::string CLayer::Kind() const {
    if (m_keys.Items().empty())
        m_keys.Fail("layer is empty");
    return m_keys["layers"] ? "layers" : m_keys.Items().front().Key();
}

double CLayer::Number(const CValue& value, double fallback) const {
    if (value.Type() != CValue::kText)
        return value.Number(fallback);
    // In a parent 200 wide, "w / 2" gives 100. Using t goes through Phase, and so marks the layer
    // as one that changes between frames.
    return Evaluate(value.Text(), [this](std::string_view name) -> std::optional<double> {
        if (name == "w" || name == "h")
            return name == "w" ? m_parent.w : m_parent.h;
        return name == "t" ? std::optional(Phase()) : std::nullopt;
    });
}

SPoint CLayer::Point(const CValue& value) const {
    const std::span items = value.Items();
    if (items.size() > 2)
        value.Fail("must be one number or two");
    // A single item serves for both coordinates, being front and back at once.
    return items.empty() ? SPoint{} : SPoint{Number(items.front()), Number(items.back())};
}

double CLayer::Phase() const {
    m_moment.phaseRead = true;
    return m_moment.phase;
}

SRect CLayer::FindBox() const {
    SRect box = m_parent;
    if (const CValue& given = m_keys["box"]) {
        const std::span n = given.Items();
        if (n.size() != 4)
            given.Fail("must be [x, y, width, height]");
        box = {m_parent.x + Number(n[0]), m_parent.y + Number(n[1]), Number(n[2]), Number(n[3])};
    } else {
        // `at` is the centre of the box, not its corner: at = [50, 20] with size = [40, 10] in a
        // parent at 0, 0 gives a box from 30, 15. Without either key the layer fills its parent.
        const SPoint centre = m_keys["at"] ? m_parent.At(0, 0) + Point(m_keys["at"]) : m_parent.Centre();
        const SPoint size = m_keys["size"] ? Point(m_keys["size"]) : SPoint{m_parent.w, m_parent.h};
        box = Around(centre, size.x, size.y);
    }
    const SPoint inset = Point(m_keys["inset"]);
    return box.Inset(inset.x, inset.y);
}

void PaintLayer(CCanvas& canvas, const CLayer& layer) {
    constexpr std::string_view kEffects[] = {"alpha",  "emboss", "grey",   "tint", "blur",
                                             "shadow", "halo",   "motion", "blend"};
    if (std::ranges::none_of(kEffects, [&](std::string_view key) { return bool(layer[key]); }))
        return PaintInPlace(canvas, layer);

    // The picture takes over the canvas's transform, so the layer lands on the same pixels as if
    // painted directly. The effects then work in plain pixels, hence the identity matrix after
    // painting.
    cairo_matrix_t matrix;
    cairo_get_matrix(canvas.Context(), &matrix);
    // The length of one unit in pixels, whatever the turn: a scale of 2 turned by 90 degrees has
    // xx = 0 and yx = 2, and still gives 2.
    const double pixel = std::hypot(matrix.xx, matrix.yx);
    CCanvas picture(canvas.Width(), canvas.Height());
    cairo_set_matrix(picture.Context(), &matrix);
    PaintInPlace(picture, layer);
    cairo_identity_matrix(picture.Context());
    ApplyEffects(picture, layer, pixel);

    if (const CValue& motion = layer["motion"]) {
        SPoint centre = layer.Box().Centre();
        cairo_matrix_transform_point(&matrix, &centre.x, &centre.y);
        const double delay = layer.Number("delay", 0), phase = layer.Phase() - delay;
        CCanvas moved(canvas.Width(), canvas.Height());
        // With a delay of 0.25, a loop at phase 0.1 wraps round to 0.85. A motion that runs once
        // waits at 0 until phase 0.25, then runs faster so as to end at 1 with the rest.
        DrawMoving(moved, picture, Around(centre, layer.Box().w * pixel, layer.Box().h * pixel), motion.Text(),
                   IsLoop(motion.Text()) ? phase - std::floor(phase) : std::max(0.0, phase / (1 - delay)),
                   layer.Number("amount", 1));
        picture = std::move(moved);
    }
    const auto scope = canvas.Scope();
    cairo_identity_matrix(canvas.Context());
    canvas.Blend(ReadBlend(layer["blend"]));
    canvas.Draw(picture, {}, layer.Number("alpha", 1));
}

// A word that starts with a letter is a face and any other a size, so either may be left out and
// keeps the caller's value. Sizes are evaluated without w, h and t.
void ReadFont(const CValue& font, eFace& face, double& size) {
    for (const std::string& word : Words(font.Text(""))) {
        if (std::isalpha(static_cast<unsigned char>(word[0])))
            face = ParseFace(word);
        else
            size = Evaluate(word);
    }
}

} // namespace bake
