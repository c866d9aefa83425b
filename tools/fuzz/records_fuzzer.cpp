// Starts the game on a save of which one record has been damaged or forged, and plays on for a few
// seconds. Every record of a fresh install is a starting point: an input picks one and either
// overwrites some of its bytes, so that most inputs keep the signature and reach deep into the
// body, or forges it whole: a file that reads without fault, but whose numbers and counts are
// chosen from the ends of their ranges and from the sizes that no play reaches.
//
//     byte 0      which record, in the order of their file names
//     byte 1      bit 0: cut the file off after the new bytes; bit 1: forge the record
//     bytes 2, 3  where the new bytes go, little-endian, up to the end of the file
//     the rest    the new bytes, or the forger's choices
//
// The preferences file is forged as lines of its own kind. CURBSIDE_FUZZ_RECORD=NAME keeps to the
// record of that file, and CURBSIDE_FUZZ_FORGE=1 forges
// every input, so that a campaign can dwell on one kind of record.
#include "content/launch.h"
#include "engine/core/faults.h"
#include "engine/platform/files.h"
#include "engine/platform/headless_platform.h"
#include "engine/scene/engine.h"
#include "game/archive/archive_manager.h"
#include "game/archive/format/archive_stream.h"
#include "game/core/define.h"

#include <fmt/format.h>
#include <unistd.h>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>

namespace {

constexpr int kFramesPlayed = 240;
constexpr size_t kHeaderSize = 4;
/// The signature and the version, which a forged file keeps.
constexpr size_t kRecordHeaderSize = 8;
constexpr uint8_t kCut = 1;
constexpr uint8_t kForge = 2;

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
    const bool cut = input[1] & kCut;
    const size_t at = std::min<size_t>(input[2] | size_t(input[3]) << 8, original.size());
    const std::span<const uint8_t> bytes = input.subspan(kHeaderSize);
    std::string damaged = original.substr(0, at);
    damaged.append(bytes.begin(), bytes.end());
    if (!cut && damaged.size() < original.size())
        damaged += original.substr(damaged.size());
    return damaged;
}

/// Takes its choices from the input, one byte a choice; once they run out, from a sequence that the
/// input seeds, so that a short input still forges long lists whose keys differ.
class Forger final : public ArchiveForger {
public:
    explicit Forger(std::span<const uint8_t> choices) : _choices(choices) {
        for (const uint8_t byte : choices)
            _state = (_state ^ byte) * kFnvPrime;
    }

    void Number(std::span<std::byte> bytes, bool isFloat) override {
        const uint8_t choice = _Next();
        if (choice < kKeepBelow)
            return;
        if (choice < kRawBelow) {
            for (std::byte& byte : bytes)
                byte = std::byte(_Next());
            return;
        }
        if (isFloat && bytes.size() == sizeof(float))
            _Put(bytes, Pick<float>(choice));
        else if (isFloat)
            _Put(bytes, Pick<double>(choice));
        else if (bytes.size() == sizeof(int64_t))
            _Put(bytes, Pick<int64_t>(choice));
        else if (bytes.size() == sizeof(int32_t))
            _Put(bytes, Pick<int32_t>(choice));
        else if (bytes.size() == sizeof(int16_t))
            _Put(bytes, Pick<int16_t>(choice));
        else
            _Put(bytes, Pick<int8_t>(choice));
    }

    int32_t Count() override {
        if (_entries >= kMostEntries)
            return 0;
        constexpr int32_t kCounts[] = {0,   1,   2,     3,     5,      8,      13,      65,
                                       121, 257, 1'000, 3'000, 20'000, 20'000, 200'000, 1'000'000};
        const uint8_t choice = _Next();
        const int32_t count =
            std::min(kCounts[choice % std::size(kCounts)], kMostEntries - _entries);
        _entries += count;
        // Now and then every entry of a container is the same, as a key repeated over and over.
        _repeated.reset();
        if (choice >= kRepeatFrom && count > 1)
            _repeated = Replay{_choices, _state};
        return count;
    }

    void EntryBegins() override {
        if (_repeated)
            std::tie(_choices, _state) = std::pair(_repeated->choices, _repeated->state);
    }

private:
    /// Entries in one forged file, over all its containers: enough for every count above, and a
    /// file of a few dozen megabytes at most.
    static constexpr int32_t kMostEntries = 1'200'000;
    static constexpr uint8_t kRepeatFrom = 192;

    /// Where the choices of a repeated entry start.
    struct Replay {
        std::span<const uint8_t> choices;
        uint64_t state;
    };
    static constexpr uint8_t kKeepBelow = 64;
    static constexpr uint8_t kRawBelow = 96;

    template <class Number>
    static Number Pick(uint8_t choice) {
        using Limits = std::numeric_limits<Number>;
        if constexpr (std::is_floating_point_v<Number>) {
            const Number ends[] = {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(),
                                   Limits::max(),       Limits::lowest(),   Limits::denorm_min(),
                                   Number(1e30),        Number(-1e30),      Number(-0.0),
                                   Number(86'400),      Number(-1),         Number(1e9)};
            return ends[choice % std::size(ends)];
        } else {
            const Number ends[] = {Limits::max(),
                                   Limits::min(),
                                   Number(Limits::max() - 1),
                                   Number(-1),
                                   Number(0),
                                   Number(1),
                                   Number(Limits::min() + 1),
                                   Number(100),
                                   Number(20'000 % Limits::max())};
            return ends[choice % std::size(ends)];
        }
    }

    template <class Number>
    static void _Put(std::span<std::byte> bytes, Number number) {
        std::memcpy(bytes.data(), &number, sizeof number);
    }

    uint8_t _Next() {
        if (_choices.empty()) {
            // xorshift64
            _state ^= _state << 13;
            _state ^= _state >> 7;
            _state ^= _state << 17;
            return uint8_t(_state >> 24);
        }
        const uint8_t next = _choices.front();
        _choices = _choices.subspan(1);
        return next;
    }

    static constexpr uint64_t kFnvPrime = 0x100000001b3;

    std::span<const uint8_t> _choices;
    uint64_t _state = 0xcbf29ce484222325;
    int32_t _entries = 0;
    std::optional<Replay> _repeated;
};

/// Lines of the preferences file made from the choices: whole ones, keys given again, values of
/// the wrong type, lengths that lie, and a last line that is cut off or missing.
std::string ForgedPreferences(const std::string& original, std::span<const uint8_t> choices) {
    constexpr std::string_view kKeys[] = {"launches", "games", "event", "a", ""};
    constexpr std::string_view kValues[] = {"1", "-7", "2147483648", "1e40", "nan", "text", ""};
    std::string forged;
    for (size_t at = 0; at + 3 <= choices.size(); at += 3) {
        const uint8_t shape = choices[at];
        const std::string_view key = kKeys[choices[at + 1] % std::size(kKeys)];
        const std::string_view value = kValues[choices[at + 2] % std::size(kValues)];
        const char type = "ifsx"[shape % 4];
        const size_t keyLength = shape & 0x10 ? key.size() + 3 : key.size();
        const size_t valueLength = shape & 0x20 ? 99'999'999 : value.size();
        forged += fmt::format("{}{}:{}{}:{}", type, keyLength, key, valueLength, value);
        if (!(shape & 0x40))
            forged += '\n';
    }
    if (!choices.empty() && choices.back() & 1)
        forged = original.substr(0, original.size() / 2) + forged;
    return choices.size() % 2 ? forged : forged + "end\n";
}

template <class Record>
std::unique_ptr<FileArchiveBase> Blank() {
    return std::make_unique<Record>();
}

using MakeBlank = std::unique_ptr<FileArchiveBase> (*)();

struct Kind {
    std::string_view name;  ///< The file's name, or the end of it for a city's or a truck's.
    MakeBlank make;
};

constexpr Kind kGlobalKinds[] = {
    {Define::FileNameArchiveAppInfo, Blank<ArchiveAppInfo>},
    {Define::FileNameArchiveID, Blank<ArchiveID>},
    {Define::FileNameArchiveOption, Blank<ArchiveOption>},
    {Define::FileNameArchiveItems, Blank<ArchiveItems>},
    {Define::FileNameArchiveGlobalItems, Blank<ArchiveGlobalItems>},
    {Define::FileNameArchiveDayAndNight, Blank<ArchiveGlobalDayAndNight>},
    {Define::FileNameArchiveFoodTruckMenuPrice, Blank<ArchiveFoodTruckMenuPrice>},
    {Define::FileNameArchiveWorkSpeed, Blank<ArchiveGlobalWorkSpeed>},
    {Define::FileNameArchiveStaff, Blank<ArchiveGlobalStaff>},
    {Define::FileNameArchiveLevelClearStatus, Blank<ArchiveLevelClearStatus>},
    {Define::FileNameArchiveLifeHeart, Blank<ArchiveLifeHeart>},
    {Define::FileNameArchiveCharacters, Blank<ArchiveCharacters>},
    {Define::FileNameArchiveBoosterStatus, Blank<ArchiveBoosterStatus>},
    {Define::FileNameArchiveStatus, Blank<ArchiveStatus>},
    {Define::FileNameArchivePlayerTask, Blank<ArchivePlayerTask>},
    {Define::FileNameArchiveRVStatus, Blank<ArchiveRVStatus>},
    {Define::FileNameArchiveUnlockStatus, Blank<ArchiveUnlockStatus>},
    {Define::FileNameArchiveDailyReport, Blank<ArchiveGlobalDailyReport>},
    {Define::FileNameArchiveAchievements, Blank<ArchiveAchievements>},
    {Define::FileNameArchiveTutorial, Blank<ArchiveTutorial>},
    {Define::FileNameArchiveLevelLog, Blank<ArchiveLevelLog>},
    {Define::FileNameArchiveNotification, Blank<ArchiveNotification>},
};

constexpr Kind kCityKinds[] = {
    {"_gd", Blank<ArchiveBranchGlobal>},
    {"_s_cbox", Blank<ArchiveBranchStockContainerBox>},
    {"_s_etc", Blank<ArchiveBranchStocksEtc>},
    {"_odr", Blank<ArchiveBranchOrder>},
    {"_trashtbl", Blank<ArchiveBranchTrashInTable>},
};

constexpr Kind kTruckKinds[] = {
    {"_global", Blank<ArchiveFoodTruckGlobal>},
    {"_machine", Blank<ArchiveFoodTruckStockMachine>},
    {"_etc", Blank<ArchiveFoodTruckStocksEtc>},
    {"_storage_in", Blank<ArchiveFoodTruckStorageIngrerdients>},
    {"_storagerack", Blank<ArchiveFoodTruckStorageRack>},
    {"_tipbox", Blank<ArchiveFoodTruckTipBox>},
    {"_customer_wm", Blank<ArchiveFoodTruckCustomerWaitingMenu>},
    {"_boxshelf", Blank<ArchiveFoodTruckBoxShelf>},
};

/// A blank record of the kind that a file holds, for the forger to fill; null for a file that no
/// record of the archive reads.
std::unique_ptr<FileArchiveBase> BlankRecordOf(std::string_view file) {
    for (const Kind& kind : kGlobalKinds)
        if (file == kind.name)
            return kind.make();
    const auto endingIn = [&](std::string_view prefix, std::span<const Kind> kinds) -> MakeBlank {
        if (!file.starts_with(prefix))
            return nullptr;
        for (const Kind& kind : kinds)
            if (file.ends_with(kind.name))
                return kind.make;
        return nullptr;
    };
    if (const MakeBlank make = endingIn(Define::FileNameArchiveTerritoryData, kCityKinds))
        return make();
    if (const MakeBlank make = endingIn(Define::FileNameArchiveFoodTruck, kTruckKinds))
        return make();
    return nullptr;
}

std::string Forged(const std::string& name, const std::string& original,
                   std::span<const uint8_t> choices) {
    if (name == "preferences")
        return ForgedPreferences(original, choices);
    std::unique_ptr<FileArchiveBase> record = BlankRecordOf(name);
    if (!record || original.size() < kRecordHeaderSize)
        return original;
    Forger forger(choices);
    ArchiveStream writer(forger);
    record->Save(writer);
    std::string forged = writer.Written();
    if (writer.HasFailed() || forged.size() < kRecordHeaderSize)
        return original;
    forged.replace(0, kRecordHeaderSize, original, 0, kRecordHeaderSize);
    return forged;
}

/// Clears what earlier inputs left, such as files that the game kept aside.
void WriteOnly(const FreshSave& fresh, const std::string& chosen, const std::string& contents) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(fresh.folder, ignored))
        if (!fresh.files.contains(entry.path().filename().string()))
            std::filesystem::remove_all(entry.path(), ignored);
    for (const auto& [name, bytes] : fresh.files)
        files::Write(fresh.folder / name, name == chosen ? contents : bytes);
}

const char* Setting(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeaderSize)
        return 0;
    const FreshSave& fresh = Fresh();
    const std::span<const uint8_t> input(data, size);
    auto chosen = fresh.files.begin();
    if (const char* pinned = Setting("CURBSIDE_FUZZ_RECORD"))
        chosen = fresh.files.find(pinned);
    else
        std::advance(chosen, input[0] % fresh.files.size());
    if (chosen == fresh.files.end())
        return 0;

    const bool forge = Setting("CURBSIDE_FUZZ_FORGE") || (input[1] & kForge);
    const auto& [name, original] = *chosen;
    std::string contents;
    if (forge) {
        // Some entries start with the time of day, which the engine's clock gives.
        HeadlessPlatform platform({.saveFolder = fresh.folder});
        Engine engine(platform);
        contents = Forged(name, original, input.subspan(1));
    } else {
        contents = Damaged(original, input);
    }
    WriteOnly(fresh, name, contents);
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
