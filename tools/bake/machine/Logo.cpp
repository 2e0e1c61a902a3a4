#include "tools/bake/machine/Logo.h"

#include "tools/bake/machine/Cabinet.h"
#include "tools/bake/paint/Emoji.h"
#include "tools/bake/paint/House.h"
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
    double titleWidth;
    SRect tagline;
};

void DrawView(CCanvas& canvas, const STheme& theme, const SLogoLayout& layout) {
    const SRect view = layout.view.Inset(-2);
    CCanvas place(int(std::max(view.w, view.h * 1.3)), int(view.h));
    PaintPlace(place, theme.place, theme.seed);
    const auto scope = canvas.Scope();
    canvas.Clip(RoundRect(view, 10));
    canvas.Draw(place, {std::round(view.Centre().x - place.Width() / 2), view.y});
    DrawRays(canvas, Around(layout.mascot, view.w * 1.3), kWhite.Alpha(0.4), 16);
    DrawGlow(canvas, Around(layout.mascot, layout.mascotSize * 1.6), theme.accent.Lighter(0.7).Alpha(0.7));
    const SColor dusk = theme.color.Darker(0.6);
    canvas.Fill(Rectangle(view), Vertical({{0.55, dusk.Alpha(0)}, {1, dusk.Alpha(0.85)}}));
}

void DrawMascots(CCanvas& canvas, const STheme& theme, const SLogoLayout& layout) {
    SEmojiStyle style{.shadow = 4, .outline = 1.8, .outlineColor = theme.color.Darker(0.85), .relief = 0.9};
    for (size_t i = theme.mascots.size(); i-- > 0;) {
        const double side = i == 0 ? 0 : i == 1 ? -1 : 1;
        const SPoint centre = layout.mascot + SPoint{side * layout.companionsApart, i ? layout.mascotSize * 0.22 : 0};
        style.angle = side * 10;
        DrawEmoji(canvas, theme.mascots[i], Around(centre, layout.mascotSize * (i ? 0.62 : 1)), style);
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
        DrawPanel(canvas, band, {.color = theme.accent, .rim = theme.metal, .rimWidth = 2, .shape = "ribbon"});
        DrawText(canvas, Upper(theme.tagline), band.Inset(band.h * 0.5, 3),
                 {.size = band.h * 0.62,
                  .outline = band.h * 0.05,
                  .outlineColor = theme.accent.Darker(0.8),
                  .tracking = 0.6});
    }
    canvas.Soft(RoundRect(layout.title.Inset(10, layout.title.h * 0.2), 20), theme.lettering.edge.Alpha(0.75), 12);
    STitleStyle lettering = theme.lettering;
    lettering.width = layout.titleWidth;
    DrawTitle(canvas, theme.title, layout.title, lettering);
    DrawSparkles(canvas, layout.view.Part(0, 0, 1, 0.6), 5, layout.mascotSize * 0.09, kGold.Lighter(0.6), theme.seed);
    return canvas;
}

} // namespace

CCanvas PaintLobbyLogo(const STheme& theme) {
    return PaintLogo(theme, 256, 280,
                     {.view = {20, 20, 216, 236},
                      .frameWidth = 13,
                      .mascot = {128, 98},
                      .mascotSize = 128,
                      .companionsApart = 72,
                      .title = {8, 148, 240, 88},
                      .titleWidth = 0.82,
                      .tagline = {26, 230, 204, 28}});
}

CCanvas PaintLoadingLogo(const STheme& theme) {
    return PaintLogo(theme, 700, 380,
                     {.view = {40, 30, 620, 306},
                      .frameWidth = 20,
                      .mascot = {350, 124},
                      .mascotSize = 176,
                      .companionsApart = 170,
                      .title = {50, 178, 600, 150},
                      .titleWidth = 1,
                      .tagline = {170, 324, 360, 44}});
}

} // namespace bake
