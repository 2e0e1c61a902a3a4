// Shows the audio kit a block of memory as a file.
#pragma once

#include "platform/audio/CkCustomFile.h"

#include <algorithm>
#include <cstdint>
#include <span>

// Keeps a view, not a copy, so the bytes must outlive the file.
class BufferFile final : public CkCustomFile {
public:
    explicit BufferFile(std::span<const uint8_t> data) : m_data(data) {}

    bool isValid() const override { return true; }

    // Clamps the request to what is left: with 10 bytes and position 8, a read of 4 copies 2 and
    // returns 2, and the next returns 0.
    int read(void* buffer, int count) override {
        count = std::clamp(count, 0, getSize() - m_position);
        std::copy_n(m_data.begin() + m_position, count, static_cast<uint8_t*>(buffer));
        m_position += count;
        return count;
    }

    int getSize() const override { return static_cast<int>(m_data.size()); }
    // Keeps the position within 0 and the size, which read relies on for its remainder.
    void setPos(int position) override { m_position = std::clamp(position, 0, getSize()); }
    int getPos() const override { return m_position; }

private:
    std::span<const uint8_t> m_data;
    int m_position = 0;
};
