/*
 * Builds a throwaway folder under the system's temporary directory, makes it the engine's writable
 * path and deletes it with the object. Reading, writing and looking up go through Path(), but the
 * listing starts at the parent, so a file that strays out of the documents folder is seen too.
 */
#include "tests/support/DocumentsFolder.h"

#include "platform/engine/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

CDocumentsFolder::CDocumentsFolder() : m_parent(fs::temp_directory_path() / "zendara-XXXXXX") {
    // mkdtemp fills in the X's inside m_parent itself, so Path() is right only after this call.
    if (!mkdtemp(m_parent.data()))
        throw std::system_error(errno, std::generic_category(), m_parent);
    fs::create_directory(Path());
    engine::files::setWritablePath(Path());
}

CDocumentsFolder::~CDocumentsFolder() {
    std::error_code ignored;
    fs::remove_all(m_parent, ignored);
}

void CDocumentsFolder::Write(const std::string& name, const std::string& bytes) const {
    fs::create_directories(fs::path(Path(name)).parent_path());
    std::ofstream(Path(name), std::ios::binary) << bytes;
}

std::string CDocumentsFolder::Read(const std::string& name) const {
    std::ifstream file(Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

bool CDocumentsFolder::Has(const std::string& name) const {
    return fs::exists(Path(name));
}

std::vector<std::string> CDocumentsFolder::Files() const {
    std::vector<std::string> names;
    // A file beside the folder is listed as "../name".
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_parent)) {
        if (!entry.is_directory())
            names.push_back(entry.path().lexically_relative(Path()));
    }
    std::ranges::sort(names);
    return names;
}
