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

/// The length of the whole, shortest UTF-8 sequence of one code point at the start of `text`, or 0.
size_t ValidSequenceAt(std::string_view text) {
    const auto byte = [&](size_t i) { return uint8_t(text[i]); };
    const auto follows = [&](size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
    const uint8_t lead = byte(0);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return follows(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!follows(1) || !follows(2))
            return 0;
        const uint8_t second = byte(1);
        const bool overlong = lead == 0xE0 && second < 0xA0;
        const bool surrogate = lead == 0xED && second >= 0xA0;
        return overlong || surrogate ? 0 : 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!follows(1) || !follows(2) || !follows(3))
            return 0;
        const uint8_t second = byte(1);
        const bool outOfRange = (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90);
        return outOfRange ? 0 : 4;
    }
    return 0;
}

/// Leaves out the bytes that are not part of a valid UTF-8 sequence; true when there were any.
bool KeepValidUtf8(std::string& text) {
    std::string valid;
    bool dropped = false;
    for (std::string_view rest = text; !rest.empty();) {
        const size_t length = ValidSequenceAt(rest);
        dropped |= length == 0;
        valid.append(rest.substr(0, length));
        rest.remove_prefix(std::max<size_t>(length, 1));
    }
    if (dropped)
        text = std::move(valid);
    return dropped;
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
    // A text cut off, or forged, may end within a character or hold bytes that are none: the
    // game draws and writes back only whole ones.
    _bounded += int(kept < length) + int(KeepValidUtf8(text));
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
