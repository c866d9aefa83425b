#pragma once

#include "engine/render/bitmap.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <type_traits>

/// A 128-bit digest of everything that makes a picture: what it shows, in what colours, and how.
class PictureKey {
public:
    /// Takes in the bytes of a value that has no padding, such as a number, a Vec3 or a Mat4.
    template <class T>
        requires std::is_standard_layout_v<T>
    PictureKey& Add(const T& value) {
        return AddBytes(&value, sizeof value);
    }
    template <class T>
        requires std::is_standard_layout_v<T>
    PictureKey& AddAll(std::span<const T> values) {
        Add(values.size());
        return AddBytes(values.data(), values.size_bytes());
    }
    PictureKey& AddBytes(const void* bytes, size_t count);

    /// Of what has been taken in so far.
    std::array<uint8_t, 16> Digest() const;
    /// The digest as 32 hexadecimal digits.
    std::string Hex() const;

private:
    void _Mix(const uint8_t* block);

    uint64_t _high = 0x243f6a8885a308d3;
    uint64_t _low = 0x13198a2e03707344;
    uint64_t _length = 0;
    std::array<uint8_t, 16> _pending{};
    size_t _pendingCount = 0;
};

/// Pictures that take long to paint, kept from one launch to the next in files named by the
/// picture's key and by the build id of the program that painted them, so that a rebuilt painter
/// never reads an old picture. A file is read back only when it is whole and of the right size;
/// anything else, a failure to read or to write among it, only means painting.
namespace picture_cache {

/// Keeps pictures in `folder`, made when first needed, from now on; an empty one, as it is until
/// this is called, keeps none, so that tests and tools never depend on what an earlier run left.
void KeepIn(std::filesystem::path folder);
const std::filesystem::path& Folder();

/// The pixels kept under `key` when they are whole and of `size`, else those that `paint` gives,
/// which are then kept, and the pictures of other builds removed.
Bitmap ReadOrPaint(const PictureKey& key, IVec2 size, const std::function<Bitmap()>& paint);

struct Counts {
    int read = 0;
    int painted = 0;  ///< With no folder to keep them in too.
};
/// Since the process began.
Counts CountsSoFar();

}  // namespace picture_cache
