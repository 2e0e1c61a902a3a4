/*
 * Lays pictures out in a row of slots and slides them one slot at a time. Creation works out the
 * slots and loads the pictures but does not place them; SetCurrentImage does that, and
 * ScrollImages then moves on from there. Both find pictures through m_current, which wraps around
 * the ring.
 */
#include "framework/widgets/JovCarousel.h"

#include "framework/core/JovString.h"

#include <algorithm>

namespace act = engine::act;

namespace {
constexpr float kFirstGap = 384;
}

CJovCarousel* CJovCarousel::createWithFiles(int count, const char* const* files, const char* folder, int visible) {
    auto* carousel = engine::make<CJovCarousel>();
    carousel->initWithFiles(count, files, folder, visible);
    return carousel;
}

void CJovCarousel::initWithFiles(int count, const char* const* files, const char* folder, int visible) {
    // Setting the lowest bit makes an even count odd: 4 becomes 5, and 0 is first raised to 1.
    m_visibleCount = std::max(visible, 1) | 1;
    m_slots.resize(m_visibleCount + 2);
    const int middle = (m_visibleCount + 2) / 2;
    float distance = 0;
    float scale = 1;
    // Each gap and scale is half the one before. With 3 visible, the slots lie at 0, 384 and 576
    // to either side, at scales 1, 0.5 and 0.25.
    for (int step = 1; step <= middle; ++step) {
        distance += kFirstGap * scale;
        scale /= 2;
        m_slots[middle - step] = {{-distance, 0}, scale};
        m_slots[middle + step] = {{distance, 0}, scale};
    }

    for (const char* file : std::span(files, count)) {
        engine::Sprite* sprite = engine::Sprite::create(JovFormat("%s/%s", folder, file));
        if (!sprite)
            break;
        addChild(sprite);
        m_images.push_back({sprite});
    }
}

void CJovCarousel::SetCurrentImage(int index) {
    m_current = index;
    if (m_images.empty())
        return;
    HideImages();
    for (int slot = 1; slot <= m_visibleCount; ++slot)
        ShowInSlot(slot);
}

void CJovCarousel::ScrollImages(int direction) {
    if (m_images.empty() || (direction != 1 && direction != -1))
        return;
    HideImages();
    // The entering picture may still lie where an earlier move left it, so it is first put in the
    // end slot.
    ShowInSlot(direction > 0 ? 0 : m_visibleCount + 1);

    const int firstSlot = direction > 0 ? 0 : 1;
    for (int slot = firstSlot; slot <= firstSlot + m_visibleCount; ++slot) {
        const SSlot& target = m_slots[slot + direction];
        SImage& image = ImageInSlot(slot);
        image.sprite->setVisible(true);
        image.move = image.sprite->runAction(
            act::spawn({act::moveTo(m_moveTime, target.position), act::scaleTo(m_moveTime, target.scale)}));
    }
    // This comes last because ImageInSlot counts from m_current throughout the loop. Scrolling by
    // +1 from picture 0 of 5 gives 4.
    m_current = Wrap(m_current - direction);
}

void CJovCarousel::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void CJovCarousel::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void CJovCarousel::update(float) {
    m_movingCount = 0;
    for (SImage& image : m_images) {
        if (engine::isDone(image.move))
            image.move.reset();
        else
            ++m_movingCount;
    }
}

int CJovCarousel::Wrap(int index) const {
    // The remainder of a negative index is negative, hence the addition. The ring must not be
    // empty, which the callers check first.
    return (index % GetImageCount() + GetImageCount()) % GetImageCount();
}

void CJovCarousel::ShowInSlot(int slot) {
    engine::Sprite* sprite = ImageInSlot(slot).sprite;
    sprite->setPosition(m_slots[slot].position);
    sprite->setScale(m_slots[slot].scale);
    sprite->setVisible(true);
}

void CJovCarousel::HideImages() {
    for (const SImage& image : m_images)
        image.sprite->setVisible(false);
}
