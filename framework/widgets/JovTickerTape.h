// Slides a line of text in from the right, lets it rest in the middle, slides it out to the left, and starts again.
#pragma once

#include "framework/widgets/JovShadowLabelBMFont.h"

#include <memory>

class CJovTickerTape {
public:
    static std::unique_ptr<CJovTickerTape> create(CJovShadowLabelBMFont* label);

    explicit CJovTickerTape(CJovShadowLabelBMFont* label) : m_label(label) {}
    virtual ~CJovTickerTape() = default;

    // In the design space; from the next pass on.
    void SetScrollPositions(int y, int startX, int middleX, int endX);
    // Null hides the line.
    void LoadTickerTape(const char* text);
    // The owner calls this every frame.
    void UpdateTickerTape();

private:
    void StartPass();

    int m_y = 620;
    int m_startX = 1536;
    int m_middleX = 512;
    int m_endX = -512;
    engine::RefPtr<CJovShadowLabelBMFont> m_label;
    engine::RefPtr<engine::Action> m_pass;
};
