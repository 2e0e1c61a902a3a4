/*
 * Makes the job that packs a folder's stored files into an uncompressed zip and writes the list
 * that goes with it. The writer gathers the entries and the zip's directory side by side, and
 * Finish joins them and adds the end record.
 */
#include "tools/bake/oven/Package.h"

#include "tools/bake/paint/Noise.h"

#include <zlib.h>

namespace bake {
namespace {

// Writes entries as they are, since pictures and sounds are compressed already, and all under one date, so that the
// same files always give the same archive.
class CZipWriter {
public:
    void Add(const std::string& name, const Bytes& content) {
        const uint32_t crc = uint32_t(crc32_z(0, reinterpret_cast<const Bytef*>(content.data()), content.size()));
        // These fields are the same in an entry's own header and in the directory. The size
        // appears twice, as packed and as unpacked.
        const Bytes facts = Short(kVersion) + Short(0) + Short(0) + Short(0) + Short(kFirstOfJanuary1980) + Long(crc) +
                            Long(content.size()) + Long(content.size()) + Short(name.size()) + Short(0);
        // Must come before the entry is appended, since m_entries.size() is the offset at which it
        // will start. The ten zero bytes stand for an empty comment, the disk number and the
        // attributes.
        m_directory += "PK\1\2" + Short(kVersion) + facts + Bytes(10, '\0') + Long(m_entries.size()) + name;
        m_entries.append("PK\3\4" + facts + name).append(content);
        ++m_count;
    }

    Bytes Finish() const {
        return m_entries + m_directory + "PK\5\6" + Long(0) + Short(m_count) + Short(m_count) +
               Long(m_directory.size()) + Long(m_entries.size()) + Short(0);
    }

private:
    static constexpr size_t kVersion = 10, kFirstOfJanuary1980 = 0x21;

    // Zip numbers have the low byte first: 258 becomes the bytes 2 and 1. Higher bits are dropped.
    static Bytes Short(size_t value) { return {char(value), char(value >> 8)}; }
    static Bytes Long(size_t value) { return Short(value) + Short(value >> 16); }

    Bytes m_entries, m_directory;
    size_t m_count = 0;
};

} // namespace

SJob PackageJob(const std::string& code, const std::vector<const SJob*>& members, const CStore& store) {
    // Built from the members' keys, in order, so it is known before any of them is painted. There
    // must be at least one member, as front() is used below.
    uint64_t key = SourceDigest({"oven"});
    for (const SJob* member : members)
        key = Hash(std::to_string(member->key), key);
    // The store is held by reference and the members by pointer, so both must outlive the job.
    const auto make = [code, members, &store] {
        CZipWriter zip;
        for (const SJob* member : members)
            for (size_t i = 0; i < member->files.size(); ++i)
                zip.Add(member->files[i], ReadFile(store.Path(member->key, i)));
        // The two contents are in the order of the two file names below.
        return std::vector<Bytes>{zip.Finish(), code + ".zip,zip,assets/" + code + "\n"};
    };
    return {members.front()->recipe, "", {code + ".zip", code + "_and_pkg.txt"}, key, make};
}

} // namespace bake
