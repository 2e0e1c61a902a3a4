#include "tools/bake/paint/Casino.h"

#include "tools/bake/paint/Emoji.h"
#include "tools/bake/paint/Error.h"
#include "tools/bake/paint/House.h"
#include "tools/bake/paint/Text.h"

namespace bake {
namespace {

constexpr SColor kRedSuit = Rgb(0xd81828), kBlackSuit = Rgb(0x1c1c2c);

CPath DrawBlankCard(CCanvas& canvas, SRect box) {
    const CPath outline = RoundRect(box.Inset(1), box.w * 0.07);
    canvas.Fill(outline, Diagonal({kWhite, Rgb(0xfffdf6), Rgb(0xe9e3d4)}));
    canvas.Stroke(outline, Rgb(0x4c4654), 1.4);
    return outline;
}

void DrawSuit(CCanvas& canvas, SRect box, std::string_view shape, SColor color) {
    const CPath pip = NamedShape(shape, box.Square().Inset(shape == "diamond" ? box.Shorter() * 0.08 : 0, 0), 0);
    canvas.Fill(pip, Vertical({color.Lighter(0.2), color, color.Darker(0.2)}));
    canvas.Bevel(pip, box.Shorter() * 0.06, 0.35);
}

void DrawCourt(CCanvas& canvas, SRect box, std::string_view emoji, SColor color) {
    const SPanelStyle frame{.rimWidth = std::max(1.5, box.w * 0.025), .radius = box.w * 0.08};
    canvas.Fill(frame.Outline(box, 1), Radial({Rgb(0xfff6d8), color.Lighter(0.45)}, {0.5, 0.45}, 0.75));
    DrawEmoji(canvas, emoji, box.Scaled(0.88), {.shadow = box.w * 0.02});
    DrawRim(canvas, box, frame);
}

} // namespace

void DrawCard(CCanvas& canvas, SRect box, std::string_view card) {
    DrawBlankCard(canvas, box);
    if (card == "joker") {
        DrawText(canvas, "JOKER", box.Part(0.08, 0.06, 0.84, 0.2),
                 {.face = eFace::kHeavy, .size = box.h, .fill = kPlum});
        DrawCourt(canvas, box.Part(0.1, 0.32, 0.8, 0.61), "🤡", kPlum);
        return;
    }
    constexpr std::string_view kSuits = "SHDC", kShapes[] = {"spade", "heart", "diamond", "club"};
    const size_t suit = card.size() < 2 ? kSuits.npos : kSuits.find(card.back());
    if (suit == kSuits.npos)
        throw CBakeError("\"" + std::string(card) + "\" is not a card");
    const std::string_view rank = card.substr(0, card.size() - 1);
    const SColor color = suit == 1 || suit == 2 ? kRedSuit : kBlackSuit;

    DrawText(canvas, rank, box.Part(0.09, 0.05, 0.46, 0.27),
             {.size = box.h * 0.29, .fill = color, .align = eAlign::kLeft});
    DrawSuit(canvas, box.Part(0.62, 0.07, 0.29, 0.22), kShapes[suit], color);
    if (rank == "J" || rank == "Q" || rank == "K")
        DrawCourt(canvas, box.Part(0.1, 0.36, 0.8, 0.57),
                  rank == "J"   ? "💂"
                  : rank == "Q" ? "👸"
                                : "🤴",
                  suit == 1 || suit == 2 ? kRedSuit : Rgb(0x2850b0));
    else
        DrawSuit(canvas, box.Part(0.16, 0.4, 0.68, 0.5), kShapes[suit], color);
}

void DrawCardBack(CCanvas& canvas, SRect box, SColor color) {
    DrawBlankCard(canvas, box);
    const double margin = box.w * 0.06;
    DrawWindow(canvas, box.Inset(margin), {.color = color, .rimWidth = margin * 0.3, .radius = margin * 0.7});
    DrawRays(canvas, Around(box.Centre(), box.w * 0.84), kGold.Alpha(0.7), 16);
    DrawCoin(canvas, Around(box.Centre(), box.w * 0.42));
}

void DrawWheel(CCanvas& canvas, SRect box, const SWheelStyle& style) {
    box = box.Square();
    const SPoint centre = box.Centre();
    const double radius = box.w / 2, rim = radius * 0.085, sweep = 360.0 / style.wedges;
    for (int i = 0; i < style.wedges; ++i) {
        const SColor color = style.colors[i % style.colors.size()];
        const auto scope = canvas.Scope();
        canvas.Rotate(style.start + sweep * i, centre);
        const CPath wedge = Wedge(centre, radius - rim / 2, -sweep / 2, sweep / 2);
        canvas.Fill(wedge, Vertical({color.Darker(0.1), color.Lighter(0.15), color, color.Darker(0.55)}));
        canvas.Stroke(wedge, style.rim.Lighter(0.4), radius * 0.008);
        if (i >= int(style.labels.size()))
            continue;
        canvas.Rotate(-90, centre);
        DrawText(canvas, style.labels[i], {centre.x + radius * 0.35, centre.y - radius / 2, radius * 0.52, radius},
                 {.face = eFace::kHeavy,
                  .size = radius * Radians(sweep) * 0.5,
                  .outline = radius * 0.01,
                  .align = eAlign::kRight});
    }
    canvas.InnerShadow(Circle(centre, radius - rim), kBlack.Alpha(0.6), rim);
    DrawRim(canvas, box, {.rim = style.rim, .rimWidth = rim, .shape = "ellipse"});
    for (int i = 0; i < style.wedges; ++i)
        DrawGem(canvas, centre + Polar(style.start + sweep * (i + 0.5), radius - rim / 2), rim * 0.36, Rgb(0xfff2c0));
    canvas.Soft(Circle(centre, radius * 0.16), kBlack.Alpha(0.6), rim);
    DrawCoin(canvas, Around(centre, radius * 0.32), style.rim);
}

} // namespace bake
