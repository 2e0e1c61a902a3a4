// An empty documents folder for one test. It is the engine's writable path, and is removed afterwards.
#pragma once

#include <string>
#include <vector>

class CDocumentsFolder {
public:
    CDocumentsFolder();
    CDocumentsFolder(const CDocumentsFolder&) = delete;
    ~CDocumentsFolder();

    // The folder has a private parent, so "../name" is a safe place for what belongs outside it.
    std::string Path(const std::string& name = "") const { return m_parent + "/documents/" + name; }

    // Makes the folders that lead to the file.
    void Write(const std::string& name, const std::string& bytes) const;
    // Empty for a file that is not there.
    std::string Read(const std::string& name) const;
    bool Has(const std::string& name) const;

    // Every file in the folder and in its parent, by its name relative to the folder, sorted.
    std::vector<std::string> Files() const;

private:
    std::string m_parent;
};
