// Coins that fall over the whole screen for as long as the object lives.
#pragma once

#include "platform/engine/Node.h"

namespace engine {
class Emitter;
}

class CCoinShower {
public:
    // The emitter's preset decides how many coins fall, and how large they are.
    CCoinShower(engine::Node& screen, engine::Emitter& emitter, int z);
    ~CCoinShower() { m_holder->removeFromParent(); }

private:
    engine::RefPtr<engine::Node> m_holder;
};
