/*
 * Makes the nodes of a bonus screen from plain descriptions and forwards calls to them. Each
 * factory stores the node in an owning reference and, for a sheet, label or button, the same
 * object again in a typed raw pointer that the specific calls use. A call that finds its pointer
 * null does nothing, so sheet calls on a still picture are harmless. Scales pass through the
 * node's fit, which the factories therefore set before the first SetScale. One action at a time is
 * remembered, and Run replaces it.
 */
#include "machines/bonus/BonusNode.h"

#include "framework/widgets/JovSpriteSheet.h"
#include "state/Animation.h"
#include "state/AssetPaths.h"

#include <algorithm>

namespace {

constexpr engine::Tint kDecoyTint = {{128, 128, 128}, 192};
constexpr float kHalfBlink = 0.6f;

std::string PicturePath(const SBonusArt& art) {
    if (IsHouseArt(art.file))
        return AppImage(art.file);
    return art.common ? GameCommonImage(art.file) : GameImage(art.file);
}

} // namespace

engine::Vec2 ToScreen(SSpot spot) {
    return JovDesignToScreen(spot.x, spot.y);
}

CBonusNode CBonusNode::FromArt(const SBonusArt& art) {
    CBonusNode made;
    if (!art.file)
        return made;
    // Both pointers take the same result, so a sheet that fails to load leaves both null. The raw
    // one does not own the sheet and is valid as long as m_node holds it.
    if (IsSheet(art.file))
        made.m_node = made.m_sheet = CreateAnimation(art.file, IsHouseArt(art.file));
    else
        made.m_node = CJovSprite::create(PicturePath(art).c_str());
    JovSetNodePosAnchor(made.m_node, art.at.x, art.at.y, art.anchor.x, art.anchor.y);
    // SetScale multiplies by the factors of m_fit, so the fit has to be in place first; the other
    // way round, the scale would be worked out with the default fit.
    made.m_fit = art.fit;
    made.SetScale(art.scale);
    return made;
}

CBonusNode CBonusNode::FromLabel(const SBonusLabel& label, std::string_view text) {
    CBonusNode made;
    made.m_node = made.m_label = engine::Label::create(text, AppFont(label.font), engine::Alignment::Centre);
    JovSetNodePosAnchor(made.m_node, label.at.x, label.at.y, label.anchor.x, label.anchor.y);
    made.m_fit = label.fit;
    made.SetScale(label.scale);
    return made;
}

CBonusNode CBonusNode::FromShade(int opacity) {
    CBonusNode made;
    made.m_node = CJovSprite::CreateTexture(0, 0, kDesignWidth, kDesignHeight, 0, 0, 0, opacity);
    return made;
}

CBonusNode CBonusNode::FromButton(const SButtonArt& art, const SBonusArt& place, std::function<void()> onPress) {
    CBonusNode made;
    made.m_node = made.m_button = engine::MenuItem::create(
        art.up, art.down, art.disabled, [onPress = std::move(onPress)](engine::MenuItem*) { onPress(); });
    JovSetNodePosAnchor(made.m_node, place.at.x, place.at.y, place.anchor.x, place.anchor.y);
    made.m_fit = place.fit;
    made.SetScale(place.scale);
    return made;
}

void CBonusNode::SetVisible(bool visible) {
    ::SetVisible(m_node, visible);
}

void CBonusNode::ShowAt(SSpot spot) {
    MoveTo(spot);
    Show();
}

bool CBonusNode::IsVisible() const {
    return ::IsVisible(m_node);
}

// Resetting the whole handle clears the raw pointers together with the reference that kept them
// valid, so later calls are skipped. Copies of the handle keep their own references.
void CBonusNode::Remove() {
    if (m_node)
        m_node->removeFromParent();
    *this = {};
}

void CBonusNode::MoveTo(SSpot spot) {
    SetPosition(ToScreen(spot));
}

void CBonusNode::SetPosition(engine::Vec2 position) {
    if (m_node)
        m_node->setPosition(position);
}

void CBonusNode::SetScale(float x, float y) {
    const engine::Vec2 scale = FittedScale({x, y}, m_fit);
    if (m_node)
        m_node->setScale(scale.x, scale.y);
}

void CBonusNode::SetTag(int tag) {
    if (m_node)
        m_node->setTag(tag);
}

void CBonusNode::SetRotation(float degrees) {
    if (m_node)
        m_node->setRotation(degrees);
}

void CBonusNode::SetOpacity(int opacity) {
    ::SetOpacity(m_node, opacity);
}

void CBonusNode::SetColor(engine::Color color) {
    ::SetColor(m_node, color);
}

// Switching a decoy off restores the default tint, not what was there before, so a colour or
// opacity set earlier is lost either way.
void CBonusNode::SetDecoy(bool decoy) {
    const engine::Tint tint = decoy ? kDecoyTint : engine::Tint{};
    SetColor(tint.color);
    SetOpacity(tint.opacity);
}

void CBonusNode::SetText(std::string_view text) {
    ::SetText(m_label, text);
}

void CBonusNode::SetNumber(int number) {
    SetText(std::to_string(number));
}

void CBonusNode::SetEnabled(bool enabled) {
    ::SetEnabled(m_button, enabled);
}

void CBonusNode::Play(int frameRate) {
    if (m_sheet)
        m_sheet->play(kJovAnim_Once, frameRate, kJovAnimForever);
}

void CBonusNode::Loop(int frameRate) {
    if (m_sheet)
        m_sheet->play(kJovAnim_Loop, frameRate, kJovAnimForever);
}

// The frame has to be set first, because this mode starts from the current one.
void CBonusNode::LoopFrom(int frame, int frameRate) {
    SetFrame(frame);
    if (m_sheet)
        m_sheet->play(kJovAnim_LoopFromCurrent, frameRate, kJovAnimForever);
}

void CBonusNode::Stop() {
    if (m_sheet)
        m_sheet->stop();
}

void CBonusNode::PutAway() {
    Stop();
    Hide();
}

void CBonusNode::SetFrame(int frame) {
    if (m_sheet)
        m_sheet->setFrame(frame);
}

bool CBonusNode::HasReachedFrame(int frame) const {
    // The lower of the two counts as the goal: asking a sheet of 12 frames for frame 20 is
    // answered at 12, where a wait for 20 would not end.
    return !m_sheet || m_sheet->GetCurrentFrame() >= std::min(frame, m_sheet->GetFrameCount());
}

bool CBonusNode::HasPlayed() const {
    return !m_sheet || m_sheet->IsOnLastFrame();
}

// The old action is stopped first, or both would go on changing the same node.
void CBonusNode::Run(engine::Action* action) {
    StopAction();
    m_action = RunAction(m_node, action);
}

void CBonusNode::Blink() {
    if (!m_node)
        return;
    // Starting from 0 keeps the picture from flashing before the fade. After 1.2 s the opacity is
    // 0 again while the node still counts as visible, so showing it later needs SetOpacity too.
    SetOpacity(0);
    Run(engine::act::sequence({engine::act::fadeIn(kHalfBlink), engine::act::fadeOut(kHalfBlink)}));
}

void CBonusNode::StopAction() {
    if (m_action)
        m_action->stop();
    m_action.reset();
}

engine::Action* CBonusNode::ScaleAction(float seconds, float scale) const {
    // The action sets the node's scale directly and bypasses SetScale, so the screen's factors
    // have to be applied to the target here.
    const engine::Vec2 fitted = FittedScale(scale, m_fit);
    return engine::act::scaleTo(seconds, fitted.x, fitted.y);
}
