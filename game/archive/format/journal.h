#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The file that makes a change of several records one write. Before any of them is written, the
/// new contents of all go into the journal; once they are all on the disk it is removed. A game
/// that was killed in between finds it at the next start and writes them again, so that a purchase
/// is on the disk with its payment or not at all.
///
/// A journal is a signature, the count of entries, each entry's file name and contents with their
/// lengths, and a checksum of all that precedes it. Numbers are 32-bit little-endian, the
/// checksum 64-bit.
namespace journal {

/// Its name in the save folder.
inline constexpr std::string_view kFileName = "abadata_journal";

struct Entry {
    std::string name;  ///< A record's file name in the same folder.
    std::string bytes;
};

std::string Encode(std::span<const Entry> entries);

/// Nothing for bytes that are not a whole journal, or that name a file which is no record's:
/// what a journal writes stays inside the save folder.
std::optional<std::vector<Entry>> Decode(std::string_view bytes);

/// Whether `name` can be a record's file: a plain name of the archive's own kind.
bool IsRecordFileName(std::string_view name);

}  // namespace journal
