// A sprite that shows one of several frames, counted from 1, and can play through them.
#pragma once

#include "framework/widgets/JovSprite.h"

enum eJovSpriteAnimPlay : int {
    kJovAnim_None = 0,
    kJovAnim_Once = 1,
    kJovAnim_Loop = 2,
    kJovAnim_PingPong = 3,
    kJovAnim_BackwardOnce = 4,
    kJovAnim_BackwardLoop = 5,
    // The same five, from the frame now shown.
    kJovAnim_OnceFromCurrent = 6,
    kJovAnim_LoopFromCurrent = 7,
    kJovAnim_PingPongFromCurrent = 8,
    kJovAnim_BackwardOnceFromCurrent = 9,
    kJovAnim_BackwardLoopFromCurrent = 10,
};

inline constexpr int kJovAnimForever = -1;

class CJovSpriteAnimation : public CJovSprite {
public:
    // A sheet or a picture of the app's or the running game's folders; null for a video. The last flag has no effect.
    static CJovSpriteAnimation* CreateAnimation(const char* file, bool appFolder, bool flag = false);

    // An fps of 0 means 30. Only a forward loop heeds `repeats`: that many passes, or for ever when it is 0 or less.
    virtual bool play(eJovSpriteAnimPlay mode, int fps = 0, int repeats = 0) = 0;
    virtual bool stop() = 0;
    // Clamped to the frames that there are.
    virtual void setFrame(int frame) = 0;
    void update(float dt) override = 0;

    int GetFrameCount() const { return m_frameCount; }
    int GetCurrentFrame() const { return m_currentFrame; }
    bool IsOnLastFrame() const { return m_currentFrame >= m_frameCount; }
    bool IsPlaying() const { return m_direction != 0; }

protected:
    int m_frameCount = 1;
    int m_currentFrame = 0;
    int m_direction = 0;
    int m_repeats = 0;
    eJovSpriteAnimPlay m_playMode = kJovAnim_None;
    float m_time = 0;
    float m_frameTime = 0;
};
