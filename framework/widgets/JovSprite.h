// The engine's sprite, with a count of the texture memory in use and failures reported in the last-error slot.
#pragma once

#include "platform/engine/Sprite.h"

#include <cstdint>
#include <string>

namespace JovLib {
inline uint64_t g_dwTextureMemory = 0; // bytes
}

class CJovSprite : public engine::Sprite {
public:
    // Each answers an autoreleased sprite, or null.
    static CJovSprite* create(const char* file);
    static CJovSprite* create(const std::string& file) { return create(file.c_str()); }
    // The frame's sheet must be loaded.
    static CJovSprite* createWithSpriteFrameName(const char* name);
    static CJovSprite* createWithTexture(engine::Texture* texture);
    // Blocks for the whole transfer.
    static CJovSprite* createWithUrl(const char* url);

    // A rectangle of one colour, placed by its top-left corner in the design space.
    static CJovSprite* CreateTexture(int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

    bool initWithUrl(const char* url);

    int GetMemoryUsage() const;

protected:
    ~CJovSprite() override;

    void CountMemory();
    // Leaves the name in the last-error slot.
    static std::nullptr_t FailToLoad(const char* name);

private:
    int m_countedMemory = 0;
};
