/*
 * Paints playing cards, card backs and prize wheels out of shapes, gradients, emoji and text,
 * placed as fractions of the box that is passed in. DrawCard checks the card's code, splits it
 * into a rank, a suit's shape and an ink, and hands these to the routine for pips, an ace or a
 * court card. Later layers cover earlier ones, so the order of the calls is the stacking order.
 * Turns and clips are set inside a Scope, so they end with the part that needed them.
 */
#include "tools/bake/paint/Casino.h"

#include "tools/bake/paint/Emoji.h"
#include "tools/bake/paint/Error.h"
#include "tools/bake/paint/House.h"
#include "tools/bake/paint/Text.h"

namespace bake {
namespace {

constexpr SColor kRedSuit = Rgb(0xd81828), kBlackSuit = Rgb(0x1c1c2c);
constexpr double kSmallestPippedCard = 100; // a narrower one shows only its rank and suit

// The outline lies one unit inside the box, so that the outer half of the 1.4 wide stroke, 0.7,
// still falls within it.
CPath DrawBlankCard(CCanvas& canvas, SRect box) {
    CPath outline = RoundRect(box.Inset(1), box.w * 0.07);
    canvas.Fill(outline, Diagonal({kWhite, Rgb(0xfffdf6), Rgb(0xe9e3d4)}));
    canvas.Stroke(outline, Rgb(0x4c4654), 1.4);
    return outline;
}

// Holds views, not copies: the rank points into the text given to DrawCard, so a face must not
// outlive that call. The suit is a shape's name, not its letter.
struct SCardFace {
    std::string_view rank, suit;
    SColor ink;
};

void DrawSuit(CCanvas& canvas, SRect box, const SCardFace& face) {
    // The diamond alone is narrowed, by a tenth of the shorter side left and right: a 40 by 40 box
    // becomes 32 by 40.
    const CPath pip = NamedShape(face.suit, box.Square().Inset(face.suit == "diamond" ? box.Shorter() * 0.1 : 0, 0), 0);
    canvas.Fill(pip, Vertical({face.ink.Lighter(0.15), face.ink, face.ink.Darker(0.15)}));
}

// Paints the upper half of a card, and the lower as the same turned round.
template <class F>
void DrawBothEnds(CCanvas& canvas, SRect box, F drawUpperHalf) {
    for (double angle : {0, 180}) {
        // The scope ends with each pass, so a clip set by the callback for one half is gone before
        // the other is drawn.
        const auto scope = canvas.Scope();
        canvas.Rotate(angle, box.Centre());
        drawUpperHalf();
    }
}

void DrawPips(CCanvas& canvas, SRect box, const SCardFace& face) {
    // Throws for a rank that is not a number, so aces and court cards have to be sorted out before
    // this.
    const int count = std::stoi(std::string(face.rank));
    // The outermost pips are centred on the edges of this field, so they reach beyond it by half
    // their size.
    const SRect field = box.Part(0.355, 0.16, 0.29, 0.68);
    const auto pip = [&](double u, double v) {
        const auto scope = canvas.Scope();
        canvas.Rotate(v > 0.5 ? 180 : 0, field.At(u, v));
        DrawSuit(canvas, Around(field.At(u, v), box.h * (count < 4 ? 0.19 : count < 9 ? 0.15 : 0.13)), face);
    };
    // Pips in each of the two side columns. A 2 or 3 has none, which also keeps the loop from
    // dividing by -1.
    const int inColumn = count < 4 ? 0 : count < 6 ? 2 : count < 9 ? 3 : 4;
    for (int row = 0; row < inColumn; ++row)
        for (double side : {0, 1})
            pip(side, row / (inColumn - 1.0));

    // What the columns leave over goes on the middle line. A 10 has 4 a side and leaves 2, at 1/6
    // and 5/6 of the height, halfway between the outer rows; a 7 has 3 a side and leaves 1, at
    // 1/4.
    const int between = count - 2 * inColumn;
    const double highest = inColumn == 0 ? 0 : 0.5 / (inColumn - 1);
    if (between % 2 == 1)
        pip(0.5, count == 7 ? highest : 0.5);
    // A 3 passes both tests: its odd pip has gone to the centre, and with no columns `highest` is
    // 0, so these two land at the very top and bottom.
    if (between >= 2) {
        pip(0.5, highest);
        pip(0.5, 1 - highest);
    }
}

void DrawAce(CCanvas& canvas, SRect box, const SCardFace& face) {
    const double radius = box.h * 0.21;
    canvas.Stroke(Circle(box.Centre(), radius), Metal(), box.w * 0.012);
    for (int bead = 0; bead < 24; ++bead)
        canvas.Fill(Circle(box.Centre() + Polar(bead * 15, radius * 1.11), box.w * 0.01), kGold.Darker(0.15));
    // A square 1.4 radii wide has its corners 0.99 radii from the centre, so the suit stays inside
    // the ring.
    DrawSuit(canvas, Around(box.Centre(), radius * 1.4), face);
}

void DrawPlumedCap(CCanvas& canvas, SRect box, SColor color) {
    DrawEmoji(canvas, "🪶", box.Part(0.56, -0.08, 0.5, 0.9));
    const CPath cap = Ellipse(box.Part(0.02, 0.26, 0.86, 0.62)).Rotated(-8, box.Centre());
    canvas.Fill(cap, Shaded(color));
    canvas.Stroke(cap, color.Darker(0.6), 1);
    DrawGem(canvas, box.At(0.7, 0.56), box.w * 0.06, kGold);
}

void DrawCourtier(CCanvas& canvas, SRect box, std::string_view rank, SColor robe) {
    // The robe hangs far below the box, down to 1.48 of its height, and relies on the caller's
    // clip to be cut off.
    DrawPanel(canvas, box.Part(-0.02, 0.68, 1.04, 0.8), {.color = robe, .rimWidth = 2, .shape = "ellipse"});
    canvas.Fill(Ellipse(box.Part(0.17, 0.62, 0.66, 0.25)), Shaded(Rgb(0xf8f4ec)));
    // The jack's head is smaller and set lower than the others, which leaves room for the
    // separately painted cap.
    if (rank == "J") {
        DrawEmoji(canvas, "👦🏼", box.Part(0.08, 0.17, 0.84, 0.63));
        DrawPlumedCap(canvas, box.Part(0.12, 0.05, 0.8, 0.34), robe);
    } else {
        DrawEmoji(canvas, rank == "Q" ? "👸🏼" : "🤴🏽", box.Part(0.08, 0.05, 0.84, 0.75));
    }
}

void DrawCourt(CCanvas& canvas, SRect box, const SCardFace& face) {
    // Centred on the card (0.06 + 0.88 / 2 = 0.5), so that its upper half, turned about the card's
    // centre, lands exactly on the lower one.
    const SRect frame = box.Part(0.24, 0.06, 0.52, 0.88);
    const SPanelStyle style{.rimWidth = box.w * 0.016, .radius = box.w * 0.04};
    const SColor robe = face.suit == "spade"   ? Rgb(0x2850b0)
                        : face.suit == "club"  ? Rgb(0x1c8048)
                        : face.suit == "heart" ? kRedSuit
                                               : Rgb(0xe87818);
    DrawBothEnds(canvas, box, [&] {
        canvas.Clip(style.Outline(frame, 1));
        const SRect half = frame.Part(0, 0, 1, 0.5);
        canvas.Fill(Rectangle(half), Radial({Rgb(0xfff6d8), robe.Lighter(0.35)}, {0.5, 0.55}, 0.8));
        canvas.Clip(Rectangle(half));
        DrawCourtier(canvas, half, face.rank, robe);
    });
    // The bar covers the seam between the halves and the rim covers the clipped edges, so both
    // must come after the courtiers.
    canvas.Fill(Rectangle(Around(box.Centre(), frame.w, box.h * 0.014)), Metal());
    DrawRim(canvas, frame, style);
    DrawPanel(canvas, Around(box.Centre(), box.w * 0.17), {.color = kWhite, .rimWidth = 2, .shape = "ellipse"});
    DrawSuit(canvas, Around(box.Centre(), box.w * 0.1), face);
}

void DrawJester(CCanvas& canvas, SRect box) {
    box = box.Square();
    const auto at = [&](double u, double v) { return box.At(u, v); };
    // Two curves run from the base line at 0.5 to the tip and back. Their control points lie 0.1
    // to either side of `bend`, which gives the cloth its breadth.
    const auto horn = [&](double from, double to, SPoint tip, SPoint bend, SColor color) {
        const CPath cloth = CPath()
                                .Move(at(from, 0.5))
                                .Quad(at(bend.x - 0.1, bend.y + 0.08), at(tip.x, tip.y))
                                .Quad(at(bend.x + 0.1, bend.y + 0.08), at(to, 0.5))
                                .Close();
        canvas.Fill(cloth, Shaded(color));
        canvas.Stroke(cloth, kInk, box.w * 0.008);
        DrawGem(canvas, at(tip.x, tip.y), box.w * 0.045, kGold);
    };
    canvas.Fill(Star(at(0.5, 0.76), box.w * 0.33, 10, 0.7), Shaded(kRedSuit));
    DrawEmoji(canvas, "😜", Around(at(0.5, 0.68), box.w * 0.52));
    horn(0.36, 0.64, {0.5, 0.02}, {0.5, 0.16}, Rgb(0x20a050));
    horn(0.26, 0.5, {0.05, 0.28}, {0.3, 0.06}, kRedSuit);
    horn(0.5, 0.74, {0.95, 0.28}, {0.7, 0.06}, Rgb(0x7830c8));
    // Painted last, as the band hides the flat bases of the three horns.
    DrawPanel(canvas, box.Part(0.24, 0.45, 0.52, 0.085), {.color = kGold, .rimWidth = 1, .radius = box.w * 0.04});
}

void DrawJoker(CCanvas& canvas, SRect box) {
    DrawRays(canvas, Around(box.Centre(), box.w * 0.96), kGold.Alpha(0.9), 16);
    DrawJester(canvas, box.Part(0.07, 0.2, 0.86, 0.58));
    const STextStyle word = {.face = eFace::kHeavy, .size = box.h, .fill = kPlum};
    DrawText(canvas, "JOKER", box.Part(0.1, 0.04, 0.8, 0.14), word);
    DrawText(canvas, "WILD", box.Part(0.1, 0.83, 0.8, 0.13), word);
}

} // namespace

void DrawCard(CCanvas& canvas, SRect box, std::string_view card, double foot) {
    DrawBlankCard(canvas, box);
    // The blank card has taken the full height; everything after this is laid out, and turned,
    // within what remains above the foot.
    box.h -= foot;
    const bool small = box.w < kSmallestPippedCard;
    // Has to come before the suit is looked up, since "joker" does not end in a suit's letter and
    // would be rejected.
    if (card == "joker")
        return small ? DrawJester(canvas, box.Inset(2)) : DrawJoker(canvas, box);

    // Both lists share one order, and the ink below relies on 1 and 2 being the red suits: "10H"
    // gives rank "10" and index 1, a red heart.
    constexpr std::string_view kSuits = "SHDC", kShapes[] = {"spade", "heart", "diamond", "club"};
    const size_t suit = card.size() < 2 ? kSuits.npos : kSuits.find(card.back());
    if (suit == kSuits.npos || std::ranges::count(kCardRanks, card.substr(0, card.size() - 1)) == 0)
        throw CBakeError("\"" + std::string(card) + "\" is not a card");
    const SCardFace face = {card.substr(0, card.size() - 1), kShapes[suit],
                            suit == 1 || suit == 2 ? kRedSuit : kBlackSuit};

    if (small) {
        DrawText(canvas, face.rank, box.Part(0.08, 0.06, 0.84, 0.46), {.size = box.h * 0.46, .fill = face.ink});
        return DrawSuit(canvas, box.Part(0.1, 0.53, 0.8, 0.39), face);
    }
    // A square as wide as the card, so the corner marks keep their proportions whatever the card's
    // height or foot.
    const SRect corner = {box.x, box.y, box.w, box.w};
    DrawBothEnds(canvas, box, [&] {
        DrawText(canvas, face.rank, corner.Part(0.04, 0.035, 0.195, 0.25),
                 {.face = eFace::kCondensed, .size = box.w * 0.28, .fill = face.ink});
        DrawSuit(canvas, Around(corner.At(0.135, 0.39), box.w * 0.15), face);
    });
    if (face.rank == "A")
        DrawAce(canvas, box, face);
    else if (face.rank == "J" || face.rank == "Q" || face.rank == "K")
        DrawCourt(canvas, box, face);
    else
        DrawPips(canvas, box, face);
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
        // Needs at least one colour. With 13 wedges and 4 colours the last wedge gets colour 0
        // again, right beside the first.
        const SColor color = style.colors[i % style.colors.size()];
        const auto scope = canvas.Scope();
        canvas.Rotate(style.start + sweep * i, centre);
        // Built pointing up and turned by the canvas, so the gradient runs along the radius. It
        // ends under the middle of the rim, which leaves no gap there.
        const CPath wedge = Wedge(centre, radius - rim / 2, -sweep / 2, sweep / 2);
        canvas.Fill(wedge, Vertical({color.Darker(0.1), color.Lighter(0.15), color, color.Darker(0.55)}));
        canvas.Stroke(wedge, style.rim.Lighter(0.4), radius * 0.008);
        if (i >= int(style.labels.size()))
            continue;
        // Turns the text's direction outwards, so that a label runs from 0.35 to 0.87 of the
        // radius and, aligned right, ends near the rim.
        canvas.Rotate(-90, centre);
        DrawText(canvas, style.labels[i], {centre.x + radius * 0.35, centre.y - radius / 2, radius * 0.52, radius},
                 {.face = eFace::kHeavy,
                  .size = radius * Radians(sweep) * 0.5,
                  .outline = radius * 0.01,
                  .align = eAlign::kRight});
    }
    canvas.InnerShadow(Circle(centre, radius - rim), kBlack.Alpha(0.6), rim);
    DrawRim(canvas, box, {.rim = style.rim, .rimWidth = rim, .shape = "ellipse"});
    // The extra half step puts the gems on the borders between wedges.
    for (int i = 0; i < style.wedges; ++i)
        DrawGem(canvas, centre + Polar(style.start + sweep * (i + 0.5), radius - rim / 2), rim * 0.36, Rgb(0xfff2c0));
    canvas.Soft(Circle(centre, radius * 0.16), kBlack.Alpha(0.6), rim);
    DrawCoin(canvas, Around(centre, radius * 0.32), style.rim);
}

} // namespace bake
