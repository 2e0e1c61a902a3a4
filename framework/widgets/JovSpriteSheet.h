// An animation over the frames of a sprite sheet, in the order of their names, or over a single picture.
#pragma once

#include "framework/widgets/JovSpriteAnimation.h"

#include <vector>

struct SJovFrameList;

class CJovSpriteSheet : public CJovSpriteAnimation {
public:
    using Frames = std::vector<engine::RefPtr<engine::SpriteFrame>>;

    // From a ".plist" description or a picture, showing frame 1. Null when it cannot be loaded.
    static CJovSpriteSheet* create(const char* file, const char* textureFile = nullptr);
    static CJovSpriteSheet* create(const std::string& file) { return create(file.c_str()); }

    // Each replaces the frames; with none to be had it answers false and changes nothing.
    bool addFrames(const char* file, const char* textureFile = nullptr);
    bool addFrames(const SJovFrameList& list);
    bool addFrames(Frames frames, int startIndex = 0);

    bool play(eJovSpriteAnimPlay mode, int fps = 0, int repeats = 0) override;
    bool stop() override;
    void setFrame(int frame) override;
    void update(float dt) override;

    void removeObjectItself() { removeFromParent(); }

private:
    bool Load(const char* file, const char* textureFile);
    void Step();
    // Applies the play mode's rule on running off either end, and answers the frame to show.
    int TurnAtEnd();

    Frames m_frames;
};
