/*
 * Fills in the pays of a poker pay table and blinks a bar over one of its lines. Build must
 * succeed first, since Blink and HideBar use both bars unchecked. PutBarOn only moves the bars;
 * they appear with the next Blink, which the caller feeds with the time passed.
 */
#include "poker/PayoutBoard.h"

#include "shell/Sheets.h"
#include "state/AssetPaths.h"
#include "state/Credits.h"

namespace {

enum ePayoutZOrder { kZBar = 10, kZNames = 20, kZPays = 21 };

constexpr int kBarX = 46;
constexpr int kPayRight = 384;
constexpr int kPayLabelRise = 14; // from the middle of its line to its top
constexpr float kBlinkSeconds = 0.5f;

} // namespace

bool CPayoutBoard::Build(engine::Node& screen, const SPokerInfo& machine) {
    // This is a span, not a copy, so the payouts it points to must outlive the board.
    m_payouts = machine.payouts;
    const engine::Node* names = AddSprite(&screen, GameImage(machine.File("hand_text.png")),
                                          {.x = kPayTableLeft, .y = kPayTableTop, .anchor = kTopLeft, .z = kZNames});
    for (int row = 1; row <= std::ssize(m_payouts); ++row)
        m_payLabels.push_back(
            AddLabel(&screen, "0", AppFont("calibri_bold_white_28.fnt"),
                     {.x = kPayRight, .y = LineY(row) - kPayLabelRise, .anchor = kTopRight, .z = kZPays},
                     engine::Alignment::Right));

    const SPlace bar = {.x = kBarX, .y = 84, .anchor = kMiddleLeft, .z = kZBar};
    m_dimBar = AddHidden(&screen, CJovSprite::create(GameImage(machine.File("highlight_dim.png"))), bar);
    m_litBar = AddHidden(&screen, CJovSprite::create(GameImage(machine.File("highlight_lit.png"))), bar);
    return names && m_dimBar && m_litBar;
}

int CPayoutBoard::LineY(int row) const {
    // Row 1 is the bottom line. With nine payouts, row 9 sits at kFirstPayLineY and row 1 eight
    // line heights below it.
    return kFirstPayLineY + (static_cast<int>(m_payouts.size()) - row) * kPayLineHeight;
}

void CPayoutBoard::ShowPays(std::uint64_t bet) {
    for (std::size_t i = 0; i < m_payLabels.size(); ++i)
        SetText(m_payLabels[i], FormatCredits(bet * m_payouts[i].pay, true, false));
}

void CPayoutBoard::PutBarOn(int row) {
    SetPosition(m_dimBar, kBarX, LineY(row));
    SetPosition(m_litBar, kBarX, LineY(row));
}

void CPayoutBoard::Blink(float dt) {
    m_blinkTimer += dt;
    // A round lasts one second, dim for the first half and lit for the second. The frame that ends
    // it leaves the lit bar up, and the next call shows the dim one.
    if (m_blinkTimer >= 2 * kBlinkSeconds) {
        RestartBlink();
        return;
    }
    m_dimBar->setVisible(m_blinkTimer < kBlinkSeconds);
    m_litBar->setVisible(m_blinkTimer >= kBlinkSeconds);
}

void CPayoutBoard::HideBar() {
    m_dimBar->setVisible(false);
    m_litBar->setVisible(false);
}
