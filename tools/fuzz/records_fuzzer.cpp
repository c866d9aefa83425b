// Starts the game on a save of which one record has been damaged, and plays on for a few seconds.
// Every record of a fresh install is a starting point: an input picks one and overwrites some of
// its bytes, so that most inputs keep the signature and reach deep into the body.
//
//     byte 0      which record, in the order of their file names
//     byte 1      bit 0: cut the file off after the new bytes
//     bytes 2, 3  where the new bytes go, little-endian, up to the end of the file
//     the rest    the new bytes
#include "content/launch.h"
#include "engine/core/faults.h"
#include "engine/platform/files.h"
#include "engine/platform/headless_platform.h"
#include "engine/scene/engine.h"

#include <fmt/format.h>
#include <unistd.h>
#include <fstream>
#include <map>

namespace {

constexpr int kFramesPlayed = 240;
constexpr size_t kHeaderSize = 4;

/// A folder of this process's own, so that fuzzers can run side by side; removed at exit.
struct FreshSave {
    std::filesystem::path folder;
    std::map<std::string, std::string> files;  ///< By name.

    ~FreshSave() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Made once: the files that a first start writes.
FreshSave& Fresh() {
    static FreshSave fresh = [] {
        FreshSave made;
        made.folder = std::filesystem::temp_directory_path() /
                      fmt::format("curbside_records_fuzzer_{}", getpid());
        std::filesystem::remove_all(made.folder);
        std::filesystem::create_directories(made.folder);
        HeadlessPlatform platform({.saveFolder = made.folder});
        Engine engine(platform);
        InstallContent();
        StartServices();
        engine.RunFrame();
        for (const auto& entry : std::filesystem::directory_iterator(made.folder))
            made.files[entry.path().filename().string()] = ReadWhole(entry.path());
        return made;
    }();
    return fresh;
}

std::string Damaged(const std::string& original, std::span<const uint8_t> input) {
    const bool cut = input[1] & 1;
    const size_t at = std::min<size_t>(input[2] | size_t(input[3]) << 8, original.size());
    const std::span<const uint8_t> bytes = input.subspan(kHeaderSize);
    std::string damaged = original.substr(0, at);
    damaged.append(bytes.begin(), bytes.end());
    if (!cut && damaged.size() < original.size())
        damaged += original.substr(damaged.size());
    return damaged;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeaderSize)
        return 0;
    const FreshSave& fresh = Fresh();
    const std::span<const uint8_t> input(data, size);
    auto chosen = fresh.files.begin();
    std::advance(chosen, input[0] % fresh.files.size());

    for (const auto& [name, bytes] : fresh.files)
        files::Write(fresh.folder / name, name == chosen->first ? Damaged(bytes, input) : bytes);
    {
        HeadlessPlatform platform({.saveFolder = fresh.folder});
        Engine engine(platform);
        LaunchGame();
        for (int frame = 0; frame < kFramesPlayed; ++frame)
            engine.RunFrame();
        (void)Faults().Take();  // A damaged save is no fault of the content.
    }
    return 0;
}
