// A volume shared by a group of sounds. Mixers form a tree under the master, and the kit owns them until it shuts down.
#pragma once

#include <string>
#include <utility>

class CkMixer {
public:
    static CkMixer* getMaster();
    // Without a parent the new mixer hangs under the master.
    static CkMixer* newMixer(const char* name, CkMixer* parent = nullptr);

    CkMixer(std::string name, CkMixer* parent) : m_name(std::move(name)), m_parent(parent) {}

    const char* getName() const { return m_name.c_str(); }
    void setVolume(float volume);
    float getVolume() const { return m_volume; }
    // This mixer's volume times those of the mixers above it.
    float getMixedVolume() const { return m_parent ? m_volume * m_parent->getMixedVolume() : m_volume; }

private:
    std::string m_name;
    CkMixer* m_parent;
    float m_volume = 1;
};
