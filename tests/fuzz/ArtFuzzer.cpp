// Any text as a sheet's description (with SHEET) or as a font, beside a sound picture named "page.png".
#include "FuzzFolder.h"

#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const CFuzzFolder folder;
    static const bool hasPage =
        engine::Image{16, 16, engine::Bytes(16 * 16 * 4)}.save(folder.Path("page.png"), engine::ImageFormat::Png);
    if (!hasPage)
        std::abort();

    const std::string file = folder.WriteInput(data, size);
#ifdef SHEET
    if (const engine::Sheet* sheet = engine::Sheet::load(file)) {
        for (const engine::SpriteFrame* frame : sheet->frames())
            engine::make<engine::Sprite>()->setSpriteFrame(sheet->frame(frame->name));
    }
#else
    engine::Label::create(std::string(data, data + size), file);
#endif
    engine::Director::shared().clear();
    return 0;
}
