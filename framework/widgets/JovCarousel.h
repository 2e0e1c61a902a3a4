// A ring of pictures: the current one large in the middle, its neighbours smaller to each side.
#pragma once

#include "platform/engine/Sprite.h"

#include <vector>

class CJovCarousel : public engine::Node {
public:
    // `visible` is odd; an even count is taken as the next odd one. A file that cannot be loaded ends the ring.
    static CJovCarousel* createWithFiles(int count, const char* const* files, const char* folder, int visible);

    void SetCurrentImage(int index);
    // +1 moves the row one place to the right, which brings the previous picture to the middle; -1 to the left.
    void ScrollImages(int direction);

    int GetCurrentImage() const { return m_current; }
    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    engine::Sprite* GetImage(int index) const { return m_images[index].sprite; }
    // The moves still running, as of the last update.
    int GetMovingCount() const { return m_movingCount; }
    void SetMoveTime(float seconds) { m_moveTime = seconds; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    struct SSlot {
        engine::Vec2 position;
        float scale = 1;
    };

    struct SImage {
        engine::Sprite* sprite;
        engine::RefPtr<engine::Action> move;
    };

    void initWithFiles(int count, const char* const* files, const char* folder, int visible);
    int Wrap(int index) const;
    SImage& ImageInSlot(int slot) { return m_images[Wrap(m_current - 2 + slot)]; }
    void ShowInSlot(int slot);
    void HideImages();

    int m_visibleCount = 0;
    int m_current = 0;
    int m_movingCount = 0;
    float m_moveTime = 1.2f;
    std::vector<SSlot> m_slots; // the visible ones, between the two where pictures enter and leave
    std::vector<SImage> m_images;
};
