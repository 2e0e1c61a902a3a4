// Where a touch ended, for comparing with rectangles of the design space.
#pragma once

#include "framework/widgets/JovLayout.h"

// In screen points, with y measured from the top.
struct STouchPoint {
    float x = 0;
    float y = 0;

    // From the engine's coordinates, whose y grows upward.
    static STouchPoint FromWindow(engine::Vec2 location);

    // Edges count as inside.
    bool IsIn(const SDesignRect& rect) const;

    // Which cell of a grid the point is in, counted from the design coordinate at which the grid starts.
    int Column(int left, int cellWidth) const;
    int Row(int top, int cellHeight) const;
};
