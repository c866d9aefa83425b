/*
 * Packs several record files into one block of bytes and unpacks it again. Encode appends the
 * fields in a fixed order and closes with the checksum; Decode checks that sum first, then walks
 * the same order with a Reader and gives up at the first field that does not fit. The two must
 * change together.
 */
#include "game/archive/format/journal.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little,
              "numbers are copied as they lie in memory");

namespace journal {
namespace {

constexpr uint32_t kSignature = 0x4C4E524A;
constexpr std::string_view kRecordPrefix = "abadata_";
/// Longer than any record's name.
constexpr size_t kLongestName = 64;
constexpr uint64_t kFnvBasis = 0xcbf29ce484222325;
constexpr uint64_t kFnvPrime = 0x100000001b3;

uint64_t Checksum(std::string_view bytes) {
    uint64_t hash = kFnvBasis;
    // The cast matters where char is signed: the byte 0x80 would otherwise widen to
    // 0xFFFFFFFFFFFFFF80 and change the upper bits of the hash.
    for (const char byte : bytes)
        hash = (hash ^ uint8_t(byte)) * kFnvPrime;
    return hash;
}

template <class Number>
void Append(std::string& bytes, Number number) {
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

void AppendText(std::string& bytes, std::string_view text) {
    Append(bytes, uint32_t(text.size()));
    bytes += text;
}

/// Takes from the front of what is left; false once it runs short.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _left(bytes) {}

    template <class Number>
    bool Take(Number& number) {
        if (_left.size() < sizeof number)
            return false;
        std::memcpy(&number, _left.data(), sizeof number);
        _left.remove_prefix(sizeof number);
        return true;
    }

    bool TakeText(std::string& text) {
        uint32_t length = 0;
        if (!Take(length) || length > _left.size())
            return false;
        text.assign(_left.substr(0, length));
        _left.remove_prefix(length);
        return true;
    }

    bool IsEmpty() const { return _left.empty(); }

private:
    std::string_view _left;
};

}  // namespace

std::string Encode(std::span<const Entry> entries) {
    std::string bytes;
    Append(bytes, kSignature);
    Append(bytes, uint32_t(entries.size()));
    for (const Entry& entry : entries) {
        AppendText(bytes, entry.name);
        AppendText(bytes, entry.bytes);
    }
    // The argument is computed before Append lengthens the string, so the checksum does not cover
    // itself. One entry `abadata_a` with two bytes of contents gives 4 + 4 + 13 + 6 + 8 = 35
    // bytes.
    Append(bytes, Checksum(bytes));
    return bytes;
}

std::optional<std::vector<Entry>> Decode(std::string_view bytes) {
    uint64_t checksum = 0;
    // Keeps the subtraction below from wrapping round when there are fewer than 8 bytes.
    if (bytes.size() < sizeof checksum)
        return std::nullopt;
    const std::string_view body = bytes.substr(0, bytes.size() - sizeof checksum);
    std::memcpy(&checksum, bytes.data() + body.size(), sizeof checksum);
    Reader reader(body);
    uint32_t signature = 0;
    uint32_t count = 0;
    if (Checksum(body) != checksum || !reader.Take(signature) || signature != kSignature ||
        !reader.Take(count))
        return std::nullopt;
    std::vector<Entry> entries;
    // Nothing is reserved by `count`: a number larger than the entries present ends in a failed
    // Take and not in a huge allocation.
    for (uint32_t i = 0; i < count; ++i) {
        Entry entry;
        if (!reader.TakeText(entry.name) || !IsRecordFileName(entry.name) ||
            !reader.TakeText(entry.bytes))
            return std::nullopt;
        entries.push_back(std::move(entry));
    }
    if (!reader.IsEmpty())
        return std::nullopt;
    return entries;
}

bool IsRecordFileName(std::string_view name) {
    const auto isPlain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    };
    // The journal's own name passes both the prefix and the letter test, so it is excluded by
    // name. A dot or a slash fails isPlain, which keeps a name from leading to another folder.
    return name.starts_with(kRecordPrefix) && name.size() <= kLongestName && name != kFileName &&
           std::ranges::all_of(name, isPlain);
}

}  // namespace journal
