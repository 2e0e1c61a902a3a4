// A temporary application folder, in which a test makes the few plain pictures, fonts and sounds that it needs.
#pragma once

#include "platform/engine/Color.h"

#include <string>
#include <vector>

class CSampleAssets {
public:
    static constexpr int kGlyphWidth = 10;
    static constexpr int kLineHeight = 20;

    CSampleAssets();
    CSampleAssets(const CSampleAssets&) = delete;
    ~CSampleAssets();

    // Names are relative to the folder. Each makes the folders that lead to its file.
    std::string Path(const std::string& name) const;
    void Picture(const std::string& name, int width = 100, int height = 40, engine::Color color = {}) const;
    // Frame i of the list lies at x = i on a texture one pixel high.
    void Sheet(const std::string& name, const std::vector<std::string>& frames) const;
    // Every ASCII character is a white block.
    void Font(const std::string& name) const;
    // A sine of 441 Hz at half the full level and 44,100 frames a second, as Ogg Vorbis.
    void Tone(const std::string& name, double seconds, int channels = 2) const;

private:
    std::string m_folder;
};
