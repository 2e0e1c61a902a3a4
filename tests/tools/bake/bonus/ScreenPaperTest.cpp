/*
 * Paints a rectangle in screen coordinates on a paper made for a given anchor and scale, then
 * works out from the inked pixels where it would appear on screen.
 */
#include "tools/bake/bonus/Paper.h"

#include <gtest/gtest.h>

using namespace bake;

TEST(ScreenPaper, ASubjectLandsWhereItWasPaintedWhateverTheAnchorAndScale) {
    constexpr SRect kSubject = {297, 184, 126, 130};
    for (engine::Vec2 anchor : {kTopLeft, kTopCentre, kCentre})
        for (float scale : {0.66f, 1.0f, 1.6f}) {
            const SBonusArt art = {.at = {275, 72}, .anchor = anchor, .scale = scale};
            const CCanvas picture =
                CScreenPaper(art, kSubject).Painted([&](CCanvas& canvas) { canvas.Fill(Rectangle(kSubject), kWhite); });
            const SRect ink = picture.InkBox();
            EXPECT_NEAR(art.at.x + (ink.x - anchor.x * picture.Width()) * scale, kSubject.x, 2);
            // The anchor's y counts from the bottom and the ink's from the top, hence 1 -
            // anchor.y. An anchor with y = 1 gives an offset of 0.
            EXPECT_NEAR(art.at.y + (ink.y - (1 - anchor.y) * picture.Height()) * scale, kSubject.y, 2);
            EXPECT_NEAR(ink.w * scale, kSubject.w, 4);
            EXPECT_NEAR(ink.h * scale, kSubject.h, 4);
        }
}
