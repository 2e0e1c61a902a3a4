// A small window with a scene on stage and a folder to load from.
#pragma once

#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"
#include "tests/support/Frames.h"
#include "tests/support/Screenshot.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace engine {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

// GoogleTest finds PrintTo through the type's namespace. The plus turns a byte into an int, or the
// stream would print it as a character.
inline void PrintTo(Color c, std::ostream* out) {
    *out << '(' << +c.r << ", " << +c.g << ", " << +c.b << ')';
}

inline void PrintTo(Vec2 v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ')';
}

class Stage : public testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    Stage() {
        // mkdtemp replaces the six X in place, so it needs this writable copy. Each test gets a
        // folder of its own.
        std::string folder = testing::TempDir() + "engineXXXXXX";
        files::setApplicationPath(mkdtemp(folder.data()));
        director.setWindowSize(kWidth, kHeight);
        scene = Scene::create();
        director.replaceScene(scene);
        RunFrames(1);
    }

    ~Stage() override {
        // The director is shared by the whole process, so a scene left on it would reach the next
        // test.
        director.clear();
        std::filesystem::remove_all(files::applicationPath());
    }

    static Sprite* block(Color color, Rect place) {
        Sprite* sprite = make<Sprite>();
        sprite->setTexture(Texture::white());
        // This rectangle gives the sprite its size; the position is the centre because sprites are
        // placed by their middle.
        sprite->setTextureRect({0, 0, place.width, place.height});
        sprite->setColor(color);
        sprite->setPosition(place.centre());
        return sprite;
    }

    // 16 x 16: red and green above, blue and clear below.
    static void writeQuarters(const char* name, ImageFormat format = ImageFormat::Png) {
        // Starts without pixels; the loops append them row by row from the top. The clear quarter
        // keeps its blue, with alpha 0.
        Image image{16, 16};
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const Color c = y < 8 ? (x < 8 ? kRed : kGreen) : kBlue;
                image.pixels.insert(image.pixels.end(), {c.r, c.g, c.b, uint8_t(y >= 8 && x >= 8 ? 0 : 255)});
            }
        }
        ASSERT_TRUE(image.save(files::fullPath(name), format));
    }

    static void writeFile(const char* name, std::string_view content) {
        // The stream is a temporary, so the file is flushed and closed when this statement ends.
        std::ofstream(files::fullPath(name), std::ios::binary) << content;
    }

    Director& director = Director::shared();
    RefPtr<Scene> scene;
};

} // namespace engine
