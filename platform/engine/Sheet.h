// Sprite sheets: named frames on one texture, described by an XML property list.
#pragma once

#include "platform/engine/Texture.h"

namespace engine {

struct SpriteFrame : Ref {
    RefPtr<Texture> texture;

    // In pixels from the texture's top left.
    Rect rect;

    // The size before the empty margins were trimmed, and how far the centre of `rect` lies from its centre.
    Size sourceSize;
    Vec2 offset;

    // Empty unless the frame comes from a sheet.
    std::string name;

    // A frame of any loaded sheet, else null.
    static SpriteFrame* find(std::string_view name);
};

class Sheet : public Ref {
public:
    // The shared sheet of a description, on the texture that it names or else on `textureFile`. Null when either
    // file is missing or damaged, or there are no frames.
    static Sheet* load(std::string_view file, std::string_view textureFile = {});

    // Drops the sheets none of whose frames are held elsewhere.
    static void purgeCache();

    // In the description's order.
    const std::vector<RefPtr<SpriteFrame>>& frames() const { return m_frames; }
    SpriteFrame* frame(std::string_view name) const;

private:
    std::vector<RefPtr<SpriteFrame>> m_frames;
};

} // namespace engine
