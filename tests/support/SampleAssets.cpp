/*
 * Makes small asset files on demand in a temporary folder that serves as the engine's application
 * path. Sheets and fonts are text files that lean on Picture for their texture, written beside
 * them under the same name with the ending png. Paths go through Path(), which creates the folders
 * first, and the destructor removes the lot.
 */
#include "tests/support/SampleAssets.h"

#include "platform/engine/Image.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

namespace fs = std::filesystem;

CSampleAssets::CSampleAssets() : m_folder(fs::temp_directory_path() / "zendara-assets-XXXXXX") {
    // A constructor cannot use ASSERT_NE, which returns from the function, so a failure is noted
    // and the code runs on.
    EXPECT_NE(mkdtemp(m_folder.data()), nullptr);
    engine::files::setApplicationPath(m_folder);
}

CSampleAssets::~CSampleAssets() {
    fs::remove_all(m_folder);
}

std::string CSampleAssets::Path(const std::string& name) const {
    const fs::path path = fs::path(m_folder) / name;
    fs::create_directories(path.parent_path());
    return path;
}

void CSampleAssets::Picture(const std::string& name, int width, int height, engine::Color color) const {
    engine::Image image{.width = width, .height = height};
    for (int i = 0; i < width * height; ++i)
        image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, engine::kOpaque});
    EXPECT_TRUE(image.save(Path(name), engine::ImageFormat::Png));
}

void CSampleAssets::Sheet(const std::string& name, const std::vector<std::string>& frames) const {
    // One pixel of width for each frame, so frame 2 of three has the rectangle {{2,0},{1,1}}.
    Picture(fs::path(name).replace_extension("png"), static_cast<int>(frames.size()), 1);
    std::ofstream file(Path(name));
    file << "<plist><dict><key>frames</key><dict>";
    for (size_t i = 0; i < frames.size(); ++i)
        file << "<key>" << frames[i] << "</key><dict><key>frame</key><string>{{" << i << ",0},{1,1}}</string></dict>";
    file << "</dict></dict></plist>";
}

void CSampleAssets::Font(const std::string& name) const {
    const fs::path page = fs::path(name).replace_extension("png");
    Picture(page, kGlyphWidth, kLineHeight);
    std::ofstream file(Path(name));
    // Streaming a filesystem path puts it in double quotes, so the page line reads file="font.png"
    // for font.fnt.
    file << "common lineHeight=" << kLineHeight << "\npage id=0 file=" << page.filename() << '\n';
    // The 95 characters from 32 to 126 share the one block at the texture's origin.
    for (int code = ' '; code <= '~'; ++code) {
        file << "char id=" << code << " x=0 y=0 width=" << kGlyphWidth << " height=" << kLineHeight
             << " xoffset=0 yoffset=0 xadvance=" << kGlyphWidth << '\n';
    }
}

void CSampleAssets::Tone(const std::string& name, double seconds, int channels) const {
    constexpr int kRate = 44100;
    constexpr int kPeriod = 100;
    SF_INFO format{.samplerate = kRate, .channels = channels, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SNDFILE* file = sf_open(Path(name).c_str(), SFM_WRITE, &format);
    ASSERT_NE(file, nullptr);
    for (long frame = 0; frame < std::lround(seconds * kRate); ++frame) {
        // The product is a double before the division, so the phase does not drop to whole
        // numbers. A period of 100 frames at 44100 a second gives 441 Hz, with the same value in
        // each channel.
        const std::vector<double> samples(channels, 0.5 * std::sin(2 * std::numbers::pi * frame / kPeriod));
        sf_writef_double(file, samples.data(), 1);
    }
    sf_close(file);
}
