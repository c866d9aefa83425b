#pragma once

#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/core/ordered.h"

#include <span>

struct KQTransformValue;

/// Reads or writes the little-endian bytes of a save file. A type lists its fields once, for both
/// directions:
///
///     void Tip::Transfer(ArchiveStream& io) { io(Level, Amount, _reserved); }
///
/// Numbers take their own size, a bool one byte, an enumeration four. A text is its length as
/// LEB128 and then UTF-8, of which a reader keeps the first kLongestText bytes (the game writes
/// versions and short keys), and of those only what is valid UTF-8; a date is DateTime::ToBinary; a
/// transform is nine floats, its rotation in Euler degrees. A list, map or set is an int32 count
/// and the entries; an array has no count.
///
/// Once a read has failed, the field that it was for and all later ones keep their values.
/// Containers keep the entries that were read whole.
///
/// A container that the game fills only so far is transferred as `AtMost(most, container)`: a
/// reader keeps its first `most` entries and reads past the rest, which it counts as dropped. The
/// bytes are the same as the container's own. `AtMost(most, mostInEach, map)` also bounds each of
/// a map's values that is a container. InRange does the same for a number.
class ArchiveStream;

/// Chooses what a forging writer writes in place of a record's own values, so that tools can try
/// the readers on files that are well formed but hold what no play makes.
class ArchiveForger {
public:
    virtual ~ArchiveForger() = default;
    /// Overwrites, or keeps, the bytes of one number; `isFloat` for a float or a double.
    virtual void Number(std::span<std::byte> bytes, bool isFloat) = 0;
    /// The number of entries of a list, map or set, each of them forged in turn from its defaults.
    virtual int32_t Count() = 0;
    /// Called before each entry of a container is forged, as for a forger that repeats one.
    virtual void EntryBegins() {}
};

template <class Container>
struct AtMostEntries {
    int most;
    Container& container;
    int mostInEach = INT32_MAX;  ///< Entries of each value, for a map of containers.
};

template <class Container>
AtMostEntries<Container> AtMost(int most, Container& container) {
    return {most, container};
}

template <class Container>
AtMostEntries<Container> AtMost(int most, int mostInEach, Container& container) {
    return {most, container, mostInEach};
}

class ArchiveStream {
public:
    /// Bytes of a text that a reader keeps; what a file holds beyond is read past and counted as
    /// bounded.
    static constexpr size_t kLongestText = 256;

    /// A writer.
    ArchiveStream() = default;
    /// A reader of `bytes`, which must outlive it.
    explicit ArchiveStream(std::string_view bytes) : _reading(true), _unread(bytes) {}
    /// A writer of what `forger` chooses. Texts and dates keep the record's own values.
    explicit ArchiveStream(ArchiveForger& forger) : _forger(&forger) {}

    bool IsReading() const { return _reading; }
    bool HasFailed() const { return _failed; }
    const std::string& Written() const { return _written; }

    /// The entries that a reader left out of full containers, and the numbers that it brought
    /// into their range: what a file held beyond what the game can make.
    int64_t Bounded() const { return _bounded; }

    template <class... Fields>
    void operator()(Fields&&... fields) {
        (_Transfer(fields), ...);
    }

    /// For a number that the game keeps in a range: a reader brings it in. NaN becomes `low`.
    template <class Number>
        requires std::is_arithmetic_v<Number>
    void InRange(Number& number, Number low, Number high) {
        _Transfer(number);
        Bound(number, low, high);
    }

    /// Brings a number that was read into its range; nothing for a writer.
    template <class Number>
    void Bound(Number& number, Number low, Number high) {
        if (!_reading || (number >= low && number <= high))
            return;
        number = number > high ? high : low;
        ++_bounded;
    }

    /// Brings every count of a map that was read into [0, most].
    template <class Key>
    void BoundCounts(OrderedMap<Key, int>& counts, int most) {
        for (auto& [key, count] : counts)
            Bound(count, 0, most);
    }

    /// Leaves out, of a container that was read, the entries past `room`, and takes those that it
    /// keeps from `room`, so that one allowance can span several containers.
    template <class Item>
    void KeepWithin(std::vector<Item>& list, int& room) {
        _KeepWithin(list, room, [&](size_t kept) { list.resize(kept); });
    }
    template <class Key, class Mapped>
    void KeepWithin(OrderedMap<Key, Mapped>& map, int& room) {
        _KeepWithin(map, room, [&](size_t kept) {
            const std::vector<Key> keys = map.Keys();
            for (size_t i = kept; i < keys.size(); ++i)
                map.Remove(keys[i]);
        });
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
        if (!_forger) {
            _TransferBytes(&number, sizeof number);
            return;
        }
        Number forged = number;
        _forger->Number(std::as_writable_bytes(std::span(&forged, 1)),
                        std::is_floating_point_v<Number>);
        _TransferBytes(&forged, sizeof forged);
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

    template <class Container>
    void _Transfer(AtMostEntries<Container>& bounded) {
        _Transfer(bounded.container, bounded.most);
    }

    template <class Key, class Mapped>
    void _Transfer(AtMostEntries<OrderedMap<Key, Mapped>>& bounded) {
        OrderedMap<Key, Mapped>& map = bounded.container;
        _TransferEntries<std::pair<Key, Mapped>>(
            map, map.Count(), bounded.most,
            [&](auto& entry) { map[entry.first] = std::move(entry.second); },
            [&](auto& entry) {
                _Transfer(entry.first);
                if constexpr (requires { _Transfer(entry.second, bounded.mostInEach); })
                    _Transfer(entry.second, bounded.mostInEach);
                else
                    _Transfer(entry.second);
            });
    }

    template <class Item>
    void _Transfer(std::vector<Item>& list, int most = INT32_MAX) {
        _TransferEntries<Item>(list, int(list.size()), most,
                               [&](Item& item) { list.push_back(std::move(item)); });
    }

    template <class Key>
    void _Transfer(OrderedSet<Key>& set, int most = INT32_MAX) {
        _TransferEntries<Key>(set, set.Count(), most, [&](Key& key) { set.Add(key); });
    }

    template <class Key, class Mapped>
    void _Transfer(OrderedMap<Key, Mapped>& map, int most = INT32_MAX) {
        _TransferEntries<std::pair<Key, Mapped>>(map, map.Count(), most, [&](auto& entry) {
            map[entry.first] = std::move(entry.second);
        });
    }

    /// A reader adds at most `most` of the entries that it reads, repeated keys included, so that
    /// a file of one key over and over costs no more than one of as many keys; `each` transfers
    /// one entry.
    template <class Entry, class Container, class Add>
    void _TransferEntries(Container& container, int32_t count, int most, Add add) {
        _TransferEntries<Entry>(container, count, most, add,
                                [&](auto& entry) { _Transfer(entry); });
    }

    template <class Entry, class Container, class Add, class Each>
    void _TransferEntries(Container& container, int32_t count, int most, Add add, Each each) {
        if (_forger) {
            _ForgeEntries<Entry>();
            return;
        }
        if (!_reading) {
            _Transfer(count);
            for (Entry& entry : container)
                each(entry);
            return;
        }
        int added = 0;
        for (int left = _ReadCount(); left > 0; --left) {
            Entry entry{};
            each(entry);
            if (_failed)
                return;
            if (added < most) {
                add(entry);
                ++added;
            } else {
                ++_bounded;
            }
        }
    }

    template <class Entry>
    void _ForgeEntries() {
        int32_t count = _forger->Count();
        _TransferBytes(&count, sizeof count);
        for (int32_t i = 0; i < count && !_failed; ++i) {
            _forger->EntryBegins();
            Entry entry{};
            _Transfer(entry);
        }
    }

    /// Lets texts and dates be written as they are, so that a forged file still reads.
    class Unforged {
    public:
        explicit Unforged(ArchiveStream& stream)
            : _stream(stream), _forger(std::exchange(stream._forger, nullptr)) {}
        ~Unforged() { _stream._forger = _forger; }
        Unforged(const Unforged&) = delete;
        Unforged& operator=(const Unforged&) = delete;

    private:
        ArchiveStream& _stream;
        ArchiveForger* _forger;
    };

    template <class Container, class Cut>
    void _KeepWithin(const Container& container, int& room, Cut cut) {
        const size_t count = size_t(std::ranges::distance(container));
        const size_t kept = std::min(count, size_t(std::max(room, 0)));
        room -= int(kept);
        if (!_reading || kept == count)
            return;
        cut(kept);
        _bounded += int64_t(count - kept);
    }

    bool _reading = false;
    bool _failed = false;
    int _depth = 0;
    int64_t _bounded = 0;
    ArchiveForger* _forger = nullptr;
    std::string_view _unread;
    std::string _written;
};
