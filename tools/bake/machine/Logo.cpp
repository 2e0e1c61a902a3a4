/*
 * Paints a machine's logo in two sizes from one routine, with all positions held in a layout. The
 * order of painting gives the depth: the view, the frame round it, the mascots over the frame,
 * then the tagline's ribbon and the title in front. The theme supplies the place, colours,
 * lettering and mascots, and may supply a hero made of recipe layers in place of the first mascot.
 */
#include "tools/bake/machine/Logo.h"

#include "tools/bake/machine/Cabinet.h"
#include "tools/bake/paint/Emoji.h"
#include "tools/bake/paint/House.h"
#include "tools/bake/recipe/Layer.h"
#include "tools/bake/scenery/Scenery.h"

namespace bake {
namespace {

// Where the parts of a logo go.
struct SLogoLayout {
    SRect view;
    double frameWidth;
    SPoint mascot;
    double mascotSize, companionsApart;
    SRect title;
    // Replaces the width in the theme's lettering.
    double titleWidth;
    SRect tagline;
};

void DrawView(CCanvas& canvas, const STheme& theme, const SLogoLayout& layout) {
    const SRect view = layout.view.Inset(-2);
    // The place is at least 1.3 times as wide as high. The lobby's view, 228 by 246 once grown,
    // gets a place 319 wide, which is centred and clipped at the sides rather than squeezed.
    CCanvas place(int(std::max(view.w, view.h * 1.3)), int(view.h));
    PaintPlace(place, theme.place, theme.seed);
    const auto scope = canvas.Scope();
    canvas.Clip(RoundRect(view, 10));
    canvas.Draw(place, {std::round(view.Centre().x - place.Width() / 2.0), view.y});
    DrawRays(canvas, Around(layout.mascot, view.w * 1.3), theme.accent.Lighter(0.75).Alpha(0.3), 16);
    DrawGlow(canvas, Around(layout.mascot, layout.mascotSize * 1.6), theme.accent.Lighter(0.7).Alpha(0.7));
    DrawSparkles(canvas, layout.view.Part(0, 0, 1, 0.6), 7, layout.mascotSize * 0.09, kGold.Lighter(0.6), theme.seed);
    const SColor dusk = theme.color.Darker(0.6);
    canvas.Fill(Rectangle(view), Vertical({{0.55, dusk.Alpha(0)}, {1, dusk.Alpha(0.85)}}));
}

void DrawHero(CCanvas& canvas, const CValue& layers, SRect box) {
    const SRect subject = Around(box.Centre(), 124, 120); // what a symbol's layers are laid out for
    // The layers are laid out in 124 by 120 round the box's centre and enlarged about that same
    // point. A box of 128 gives a scale of about 1.08.
    const double scale = box.w / subject.w * 1.05;
    // The hero has a canvas of its own, so that the shadow falls from the whole figure and not
    // from each layer onto the next.
    CCanvas hero(canvas.Width(), canvas.Height());
    {
        const auto scope = hero.Scope();
        hero.Scale(scale, scale, box.Centre());
        SMoment moment;
        for (const CValue& keys : layers.Items())
            PaintLayer(hero, CLayer(keys, subject, moment));
    }
    hero.DropShadow(kBlack.Alpha(0.5), 5, {1, 4});
    canvas.Draw(hero);
}

// A long name would shrink to nothing on one line of a narrow logo.
std::string TitleLines(std::string title, SRect box) {
    constexpr double kLeastLetterWidth = 15;
    // In the lobby's box of 214, 14 characters need 210 and stay on one line, while 15 need 225
    // and break. Every space then becomes a line break.
    if (title.size() * kLeastLetterWidth > box.w)
        std::ranges::replace(title, ' ', '\n');
    return title;
}

void DrawMascots(CCanvas& canvas, const STheme& theme, const SLogoLayout& layout) {
    SEmojiStyle style{.shadow = 4, .outline = 1.8, .outlineColor = theme.color.Darker(0.85), .relief = 0.9};
    // Counts down so that the first mascot is painted last, in front of its companions. The hero
    // takes the first one's turn, so it shows only if the list has an entry.
    for (size_t i = theme.mascots.size(); i-- > 0;) {
        // The second mascot stands to the left and any later one to the right; both sides lean
        // outwards, lower and smaller than the first.
        const double side = i == 0 ? 0 : i == 1 ? -1 : 1;
        const SPoint centre = layout.mascot + SPoint{side * layout.companionsApart, i ? layout.mascotSize * 0.22 : 0};
        style.angle = side * 10;
        const SRect box = Around(centre, layout.mascotSize * (i ? 0.6 : 1));
        if (i == 0 && theme.hero)
            DrawHero(canvas, theme.hero, box);
        else
            DrawEmoji(canvas, theme.mascots[i], box, style);
    }
}

CCanvas PaintLogo(const STheme& theme, int width, int height, const SLogoLayout& layout) {
    CCanvas canvas(width, height);
    DrawView(canvas, theme, layout);
    DrawFrame(canvas, theme, layout.view.Inset(-layout.frameWidth), layout.view);
    DrawMascots(canvas, theme, layout);
    if (!theme.tagline.empty()) {
        const SRect band = layout.tagline;
        canvas.Soft(NamedShape("ribbon", band.Moved(0, 2), 0), kBlack.Alpha(0.6), 3);
        // The accent is darkened by as much as its luma exceeds 0.35: a luma of 0.6 gives 0.25,
        // and one of 0.3 gives 0.
        const SColor cloth = theme.accent.Darker(std::max(0.0, theme.accent.Luma() - 0.35));
        DrawPanel(canvas, band, {.color = cloth, .rim = theme.metal, .rimWidth = 2, .shape = "ribbon"});
        DrawText(canvas, Upper(theme.tagline), band.Inset(band.h * 0.5, 3),
                 {.size = band.h * 0.62,
                  .outline = band.h * 0.05,
                  .outlineColor = theme.accent.Darker(0.8),
                  .tracking = 0.6});
    }
    // A soft patch in the lettering's edge colour separates the title from the mascots behind it.
    canvas.Soft(RoundRect(layout.title.Inset(10, layout.title.h * 0.2), 20), theme.lettering.edge.Alpha(0.75), 12);
    STitleStyle lettering = theme.lettering;
    lettering.width = layout.titleWidth;
    lettering.color = lettering.color.Lighter(0.22); // the lobby dims a locked machine
    lettering.edge = lettering.edge.Darker(0.4);
    DrawTitle(canvas, TitleLines(theme.title, layout.title), layout.title, lettering);
    return canvas;
}

} // namespace

// The frame's outer edge runs from 4, 6 to 252, 272, inside the canvas. The tagline ends at 255,
// above the view's lower edge at 260.
CCanvas PaintLobbyLogo(const STheme& theme) {
    return PaintLogo(theme, 256, 280,
                     {.view = {16, 18, 224, 242},
                      .frameWidth = 12,
                      .mascot = {128, 98},
                      .mascotSize = 128,
                      .companionsApart = 70,
                      .title = {21, 150, 214, 80},
                      .titleWidth = 0.8,
                      .tagline = {22, 227, 212, 28}});
}

// Here the tagline runs from 324 to 368, so the ribbon lies across the frame's lower side, which
// spans 336 to 356.
CCanvas PaintLoadingLogo(const STheme& theme) {
    return PaintLogo(theme, 700, 380,
                     {.view = {40, 30, 620, 306},
                      .frameWidth = 20,
                      .mascot = {350, 120},
                      .mascotSize = 168,
                      .companionsApart = 170,
                      .title = {50, 178, 600, 150},
                      .titleWidth = 1,
                      .tagline = {170, 324, 360, 44}});
}

} // namespace bake
