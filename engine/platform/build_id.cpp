/*
 * Finds the running program's build id in the note segments that the loader has mapped, without
 * opening the executable, and keeps it for the life of the process.
 */
#include "engine/platform/build_id.h"

#include <elf.h>
#include <link.h>

#include <fmt/format.h>

#include <cstring>

namespace {

// Names and descriptions are padded to four bytes: 5 becomes 8, and 4 stays 4.
constexpr size_t NotePadded(size_t size) { return (size + 3) & ~size_t(3); }

/// The build id among the notes of `size` bytes at `notes`; empty when there is none.
std::string BuildIdIn(const char* notes, size_t size) {
    for (size_t at = 0; at + sizeof(ElfW(Nhdr)) <= size;) {
        ElfW(Nhdr) header;
        std::memcpy(&header, notes + at, sizeof header);
        const size_t name = at + sizeof header;
        const size_t description = name + NotePadded(header.n_namesz);
        const size_t next = description + NotePadded(header.n_descsz);
        // A note that claims more than the segment holds ends the search before its name or
        // description is read.
        if (next > size)
            break;
        // The name's size counts its closing zero, hence four bytes for "GNU".
        if (header.n_type == NT_GNU_BUILD_ID && header.n_namesz == 4 &&
            std::memcmp(notes + name, "GNU", 4) == 0) {
            std::string hex;
            for (size_t i = 0; i < header.n_descsz; ++i)
                hex += fmt::format("{:02x}", uint8_t(notes[description + i]));
            return hex;
        }
        at = next;
    }
    return {};
}

/// The first object that the loader lists is the program itself.
int ReadProgramBuildId(dl_phdr_info* program, size_t, void* found) {
    for (int i = 0; i < program->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = program->dlpi_phdr[i];
        if (segment.p_type != PT_NOTE)
            continue;
        // Segment addresses are relative to where the program was loaded.
        const auto* notes = reinterpret_cast<const char*>(program->dlpi_addr + segment.p_vaddr);
        *static_cast<std::string*>(found) = BuildIdIn(notes, segment.p_memsz);
        if (!static_cast<std::string*>(found)->empty())
            break;
    }
    // Any value but 0 stops dl_iterate_phdr, so the libraries' notes are not searched.
    return 1;
}

}  // namespace

const std::string& ProgramBuildId() {
    static const std::string id = [] {
        std::string found;
        dl_iterate_phdr(ReadProgramBuildId, &found);
        return found;
    }();
    return id;
}
