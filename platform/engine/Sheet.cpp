/*
 * Reads an XML property list into named frames on one texture. Sheet::load finds the texture
 * first, since each frame is checked against its size, and a single bad frame rejects the whole
 * sheet. SpriteFrame::find searches only the cached sheets, so a sheet must be loaded before its
 * frames can be found by name.
 */
#include "platform/engine/Sheet.h"

#include "platform/engine/Cache.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <charconv>

namespace engine {

namespace {

// In a property list's dictionary, a value is the element after its key.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view key) {
    for (const pugi::xml_node entry : dictionary.children("key")) {
        if (entry.child_value() == key)
            return entry.next_sibling();
    }
    // An empty node has no children and an empty text, so lookups can be chained without checks,
    // as textureFileOf does.
    return {};
}

// The numbers of a text such as "{{0,0},{64,48}}".
template <size_t N>
std::optional<std::array<float, N>> numbersOf(pugi::xml_node value) {
    std::string_view text = value.child_value();
    std::array<float, N> numbers{};
    for (float& number : numbers) {
        // Skips to the next number: after the second 0 in the example, "},{" goes and 64 is next.
        // When nothing is left, the text becomes empty and from_chars fails.
        text.remove_prefix(std::min(text.find_first_not_of("{}, "), text.size()));
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // Written as a negated range so that NaN, which from_chars accepts, fails too.
        if (error != std::errc() || !(number >= -Image::kMaxSide && number <= Image::kMaxSide))
            return std::nullopt;
        text.remove_prefix(end - text.data());
    }
    return numbers;
}

SpriteFrame* readFrame(pugi::xml_node key, Texture& texture) {
    const pugi::xml_node fields = key.next_sibling();
    const auto box = numbersOf<4>(valueOf(fields, "frame"));
    if (!box)
        return nullptr;
    const Rect rect{(*box)[0], (*box)[1], (*box)[2], (*box)[3]};
    const Rect whole{0, 0, texture.size().width, texture.size().height};
    // With no negative side, two opposite corners within the texture put the whole rectangle
    // within it.
    if (rect.width < 0 || rect.height < 0 || !whole.contains({rect.x, rect.y}) ||
        !whole.contains({rect.right(), rect.top()}))
        return nullptr;

    // Without a readable source size or offset, the frame counts as untrimmed and centred.
    const auto source = numbersOf<2>(valueOf(fields, "sourceSize")).value_or(std::array{rect.width, rect.height});
    const auto offset = numbersOf<2>(valueOf(fields, "offset")).value_or(std::array{0.0f, 0.0f});
    SpriteFrame* frame = make<SpriteFrame>();
    frame->texture = &texture;
    frame->rect = rect;
    frame->sourceSize = {source[0], source[1]};
    frame->offset = {offset[0], offset[1]};
    frame->name = key.child_value();
    return frame;
}

// The texture lies beside the description, and has its name unless it says otherwise.
std::string textureFileOf(pugi::xml_node root, std::string_view file) {
    const std::string_view named = valueOf(valueOf(root, "metadata"), "textureFileName").child_value();
    // "ui/coins.plist" gives "ui/coins.png".
    if (named.empty())
        return std::string(file.substr(0, file.rfind('.'))) + ".png";
    // A folder in the name is replaced by the description's own: "art/gold.png" named in
    // "ui/coins.plist" gives "ui/gold.png".
    return std::string(folderOf(file)).append(named.substr(folderOf(named).size()));
}

} // namespace

Sheet* Sheet::load(std::string_view file, std::string_view textureFile) {
    return loadCached<Sheet>(file, [&](Bytes bytes) -> Sheet* {
        pugi::xml_document document;
        // The document is parsed in place and points into `bytes`, which must outlive it. Frame
        // names are copied out.
        if (!document.load_buffer_inplace(bytes.data(), bytes.size()))
            return nullptr;
        const pugi::xml_node root = document.child("plist").child("dict");
        // A texture file given by the caller takes precedence over the description's.
        Texture* texture = Texture::load(textureFile.empty() ? textureFileOf(root, file) : std::string(textureFile));
        if (!texture)
            return nullptr;

        Sheet* sheet = make<Sheet>();
        for (const pugi::xml_node key : valueOf(root, "frames").children("key")) {
            SpriteFrame* frame = readFrame(key, *texture);
            if (!frame)
                return nullptr;
            sheet->m_frames.emplace_back(frame);
        }
        return sheet->m_frames.empty() ? nullptr : sheet;
    });
}

void Sheet::purgeCache() {
    std::erase_if(cacheOf<Sheet>(), [](const auto& entry) {
        const Sheet& sheet = *entry.second;
        // One reference is the cache's own, and one to each frame is the sheet's. Objects still in
        // the autorelease pool count as held. A sprite keeps a frame's texture but not the frame,
        // so it does not hold the sheet here.
        return sheet.referenceCount() == 1 &&
               std::ranges::all_of(sheet.frames(), [](const SpriteFrame* f) { return f->referenceCount() == 1; });
    });
}

SpriteFrame* Sheet::frame(std::string_view name) const {
    // Of frames with the same name, the first is found.
    const auto found = std::ranges::find(m_frames, name, &SpriteFrame::name);
    return found == m_frames.end() ? nullptr : found->get();
}

SpriteFrame* SpriteFrame::find(std::string_view name) {
    for (const auto& [file, sheet] : cacheOf<Sheet>()) {
        if (SpriteFrame* frame = sheet->frame(name))
            return frame;
    }
    files::reportMissing(name);
    return nullptr;
}

} // namespace engine
