// Beside the board: the number of picks, what each count of hits would pay, and a bar on the count reached.
#pragma once

#include "keno/KenoRules.h"
#include "platform/engine/Label.h"

class CKenoPayPanel {
public:
    // False when the bar or a font is missing.
    bool Build(engine::Node& screen);

    void ShowPickCount(int picks);
    // At the current bet, the most hits first.
    void ShowPays(std::span<const sKenoPayInfo> pays);
    // On that row's line; kNoPayRow hides it.
    void ShowBar(int payRow);

private:
    static constexpr int kNumLines = 7;

    struct SLine {
        engine::Label* hits = nullptr;
        engine::Label* pay = nullptr;
    };

    engine::Node* m_bar = nullptr;
    engine::Label* m_picks = nullptr;
    std::array<SLine, kNumLines> m_lines;
};
