// What the preload and logo screens share: a black ground, the version line and a timer.
#pragma once

#include "shell/Screen.h"

class CJovShadowLabelBMFont;

class CStartupScreen : public CScreen {
public:
    // Whether one of the two screens could not be made. The game then goes no further, and the host should say so.
    static bool HasFailed() { return s_failed; }

    bool init() final;
    void update(float dt) final;

protected:
    explicit CStartupScreen(int groundZ) : m_groundZ(groundZ) {}

    virtual bool AddContent() = 0;
    virtual void RunState() = 0;

    CJovShadowLabelBMFont* AddLine(const char* text, int y, engine::Vec2 anchor);

    float m_time = 0;

private:
    static inline bool s_failed = false;

    int m_groundZ;
};
