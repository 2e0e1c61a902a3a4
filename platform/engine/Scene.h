// The root of everything on the screen.
#pragma once

#include "platform/engine/Node.h"

namespace engine {

class Scene : public Node {
public:
    Scene();

    // A scene, with `layer` as its only child when one is given.
    static Scene* create(Node* layer = nullptr);
};

} // namespace engine
