/*
 * Packs small archives with libzip and checks what the extractor makes of them on disk. Pack
 * always writes a.zip in the test's own documents folder, Extract unpacks it below a subfolder,
 * and the list of files left there is the main evidence. A refused or damaged archive has to
 * return false and also leave no file of its own behind.
 */
#include "framework/net/JovZipFile.h"

#include "tests/support/DocumentsFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <zip.h>

using testing::ElementsAre;

namespace {

// A name alone describes a regular file that holds "content". The kind is the file type part of a
// Unix mode.
struct SEntry {
    std::string name;
    std::string bytes = "content";
    zip_uint32_t kind = S_IFREG;
};

class ZipFile : public testing::Test {
protected:
    // The entries are stored as they are, so that a test can find their bytes.
    void Pack(const std::vector<SEntry>& entries) {
        zip_t* archive = zip_open(folder.Path("a.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const SEntry& entry : entries) {
            // The 0 leaves the bytes with the caller, and libzip reads them only in zip_close, so
            // the entries must live until then.
            zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
            const auto index = static_cast<zip_uint64_t>(zip_file_add(archive, entry.name.c_str(), source, 0));
            // The Unix mode sits in the upper 16 bits: a regular file gives 0100644, or 0x81A4,
            // and so 0x81A40000.
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (entry.kind | 0644) << 16);
            zip_set_file_compression(archive, index, entry.bytes.size() > 100 ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
        }
        ASSERT_EQ(zip_close(archive), 0);
    }

    bool Extract(const char* subfolder) { return CJovZipFile::Extract(folder.Path("a.zip").c_str(), subfolder); }

    CDocumentsFolder folder;
};

TEST_F(ZipFile, UnpacksWithOrWithoutEntriesForFolders) {
    const std::string large(200'000, 'x');
    // There is no entry for images/hi/, so the extractor has to create that folder itself. The
    // large entry is deflated and the others are stored, which covers both ways of reading.
    Pack({{"empty/", "", S_IFDIR}, {"images/hi/a.png", large}, {"nothing", ""}});
    EXPECT_FALSE(Extract(nullptr));
    EXPECT_TRUE(Extract("assets/tz/"));
    EXPECT_TRUE(Extract(""));
    EXPECT_THAT(folder.Files(),
                ElementsAre("a.zip", "assets/tz/images/hi/a.png", "assets/tz/nothing", "images/hi/a.png", "nothing"));
    // Files() lists no folders, so the empty one is asked for by name.
    EXPECT_TRUE(folder.Has("assets/tz/empty"));
    EXPECT_TRUE(folder.Read("assets/tz/images/hi/a.png") == large);
}

TEST_F(ZipFile, AHostileArchiveWritesNothing) {
    folder.Write("ud.dat", "save");
    // Subfolder and entry name count together: "assets/" with "a/../../ud.dat" climbs back to
    // ud.dat, and "ud" with ".dat" spells it. The link entry is refused for its kind, its own name
    // being harmless.
    const std::pair<const char*, SEntry> cases[] = {
        {"", {"../escaped"}},
        {"assets/", {"a/../../ud.dat"}},
        {"assets/", {folder.Path("../absolute")}},
        {"", {"ud.dat"}},
        {"", {"./backup_ud.dat/", "", S_IFDIR}},
        {"assets/", {"link", "..", S_IFLNK}},
        {"../", {"escaped"}},
        {"ud", {".dat"}},
    };
    for (const auto& [subfolder, entry] : cases) {
        // The good entry comes first, yet it must not remain on disk either when the second one is
        // refused.
        Pack({{"harmless"}, entry});
        EXPECT_FALSE(Extract(subfolder)) << entry.name;
        EXPECT_THAT(folder.Files(), ElementsAre("a.zip", "ud.dat")) << entry.name;
    }
    EXPECT_EQ(folder.Read("ud.dat"), "save");
}

TEST_F(ZipFile, ADamagedArchiveFailsAndLeavesNoDamagedFile) {
    EXPECT_FALSE(Extract(""));
    Pack({{"file"}});
    std::string bytes = folder.Read("a.zip");

    // A zip keeps its directory at the end, so half an archive has lost it.
    for (const size_t length : {size_t{0}, bytes.size() / 2}) {
        folder.Write("a.zip", bytes.substr(0, length));
        EXPECT_FALSE(Extract("")) << length;
    }
    // Turns the 'c' of the stored bytes into a 'b'. The archive still opens, but the checksum of
    // the entry no longer matches, so "file" must not remain.
    bytes[bytes.find("content")] ^= 1;
    folder.Write("a.zip", bytes);
    EXPECT_FALSE(Extract(""));
    EXPECT_THAT(folder.Files(), ElementsAre("a.zip"));
}

} // namespace
