/*
 * Lays out a message window from its parameters: a picture, a title and text inside a clipped
 * area, and a set of buttons. Open computes the window's rectangle first, since the text, the
 * buttons and the drag test are all based on it. Text too long for the area can be dragged, within
 * a limit worked out when it is laid out. BeginDrag has to come before the Drag calls of a
 * gesture.
 */
#include "lobby/options/OptionsPopup.h"

#include "framework/widgets/JovClippingNode.h"
#include "state/AssetPaths.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kClipZ = 5001;
constexpr int kTextZ = 5003;
constexpr float kSideMargin = 12; // these two grow with the window
constexpr float kEndMargin = 8;
constexpr float kButtonStrip = 72;
constexpr float kHeadroom = 48;
constexpr float kScrollSlack = 8;
constexpr float kDragThreshold = 16;
} // namespace

bool COptionsPopup::Open(engine::Node& screen, const sPopupParms& parms, const CPopup::Callback& onOkay,
                         const CPopup::Callback& onCancel) {
    m_popup.Open(&screen);
    const engine::Node* window =
        m_popup.AddWindow(AppImage(parms.window), {.x = kDesignCentreX, .y = kDesignCentreY, .scale = parms.scale});
    // Returning false does not close the pop-up; that is left to the caller.
    if (!window)
        return false;
    const float width = window->contentSize().width * parms.scale;
    const float height = window->contentSize().height * parms.scale;
    m_window = {kDesignCentreX - width / 2, kDesignCentreY - height / 2, width, height};

    if (!AddContent(parms))
        return false;
    AddButtons(parms, onOkay, onCancel);
    return m_popup.IsComplete();
}

void COptionsPopup::Close() {
    // With no content, a Drag that arrives after closing does nothing.
    m_content = nullptr;
    m_popup.Close();
}

bool COptionsPopup::AddContent(const sPopupParms& parms) {
    const float side = kSideMargin * parms.scale;
    const float end = kEndMargin * parms.scale;
    // This kind alone gives up a strip at the bottom, so that the text does not run under its
    // buttons. The strip does not grow with the window.
    const float strip = parms.buttons == kPopupButtons_SupportCancel ? kButtonStrip : 0;
    // A window of 600 by 400 at scale 1 leaves 576 by 384 for the view, or 576 by 312 with the
    // strip.
    const engine::Rect view =
        SDesignRect{m_window.x + side, m_window.y + end, m_window.width - 2 * side, m_window.height - 2 * end - strip}
            .ToScreen();
    auto* clip = m_popup.Adopt(engine::make<CJovClippingNode>(), kClipZ);
    clip->SetClippingRegion(view);
    m_content = engine::Node::create();
    clip->addChild(m_content);

    // The offset follows the title's anchor: 48 below the window's top for an anchor y of 0, 36
    // for 0.5 and 24 for 1.
    const float titleY = m_window.y + kHeadroom - kHeadroom / 2 * parms.titleAnchor.y;
    engine::Label* title = AddText(parms.title, parms.titleFont, parms.titleAnchor, titleY, side);
    if (!title)
        return false;
    const float textY = parms.topAligned ? m_window.y + kHeadroom : kDesignCentreY;
    engine::Label* text = AddText(parms.text, parms.textFont, parms.textAnchor, textY, side);
    if (!text)
        return false;
    title->setColor(parms.titleColor);
    text->setColor(parms.textColor);
    // How far the content may move. A title of 40 and a text of 500 in a view of 400 give 8 + 40 +
    // 500 - 400 = 148. Text that fits gives 0, which holds it still and keeps the range of the
    // clamp in Drag valid.
    m_scrollLimit =
        std::max(kScrollSlack + title->boundingBox().height + text->boundingBox().height - view.height, 0.0f);
    return true;
}

engine::Label* COptionsPopup::AddText(const char* text, const char* font, engine::Vec2 anchor, float y, float margin) {
    using enum engine::Alignment;
    // The anchor also decides the alignment: 0 is left, 0.5 is centre, and another value counts as
    // right. The position follows, so the text starts at a margin or lies on the centre line.
    const engine::Alignment alignment = anchor.x == 0 ? Left : anchor.x == 0.5f ? Centre : Right;
    const float x = alignment == Left     ? m_window.x + margin
                    : alignment == Centre ? kDesignCentreX
                                          : m_window.x + m_window.width - margin;
    return AddLabel(m_content, text, AppFont(font),
                    {.x = static_cast<int>(x), .y = static_cast<int>(y), .anchor = anchor, .z = kTextZ}, alignment);
}

void COptionsPopup::AddButtons(const sPopupParms& parms, const CPopup::Callback& onOkay,
                               const CPopup::Callback& onCancel) {
    const int bottomRow = static_cast<int>(m_window.y + m_window.height - kHeadroom);
    // This row is measured from the centre, not the bottom edge: at scale 1.5 it lies 258 below
    // it.
    const int wideRow = kDesignCentreY + static_cast<int>(172 * parms.scale);
    switch (parms.buttons) {
    case kPopupButtons_Close:
        // A window with a single button reports through onOkay, the close button included;
        // onCancel is not used for it.
        m_popup.AddCloseButton({static_cast<int>(m_window.x + m_window.width), static_cast<int>(m_window.y)}, onOkay);
        break;
    case kPopupButtons_Okay: m_popup.AddButton("small_okay", {kDesignCentreX, bottomRow}, onOkay); break;
    case kPopupButtons_OkayCancel:
        m_popup.AddButton("small_okay", {362, bottomRow}, onOkay);
        m_popup.AddButton("small_cancel", {640, bottomRow}, onCancel);
        break;
    case kPopupButtons_SupportCancel:
        m_popup.AddButton("small_support", {320, wideRow}, onOkay);
        m_popup.AddButton("small_cancel", {682, wideRow}, onCancel);
        break;
    case kPopupButtons_RateNotNow:
        m_popup.AddButton("rate", {320, wideRow}, onOkay);
        m_popup.AddButton("not_now", {682, wideRow}, onCancel);
        break;
    }
}

void COptionsPopup::BeginDrag(engine::Vec2 point) {
    // The start is kept for the threshold, the last position for the distance between two calls.
    m_dragStartY = m_dragLastY = point.y;
}

void COptionsPopup::Drag(engine::Vec2 point) {
    if (!m_content || !m_window.Contains(point))
        return;
    // Small movements of the finger do not scroll. Past the threshold the content follows by the
    // last step alone: at 140 with a limit of 148, a step of 20 stops at 148.
    if (std::abs(point.y - m_dragStartY) > static_cast<float>(JovScaleY(kDragThreshold)))
        m_content->setPosition({0, std::clamp(m_content->position().y + point.y - m_dragLastY, 0.0f, m_scrollLimit)});
    // Updated below the threshold too, so that the content does not jump by the distance already
    // covered when scrolling begins.
    m_dragLastY = point.y;
}
