#include "game/archive/format/archive_stream.h"

#include "game/core/transform_value.h"

#include <bit>

static_assert(std::endian::native == std::endian::little,
              "numbers are copied as they lie in memory");

namespace {

constexpr int kLengthBitsPerByte = 7;
constexpr int kMaxLengthBytes = 5;
constexpr uint8_t kMoreLengthBytes = 0x80;
constexpr int64_t kTickBits = (int64_t(1) << 62) - 1;

/// An angle just short of a full turn is stored as a small negative one.
Vec3 StoredAngles(Quat rotation) {
    constexpr float kLargestAngle = 359.99426f;
    Vec3 angles = EulerAngles(rotation);
    for (int axis = 0; axis < 3; ++axis)
        if (angles[axis] > kLargestAngle)
            angles[axis] -= 360;
    return angles + 0.0f;  // Turns -0 into 0, so that an unturned object keeps its bytes.
}

}  // namespace

void ArchiveStream::_TransferBytes(void* bytes, size_t count) {
    if (!_reading) {
        _written.append(static_cast<const char*>(bytes), count);
        return;
    }
    _failed |= count > _unread.size();
    if (_failed)
        return;
    _unread.copy(static_cast<char*>(bytes), count);
    _unread.remove_prefix(count);
}

int ArchiveStream::_ReadCount() {
    int32_t count = 0;
    _Transfer(count);
    _failed |= std::cmp_greater(count, _unread.size());
    return _failed ? 0 : std::max(count, 0);
}

void ArchiveStream::_Transfer(bool& value) {
    uint8_t byte = value;
    _Transfer(byte);
    value = byte != 0;
}

void ArchiveStream::_Transfer(std::string& text) {
    const Unforged unforged(*this);
    uint64_t length = 0;
    uint8_t byte = kMoreLengthBytes;
    for (int i = 0; i < kMaxLengthBytes && (byte & kMoreLengthBytes); ++i) {
        const size_t rest = text.size() >> (i * kLengthBitsPerByte);
        byte = uint8_t(rest < kMoreLengthBytes ? rest : rest | kMoreLengthBytes);
        _Transfer(byte);
        length |= uint64_t(byte & ~kMoreLengthBytes) << (i * kLengthBitsPerByte);
    }
    _failed |= _reading && ((byte & kMoreLengthBytes) || length > _unread.size());
    if (_failed)
        return;
    if (!_reading) {
        _TransferBytes(text.data(), length);
        return;
    }
    const size_t kept = std::min<size_t>(length, kLongestText);
    text.assign(_unread.substr(0, kept));
    _unread.remove_prefix(length);
    _bounded += kept < length;
}

void ArchiveStream::_Transfer(DateTime& date) {
    const Unforged unforged(*this);
    int64_t binary = date.ToBinary();
    _Transfer(binary);
    _failed |= (binary & kTickBits) > DateTime::kMaxTicks;
    if (_reading && !_failed)
        date = DateTime::FromBinary(binary);
}

void ArchiveStream::_Transfer(KQTransformValue& transform) {
    Vec3 angles = StoredAngles(transform.OriginalRotation);
    (*this)(transform.OriginalPosition, angles, transform.OriginalScale);
    if (_reading && !_failed)
        transform.OriginalRotation = Euler(angles);
}
