// One layer of a picture, as its painter sees it.
#pragma once

#include "tools/bake/core/Value.h"
#include "tools/bake/paint/Text.h"

namespace bake {

// What differs between the frames of a sheet and between the files of a button.
struct SMoment {
    enum eState { kUp, kDown, kDisabled };

    double phase = 0;
    eState state = kUp;
    bool phaseRead = false; // a layer that never asks is painted once for all frames
};

class CLayer {
public:
    // Positions count from the top left of the parent.
    CLayer(const CValue& keys, SRect parent, SMoment& moment);

    // The first key names the painter, and holds what that painter needs most. A group has "layers" instead.
    std::string Kind() const;
    const CValue& Subject() const { return m_keys[Kind()]; }
    const CValue& operator[](std::string_view key) const { return m_keys[key]; }

    // Formulas may use the parent's size, w and h, and the phase t.
    double Number(const CValue& value, double fallback = 0) const;
    double Number(std::string_view key, double fallback) const { return Number(m_keys[key], fallback); }
    SPoint Point(const CValue& value) const;

    SRect Box() const { return m_box; }
    double Phase() const;
    SMoment& Moment() const { return m_moment; }

private:
    SRect FindBox() const;

    const CValue& m_keys;
    SRect m_parent;
    SMoment& m_moment;
    SRect m_box;
};

// Runs the painter that the layer names.
void PaintSubject(CCanvas& canvas, const CLayer& layer);
// The same with what any layer may have: opacity, turn, clip, shadow, glow and motion.
void PaintLayer(CCanvas& canvas, const CLayer& layer);

// Reads a face, a size or both, such as "condensed 30", over the given ones.
void ReadFont(const CValue& font, eFace& face, double& size);

} // namespace bake
