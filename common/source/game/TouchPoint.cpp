/*
 * Turns an engine touch into a top-down point and compares it with design rectangles and grids
 * after scaling those to the screen.
 */
#include "game/TouchPoint.h"

STouchPoint STouchPoint::FromWindow(engine::Vec2 location) {
    return {location.x, JovScaleY(kDesignHeight) - location.y};
}

bool STouchPoint::IsIn(const SDesignRect& rect) const {
    const int left = JovScaleX(rect.x);
    const int top = JovScaleY(rect.y);
    return x >= left && x <= left + JovScaleX(rect.width) && y >= top && y <= top + JovScaleY(rect.height);
}

int STouchPoint::Column(int left, int cellWidth) const {
    // Unscaled, x 400 with left 52 and cells of 184 gives column 1.
    return (static_cast<int>(x) - JovScaleX(left)) / JovScaleX(cellWidth);
}

int STouchPoint::Row(int top, int cellHeight) const {
    return (static_cast<int>(y) - JovScaleY(top)) / JovScaleY(cellHeight);
}
