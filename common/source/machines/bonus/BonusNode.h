// A handle on a picture, sheet or label of a bonus screen, which may have failed to load. Whatever is asked of a
// missing node is skipped, and its animation and its action count as finished, so a game needs no checks and always
// ends.
#pragma once

#include "machines/bonus/BonusInfo.h"

class CJovSpriteSheet;

// A design position as the engine's actions want it.
engine::Vec2 ToScreen(SSpot spot);

class CBonusNode {
public:
    static constexpr int kFrameRate = 15;

    CBonusNode() = default;
    static CBonusNode FromArt(const SBonusArt& art);
    static CBonusNode FromLabel(const SBonusLabel& label, std::string_view text);
    // A black veil over the whole screen.
    static CBonusNode FromShade(int opacity);
    // `place` needs no file.
    static CBonusNode FromButton(const SButtonArt& art, const SBonusArt& place, std::function<void()> onPress);

    explicit operator bool() const { return m_node; }
    engine::Node* Node() const { return m_node; }

    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void ShowAt(SSpot spot);
    bool IsVisible() const;
    void Remove();

    void MoveTo(SSpot spot);
    // In the engine's own units.
    void SetPosition(engine::Vec2 position);
    // Scales are multiplied by the screen's factors that the node was made with.
    void SetScale(float scale) { SetScale(scale, scale); }
    void SetScale(float x, float y);
    void SetTag(int tag);
    void SetRotation(float degrees);
    void SetOpacity(int opacity);
    void SetColor(engine::Color color);
    // A decoy is grey and a little transparent.
    void SetDecoy(bool decoy);

    void SetText(std::string_view text);
    void SetNumber(int number);
    void SetEnabled(bool enabled);

    // A still picture is a sheet that has already ended.
    void Play(int frameRate = kFrameRate);
    void Loop(int frameRate = kFrameRate);
    void LoopFrom(int frame, int frameRate = kFrameRate);
    void Stop();
    // Stops and hides.
    void PutAway();
    void SetFrame(int frame);
    // A sheet too short for the frame reaches it with its last.
    bool HasReachedFrame(int frame) const;
    bool HasPlayed() const;
    CJovSpriteSheet* Sheet() const { return m_sheet; }

    // Takes the place of the action that was running.
    void Run(engine::Action* action);
    // Fades in from nothing and out again, once.
    void Blink();
    void StopAction();
    bool IsActionDone() const { return engine::isDone(m_action); }
    engine::Action* ScaleAction(float seconds, float scale) const;

private:
    engine::RefPtr<engine::Node> m_node;
    engine::RefPtr<engine::Action> m_action;
    CJovSpriteSheet* m_sheet = nullptr; // m_node, when it is one
    engine::Label* m_label = nullptr;   // likewise
    engine::MenuItem* m_button = nullptr;
    eFit m_fit = kFit_Content;
};
