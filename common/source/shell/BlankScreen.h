// A screen that shows nothing and ignores touches: the bonus screen of a machine that has no bonus game.
#pragma once

#include "shell/Screen.h"

class CBlankScreen final : public CScreen {
public:
    explicit CBlankScreen(eGameScene id) : m_id(id) {}

    int ScreenId() const override { return m_id; }

private:
    eGameScene m_id;
};

template <eGameScene id>
struct CBlankScreenOf {
    static engine::Scene* scene() { return MakeScene<CBlankScreen>(id); }
};
