#pragma once

#include "engine/core/object.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace detail {

template <class Key>
bool IsSameKey(const Key& a, const Key& b) {
    if constexpr (requires { a.Identity(); })
        return a.Identity().IsSameObject(b.Identity());
    else
        return a == b;
}

/// Entries in the order of insertion, where the slot that was freed last is filled first.
/// Look-up is linear: the game's maps hold dozens of entries, not thousands.
template <class Entry>
class OrderedSlots {
    template <class Slots, class Item>
    class Iterator {
    public:
        using value_type = std::remove_const_t<Item>;
        using difference_type = std::ptrdiff_t;
        using reference = Item&;
        using pointer = Item*;
        using iterator_category = std::forward_iterator_tag;

        Iterator() = default;
        Iterator(Slots* slots, size_t index) : _slots(slots), _index(index) { _SkipFreeSlots(); }

        Item& operator*() const { return *(*_slots)[_index]; }
        Item* operator->() const { return &**this; }
        Iterator& operator++() {
            ++_index;
            _SkipFreeSlots();
            return *this;
        }
        Iterator operator++(int) { return std::exchange(*this, std::next(*this)); }
        bool operator==(const Iterator& other) const { return _index == other._index; }

    private:
        void _SkipFreeSlots() {
            while (_index < _slots->size() && !(*_slots)[_index])
                ++_index;
            if (_index >= _slots->size())
                _index = kEnd;
        }

        Slots* _slots = nullptr;
        size_t _index = kEnd;
    };
    using Slots = std::vector<std::optional<Entry>>;

public:
    auto begin() { return Iterator<Slots, Entry>(&_slots, 0); }
    auto end() { return Iterator<Slots, Entry>(); }
    auto begin() const { return Iterator<const Slots, const Entry>(&_slots, 0); }
    auto end() const { return Iterator<const Slots, const Entry>(); }

    int Count() const { return int(_slots.size() - _free.size()); }
    bool IsEmpty() const { return Count() == 0; }
    void Clear() {
        _slots.clear();
        _free.clear();
    }

protected:
    static constexpr size_t kEnd = SIZE_MAX;

    template <class Predicate>
    size_t _IndexWhere(Predicate matches) const {
        for (size_t i = 0; i < _slots.size(); ++i)
            if (_slots[i] && matches(*_slots[i]))
                return i;
        return kEnd;
    }
    Entry& _Insert(Entry entry) {
        if (_free.empty())
            return *_slots.emplace_back(std::move(entry));
        const size_t index = _free.back();
        _free.pop_back();
        return _slots[index].emplace(std::move(entry));
    }
    bool _Erase(size_t index) {
        if (index == kEnd)
            return false;
        _slots[index].reset();
        _free.push_back(index);
        return true;
    }

    Slots _slots;
    std::vector<size_t> _free;
};

}  // namespace detail

/// A map that is walked in the order of insertion; a freed slot is reused first. Entries may be
/// removed during a walk. Adding one moves the others, so pointers to values do not survive it.
/// Handles as keys are told apart by their object, even after it is gone.
template <class Key, class Mapped>
class OrderedMap : public detail::OrderedSlots<std::pair<Key, Mapped>> {
public:
    /// Null when the key is absent.
    Mapped* Find(const Key& key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }
    const Mapped* Find(const Key& key) const {
        const size_t index = _IndexOf(key);
        return index == this->kEnd ? nullptr : &this->_slots[index]->second;
    }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }
    Mapped ValueOr(const Key& key, Mapped fallback = {}) const {
        const Mapped* found = Find(key);
        return found ? *found : std::move(fallback);
    }

    /// Adds a default value when the key is absent.
    Mapped& operator[](const Key& key) {
        Mapped* found = Find(key);
        return found ? *found : this->_Insert({key, Mapped{}}).second;
    }
    /// False, with nothing changed, when the key is there already.
    bool Add(const Key& key, Mapped value) {
        if (Contains(key))
            return false;
        this->_Insert({key, std::move(value)});
        return true;
    }
    bool Remove(const Key& key) { return this->_Erase(_IndexOf(key)); }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& entry : *this)
            keys.push_back(entry.first);
        return keys;
    }
    std::vector<Mapped> Values() const {
        std::vector<Mapped> values;
        for (const auto& entry : *this)
            values.push_back(entry.second);
        return values;
    }

private:
    size_t _IndexOf(const Key& key) const {
        return this->_IndexWhere(
            [&](const auto& entry) { return detail::IsSameKey(entry.first, key); });
    }
};

/// A set with the order and the guarantees of OrderedMap.
template <class Key>
class OrderedSet : public detail::OrderedSlots<Key> {
public:
    bool Contains(const Key& key) const { return _IndexOf(key) != this->kEnd; }
    /// False when the key is there already.
    bool Add(const Key& key) {
        if (Contains(key))
            return false;
        this->_Insert(key);
        return true;
    }
    bool Remove(const Key& key) { return this->_Erase(_IndexOf(key)); }
    std::vector<Key> ToVector() const { return {this->begin(), this->end()}; }

private:
    size_t _IndexOf(const Key& key) const {
        return this->_IndexWhere([&](const Key& entry) { return detail::IsSameKey(entry, key); });
    }
};
