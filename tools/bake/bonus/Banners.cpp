/*
 * Paints the intro, prompt, outro and collect marker of a bonus game. The first three work out a
 * rectangle in screen coordinates, give it to a CScreenPaper with the placement from the game's
 * description, and draw in those same coordinates inside the callback. They share the marquee,
 * coins, ribbon and heading helpers, each drawn over what came before. The marker has no place on
 * the screen and is painted on a canvas of fixed size.
 */
#include "tools/bake/bonus/Banners.h"

#include "tools/bake/bonus/Paper.h"
#include "tools/bake/paint/Emoji.h"
#include "tools/bake/paint/House.h"

namespace bake {
namespace {

constexpr double kMargin = 16; // for a window's shadow

// Where a banner of that size stands. One pinned by a corner spans the screen, and has its window in the middle.
SRect StandingRect(const SBonusArt& art, double width, double height) {
    const double x = art.anchor.x == 0.5f ? art.at.x : kMidScreen.x;
    // The anchor's y counts upwards: at 1 the banner hangs down from art.at.y, at 0 it stands on
    // it. With a height of 350, an anchor of 0.5 and at.y = 360 the top is at 185.
    return {x - width / 2, art.at.y - (1 - art.anchor.y) * height, width, height};
}

void DrawMarquee(CCanvas& canvas, SRect box, const STheme& theme) {
    const SPanelStyle style = {.color = theme.color, .rim = theme.metal, .rimWidth = 8, .radius = 34};
    canvas.Soft(style.Outline(box.Moved(0, 5)), kBlack.Alpha(0.6), 8);
    DrawWindow(canvas, box, style);
    // A dark layer inside the rim that grows stronger with the brightness of the theme's colour,
    // so a light theme is toned down and a dark one hardly changes.
    canvas.Fill(style.Outline(box, style.rimWidth),
                theme.color.Darker(0.75).Alpha(Smooth(0.25, 0.8, theme.color.Luma())));
    {
        // The rays are wider than the window and need the clip. The scope ends it again before the
        // bulbs are drawn.
        const auto scope = canvas.Scope();
        canvas.Clip(style.Outline(box, style.rimWidth));
        DrawRays(canvas, Around(box.At(0.5, 0.36), box.w * 1.1), theme.color.Lighter(0.7).Alpha(0.3), 18);
    }
    DrawBulbs(canvas, style.Outline(box, 21), 34, 4.5, kGold.Lighter(0.5));
}

// Coins heaped on both of the marquee's lower corners.
void DrawSpoils(CCanvas& canvas, SRect box, int rows) {
    constexpr double kCoin = 40;
    for (double side : {-1.0, 1.0}) {
        const SPoint corner = box.At(0.5 + side / 2, 1) + SPoint{-side * 10, -12};
        // The bottom row has as many coins as there are rows, and each row above has one fewer: 2
        // rows make 3 coins a side, 4 rows make 10. Going from the top row down lets the lower
        // coins overlap the upper ones. Multiplying by -side makes both heaps grow towards the
        // middle.
        for (int row = rows - 1; row >= 0; --row) {
            for (int i = 0; i < rows - row; ++i) {
                const SPoint at = corner + SPoint{-side * (i * 27 + row % 2 * 9), -row * 21.0 + i % 2 * 4};
                canvas.Soft(Circle(at, kCoin / 2), kBlack.Alpha(0.55), 4);
                DrawCoin(canvas, Around(at, kCoin));
            }
        }
        DrawSparkle(canvas, corner + SPoint{-side * 34, -rows * 13.0}, 15);
    }
}

void DrawRibbon(CCanvas& canvas, std::string_view words, SRect box, const STheme& theme) {
    const SPanelStyle style = {.color = Rgb(0xc81838), .rim = theme.metal, .rimWidth = 3, .shape = "ribbon"};
    canvas.Soft(style.Outline(box.Moved(0, 3)), kBlack.Alpha(0.6), 5);
    DrawPanel(canvas, box, style);
    DrawText(canvas, words, box.Inset(44, 9), {.size = 32, .outline = 2.5, .shadow = 2});
}

// A title between two mascots.
void DrawHeading(CCanvas& canvas, std::string_view title, SRect box, const SBonusWords& words, const STheme& theme) {
    // The mascots sit at the two ends of the box, the left one mirrored, and the title gets what
    // is left between them. In the intro the box is about 737 by 140, so a mascot is 112 wide and
    // the title has 737 - 2 * 118 = 501.
    if (!words.mascot.empty()) {
        const double size = std::min(box.h, 112.0);
        for (double side : {-1.0, 1.0})
            DrawEmoji(canvas, words.mascot, Around(box.Centre() + SPoint{side * (box.w - size) / 2, 0}, size),
                      {.angle = side * 8, .flip = side < 0, .shadow = 3, .relief = 0.6});
        box = box.Inset(size + 6, 0);
    }
    DrawTitle(canvas, title, box, {.face = theme.lettering.face, .edge = theme.color.Darker(0.8)});
}

STextStyle Caption(const STheme& theme, double size) {
    return {.size = size, .outline = 3, .outlineColor = theme.color.Darker(0.8), .shadow = 2};
}

} // namespace

CCanvas PaintIntro(const SBonusArt& art, const SBonusWords& words, const STheme& theme) {
    SRect whole = StandingRect(art, 860, 350);
    // A banner pinned by its left side may sit lower than the middle of the screen but not higher.
    if (art.anchor.x == 0)
        whole.y = std::max(whole.y, kMidScreen.y - whole.h / 2);
    return CScreenPaper(art, whole).Painted([&](CCanvas& canvas) {
        const SRect box = whole.Inset(kMargin);
        DrawMarquee(canvas, box, theme);
        DrawSpoils(canvas, box, 2);
        DrawRibbon(canvas, "BONUS GAME", Around(box.At(0.5, 0.07), 380, 58), theme);
        DrawHeading(canvas, words.title, box.Part(0.055, 0.19, 0.89, 0.44), words, theme);
        // The plate behind the hint. The hint's own box below lies just inside it, so the two have
        // to move together.
        canvas.Fill(RoundRect(box.Part(0.06, 0.645, 0.88, 0.245), 22), theme.color.Darker(0.85).Alpha(0.55));
        STextStyle hint = Caption(theme, 30);
        hint.wrap = true;
        DrawText(canvas, words.hint, box.Part(0.075, 0.66, 0.85, 0.215), hint);
    });
}

CCanvas PaintPrompt(const SBonusArt& art, const SBonusWords& words, const STheme& theme) {
    // The width follows the words, measured at the size of 40 that Caption gets below; change both
    // together. Words 300 wide make a banner of 420, which leaves 344 for them after both insets.
    // The banner stops growing at 900.
    const double textWidth = ShapeLine(words.prompt, eFace::kBold, 40).advance;
    const SRect whole = StandingRect(art, std::min(textWidth + 120, 900.0), 84);
    return CScreenPaper(art, whole).Painted([&](CCanvas& canvas) {
        const SRect box = whole.Inset(8);
        const SPanelStyle style = {.color = theme.color, .rim = theme.metal, .rimWidth = 4, .radius = box.h / 2};
        canvas.Soft(style.Outline(box.Moved(0, 2)), kBlack.Alpha(0.5), 4);
        DrawPanel(canvas, box, style);
        STextStyle text = Caption(theme, 40);
        text.fill = Vertical({kWhite, kGold.Lighter(0.4)});
        DrawText(canvas, words.prompt, box.Inset(30, 8), text);
    });
}

CCanvas PaintOutro(const SBonusOutro& outro, const SBonusWords& words, const STheme& theme) {
    // Art anchored by its top edge cannot show anything above at.y, so the window starts a margin
    // below that. Otherwise it starts 290 above the amount.
    const double highest = outro.art.anchor.y == 1 ? outro.art.at.y : 0;
    const double top = std::max(highest + kMargin, outro.amountY - 290.0);
    // The window is stretched around the places of the amount and the formula. With amountY = 400,
    // formulaY = 520 and no higher limit than the screen, it runs from 110 to 586.
    const SRect box = {kMidScreen.x - 420.0, top, 840, outro.formulaY + 66 - top};
    const SRect well = Around({box.Centre().x, double(outro.amountY)}, 740, 132);
    return CScreenPaper(outro.art, box.Inset(-kMargin)).Painted([&](CCanvas& canvas) {
        DrawMarquee(canvas, box, theme);
        // This height ends the heading 54 above the well, which is 10 above the ribbon drawn over
        // the well's edge.
        DrawHeading(canvas, "Congratulations!", {box.x + 44, top + 38, box.w - 88, well.y - top - 92}, words, theme);
        const SPanelStyle recess = {
            .color = theme.color.Darker(0.85), .rim = theme.metal, .rimWidth = 2.5, .radius = 22};
        // The well, and the plate at formulaY below, stay empty here: no amount or formula is
        // written into the picture.
        DrawWell(canvas, well, recess);
        DrawGlow(canvas, well.Inset(20, 4), kGold.Alpha(0.22));
        DrawRibbon(canvas, "YOUR BONUS PAYS", Around(well.At(0.5, 0) - SPoint{0, 18}, 440, 52), theme);
        DrawSpoils(canvas, box, 4);
        canvas.Fill(RoundRect(Around({box.Centre().x, double(outro.formulaY)}, 640, 50), 25), recess.color.Alpha(0.55));
    });
}

CCanvas PaintMarker(std::string_view word, const STheme& theme) {
    CCanvas canvas(146, 58);
    DrawPanel(canvas, canvas.Box().Inset(3), {.color = ParseColor("red"), .rim = theme.metal, .radius = 18});
    DrawText(canvas, word, canvas.Box().Inset(11, 10), {.size = 32, .outline = 2.5, .shadow = 2});
    return canvas;
}

} // namespace bake
