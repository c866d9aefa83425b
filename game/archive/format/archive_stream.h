#pragma once

#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/core/ordered.h"

struct KQTransformValue;

/// Reads or writes the little-endian bytes of a save file. A type lists its fields once, for both
/// directions:
///
///     void Tip::Transfer(ArchiveStream& io) { io(Level, Amount, _reserved); }
///
/// Numbers take their own size, a bool one byte, an enumeration four. A text is its length as
/// LEB128 and then UTF-8; a date is DateTime::ToBinary; a transform is nine floats, its rotation
/// in Euler degrees. A list, map or set is an int32 count and the entries; an array has no count.
///
/// Once a read has failed, the field that it was for and all later ones keep their values.
/// Containers keep the entries that were read whole.
class ArchiveStream {
public:
    /// A writer.
    ArchiveStream() = default;
    /// A reader of `bytes`, which must outlive it.
    explicit ArchiveStream(std::string_view bytes) : _reading(true), _unread(bytes) {}

    bool IsReading() const { return _reading; }
    bool HasFailed() const { return _failed; }
    const std::string& Written() const { return _written; }

    template <class... Fields>
    void operator()(Fields&... fields) {
        (_Transfer(fields), ...);
    }

private:
    /// Real files nest a few levels; a forged one must not overflow the stack.
    static constexpr int kMaxDepth = 32;

    void _TransferBytes(void* bytes, size_t count);
    /// The number of entries to read; 0 after a failure and for a negative count.
    int _ReadCount();

    void _Transfer(bool& value);
    void _Transfer(std::string& text);
    void _Transfer(DateTime& date);
    void _Transfer(Vec3& vector) { (*this)(vector.x, vector.y, vector.z); }
    void _Transfer(KQTransformValue& transform);

    template <class Number>
        requires std::is_arithmetic_v<Number> || std::is_enum_v<Number>
    void _Transfer(Number& number) {
        _TransferBytes(&number, sizeof number);
    }

    template <class Element>
        requires requires(Element& element, ArchiveStream& io) { element.Transfer(io); }
    void _Transfer(Element& element) {
        _failed |= ++_depth > kMaxDepth;
        if (!_failed)
            element.Transfer(*this);
        --_depth;
    }

    template <class First, class Second>
    void _Transfer(std::pair<First, Second>& pair) {
        (*this)(pair.first, pair.second);
    }

    template <class Item, size_t Size>
    void _Transfer(std::array<Item, Size>& items) {
        for (Item& item : items)
            _Transfer(item);
    }

    template <class Item>
    void _Transfer(std::vector<Item>& list) {
        _TransferEntries<Item>(list, int(list.size()),
                               [&](Item& item) { list.push_back(std::move(item)); });
    }

    template <class Key>
    void _Transfer(OrderedSet<Key>& set) {
        _TransferEntries<Key>(set, set.Count(), [&](Key& key) { set.Add(key); });
    }

    template <class Key, class Mapped>
    void _Transfer(OrderedMap<Key, Mapped>& map) {
        _TransferEntries<std::pair<Key, Mapped>>(
            map, map.Count(), [&](auto& entry) { map[entry.first] = std::move(entry.second); });
    }

    template <class Entry, class Container, class Add>
    void _TransferEntries(Container& container, int32_t count, Add add) {
        if (!_reading) {
            _Transfer(count);
            for (Entry& entry : container)
                _Transfer(entry);
            return;
        }
        for (int left = _ReadCount(); left > 0; --left) {
            Entry entry{};
            _Transfer(entry);
            if (_failed)
                return;
            add(entry);
        }
    }

    bool _reading = false;
    bool _failed = false;
    int _depth = 0;
    std::string_view _unread;
    std::string _written;
};
