// Any bytes as a package, and as a name in one.
#include "FuzzFolder.h"

#include "framework/net/JovZipFile.h"

#include <zip.h>

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const CFuzzFolder folder;
    CJovZipFile::Extract(folder.WriteInput(data, size).c_str(), "assets/kq/");

    // Random bytes are seldom an archive, so they also serve as the name of an entry in a real one.
    zip_t* archive = zip_open(folder.Path("named.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    zip_source_t* content = zip_source_buffer(archive, "x", 1, 0);
    if (zip_file_add(archive, std::string(data, data + size).c_str(), content, 0) < 0)
        zip_source_free(content);
    if (zip_close(archive) != 0)
        zip_discard(archive);
    CJovZipFile::Extract(folder.Path("named.zip").c_str(), "");
    folder.Settle();

    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        std::error_code ignored;
        if (entry.path().filename() != "ud.dat")
            std::filesystem::remove_all(entry, ignored);
    }
    return 0;
}
