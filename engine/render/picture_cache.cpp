/*
 * Digests whatever determines a picture into a 128-bit key, and keeps painted pictures on disk
 * under that key. PictureKey mixes its input in blocks of 16 bytes and holds the remainder until
 * more comes or a digest is asked for. ReadOrPaint looks for a file named by build and key, checks
 * it by building the same file again from its pixels, and otherwise paints and writes. The folder
 * and the two counters are shared by the whole process.
 */
#include "engine/render/picture_cache.h"

#include "engine/platform/build_id.h"
#include "engine/platform/files.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <optional>

namespace {

constexpr uint64_t kFirstPrime = 0x87c37b91114253d5;
constexpr uint64_t kSecondPrime = 0x4cf5ad432745937f;

// Copied rather than cast, because a block may start at any address in the caller's bytes.
uint64_t Load64(const uint8_t* bytes) {
    uint64_t value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Each step can be undone, as the multipliers are odd, so two different values never come out the
// same.
uint64_t Scrambled(uint64_t value) {
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccd;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53;
    return value ^ (value >> 33);
}

}  // namespace

// How the bytes are split between calls makes no difference. Ten bytes and then ten more fill one
// block with six of the second lot and leave four pending, just as twenty at once do.
PictureKey& PictureKey::AddBytes(const void* bytes, size_t count) {
    const auto* next = static_cast<const uint8_t*>(bytes);
    _length += count;
    if (_pendingCount > 0) {
        const size_t taken = std::min(count, _pending.size() - _pendingCount);
        std::memcpy(_pending.data() + _pendingCount, next, taken);
        _pendingCount += taken;
        next += taken;
        count -= taken;
        // All the input is used up here. Going on would reset the pending count to zero and lose
        // what waits.
        if (_pendingCount < _pending.size())
            return *this;
        _Mix(_pending.data());
        _pendingCount = 0;
    }
    for (; count >= _pending.size(); next += _pending.size(), count -= _pending.size())
        _Mix(next);
    // Fewer than 16 bytes are left, so they fit, and nothing else is pending by now.
    std::memcpy(_pending.data(), next, count);
    _pendingCount = count;
    return *this;
}

// The order matters: the low half is mixed with the high half as already changed.
void PictureKey::_Mix(const uint8_t* block) {
    _high ^= std::rotl(Load64(block) * kFirstPrime, 31) * kSecondPrime;
    _high = (std::rotl(_high, 27) + _low) * 5 + 0x52dce729;
    _low ^= std::rotl(Load64(block + 8) * kSecondPrime, 33) * kFirstPrime;
    _low = (std::rotl(_low, 31) + _high) * 5 + 0x38495ab5;
}

std::array<uint8_t, 16> PictureKey::Digest() const {
    // Finishing works on a copy, so that more can be added after a digest is taken.
    PictureKey last = *this;
    if (last._pendingCount > 0) {
        // Clears bytes left over from an earlier block, which would otherwise leak into the
        // digest.
        std::fill(last._pending.begin() + ptrdiff_t(last._pendingCount), last._pending.end(), 0);
        last._Mix(last._pending.data());
    }
    // The length tells apart inputs that padding makes equal, such as one zero byte and two.
    uint64_t high = last._high ^ _length;
    uint64_t low = last._low ^ _length;
    // Adding the halves to each other, before and after scrambling, makes each depend on both.
    high += low;
    low += high;
    high = Scrambled(high);
    low = Scrambled(low);
    high += low;
    low += high;
    std::array<uint8_t, 16> digest;
    std::memcpy(digest.data(), &high, 8);
    std::memcpy(digest.data() + 8, &low, 8);
    return digest;
}

std::string PictureKey::Hex() const {
    std::string hex;
    for (const uint8_t byte : Digest())
        hex += fmt::format("{:02x}", byte);
    return hex;
}

namespace picture_cache {
namespace {

/// A kept picture's file: this, the key's digest, the width and height as 32-bit numbers, the
/// pixels row by row, and last the digest of all that comes before it.
constexpr std::string_view kMagic = "CURBPIC1";
constexpr size_t kDigestSize = 16;
// 8 + 16 + 2 * 4 = 32, the offset at which the pixels start. It must agree with the order in which
// FileOf appends.
constexpr size_t kHeaderSize = kMagic.size() + kDigestSize + 2 * sizeof(int32_t);

std::filesystem::path folder;
std::atomic<int> readCount;
std::atomic<int> paintedCount;

std::string FileOf(const Bitmap& bitmap, const PictureKey& key) {
    const auto digest = key.Digest();
    const auto size = std::array<int32_t, 2>{bitmap.size.x, bitmap.size.y};
    std::string file(kMagic);
    file.append(reinterpret_cast<const char*>(digest.data()), digest.size());
    file.append(reinterpret_cast<const char*>(size.data()), sizeof size);
    file.append(reinterpret_cast<const char*>(bitmap.pixels.data()),
                bitmap.pixels.size() * sizeof(Color32));
    // Taken before it is appended itself, so it covers the header and the pixels.
    const auto check = PictureKey().AddBytes(file.data(), file.size()).Digest();
    file.append(reinterpret_cast<const char*>(check.data()), check.size());
    return file;
}

/// Nothing unless the file holds a whole picture of `size` under `key`.
std::optional<Bitmap> PictureIn(const std::string& file, const PictureKey& key, IVec2 size) {
    // Widened before multiplying, so that the product is not worked out in int.
    const size_t pixels = size_t(size.x) * size_t(size.y);
    // Must come before the copy below, which relies on the file being long enough.
    if (file.size() != kHeaderSize + pixels * sizeof(Color32) + kDigestSize)
        return std::nullopt;
    Bitmap bitmap;
    bitmap.size = size;
    bitmap.pixels.resize(pixels);
    std::memcpy(bitmap.pixels.data(), file.data() + kHeaderSize, pixels * sizeof(Color32));
    // The same picture makes the same file, whose digest then stands at its end too.
    if (FileOf(bitmap, key) != file)
        return std::nullopt;
    return bitmap;
}

/// Removes what other builds kept, and what they left half written.
void RemoveOtherBuilds(const std::filesystem::path& pictures, std::string_view build) {
    // With an error code, a folder that cannot be listed ends the loop instead of throwing.
    std::error_code error;
    std::filesystem::directory_iterator entry(pictures, error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error))
        if (!entry->path().filename().native().starts_with(build))
            files::Remove(entry->path());
}

}  // namespace

void KeepIn(std::filesystem::path where) { folder = std::move(where); }

const std::filesystem::path& Folder() { return folder; }

Bitmap ReadOrPaint(const PictureKey& key, IVec2 size, const std::function<Bitmap()>& paint) {
    const std::string& build = ProgramBuildId();
    // Without a build id, pictures of different builds could not be told apart, so nothing is read
    // or kept.
    if (folder.empty() || build.empty()) {
        ++paintedCount;
        return paint();
    }
    const std::filesystem::path pictures = folder / "pictures";
    const std::filesystem::path file = pictures / fmt::format("{}-{}", build, key.Hex());
    // A file that fails the check is treated like a missing one: painting follows, and the result
    // is written under the same name.
    if (const std::optional<std::string> kept = files::Read(file))
        if (std::optional<Bitmap> bitmap = PictureIn(*kept, key, size)) {
            ++readCount;
            // Moved, since returning what the optional holds would copy all the pixels.
            return std::move(*bitmap);
        }
    ++paintedCount;
    Bitmap bitmap = paint();
    std::error_code error;
    std::filesystem::create_directories(pictures, error);
    // A picture of another size than asked for is not kept, as PictureIn would turn it down at
    // every launch. Old builds' files go only once this one is written.
    if (bitmap.size == size && !error && files::Write(file, FileOf(bitmap, key)))
        RemoveOtherBuilds(pictures, build);
    return bitmap;
}

Counts CountsSoFar() { return {.read = readCount, .painted = paintedCount}; }

}  // namespace picture_cache
