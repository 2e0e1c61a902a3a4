// What a host tells the game about its life.
#pragma once

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    // Called once, when the director knows the window's size. Answers whether there is a game to run.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

} // namespace engine
