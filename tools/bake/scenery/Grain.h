// The small marks that make a flat colour into a material: leaves, grass, grit, stone and wood.
#pragma once

#include "tools/bake/paint/Canvas.h"
#include "tools/bake/paint/Noise.h"

namespace bake {

// A rounded mass of leaves that fills the box, lit from above.
void DrawFoliage(CCanvas& canvas, SRect box, SColor color, CRandom random);
// These two lie on a ground that reaches into the distance at the top of the box.
void DrawGrass(CCanvas& canvas, SRect ground, SColor color, CRandom random);
void DrawGrit(CCanvas& canvas, SRect ground, SColor color, CRandom random);
// The pits and stains of a dressed stone, which may also be cracked.
void DrawWear(CCanvas& canvas, SRect stone, SColor color, CRandom random);
// The broken faces of rough rock.
void DrawFacets(CCanvas& canvas, SRect rock, SColor color, CRandom random);
void DrawWoodGrain(CCanvas& canvas, SRect plank, SColor color, CRandom random);

} // namespace bake
