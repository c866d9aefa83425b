#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace detail {
/// One entry of the table that all handles look into. Slot 0 is the null handle's.
struct ObjectSlot {
    uint32_t generation;
    uint32_t use;
};
extern ObjectSlot* objectSlots;

[[noreturn]] void PanicOnNullHandle(const std::type_info& pointerType);
}  // namespace detail

/// Base of everything that can be held by Ref or Lease, or own a Callback. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// How many objects exist in the process; for finding leaks.
    static int LiveCount();

private:
    friend class Node;
    friend class Owner;

    void _EndLeases() { ++detail::objectSlots[_slot].use; }

    uint32_t _slot;
};

template <class T>
class Handle;

/// Watches whether an object is still there, whatever its type. Made from a pointer or a Ref it
/// lasts as long as the object; made from a Lease, only for the object's present use.
class Owner {
public:
    /// An owner that is gone already.
    Owner() = default;
    Owner(const Object* object) : Owner(object, false) {}
    Owner(const Object& object) : Owner(&object) {}
    template <class T>
    Owner(const Handle<T>& handle) : Owner(handle._owner) {}

    /// An owner that never ends: for functions that capture nothing mortal, and for tests.
    static Owner Forever();

    bool IsAlive() const {
        const detail::ObjectSlot& slot = detail::objectSlots[_slot];
        return slot.generation == _generation && (_use == kAnyUse || slot.use == _use);
    }
    bool IsSameObject(const Owner& other) const {
        return _slot == other._slot && _generation == other._generation;
    }
    /// Distinct among living objects. Fit for a hash, never for an order.
    uint32_t Id() const { return _slot; }

private:
    template <class T>
    friend class Handle;

    static constexpr uint32_t kAnyUse = UINT32_MAX;

    Owner(const Object* object, bool leased) {
        if (!object)
            return;
        _slot = object->_slot;
        _generation = detail::objectSlots[_slot].generation;
        _use = leased ? detail::objectSlots[_slot].use : kAnyUse;
    }

    uint32_t _slot = 0;
    uint32_t _generation = 0;
    uint32_t _use = kAnyUse;
};

/// What Ref and Lease share. It converts to a `T*`, which is null when the object is gone, so it
/// is tested, compared and passed like a pointer. `T` may be an interface that the object has.
template <class T>
class Handle {
public:
    T* Get() const { return _owner.IsAlive() ? _object : nullptr; }
    operator T*() const { return Get(); }
    /// Both stop the program with a message when the handle is null.
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_owner.IsAlive()) [[unlikely]]
            detail::PanicOnNullHandle(typeid(T*));
        return *_object;
    }

    /// Stays the same after the object is gone, so that a stale key can still be erased.
    const Owner& Identity() const { return _owner; }

protected:
    Handle() = default;
    Handle(T* object, bool leased) : _object(object), _owner(AsObject(object), leased) {}

private:
    friend class Owner;

    static const Object* AsObject(T* object) {
        if constexpr (std::is_base_of_v<Object, T>)
            return object;
        else
            return dynamic_cast<const Object*>(object);
    }

    T* _object = nullptr;
    Owner _owner;
};

/// A handle that reads as null once its object is destroyed.
template <class T>
class Ref : public Handle<T> {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Handle<T>(object, false) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Handle<U>& other) : Ref(other.Get()) {}
};

/// A handle that also reads as null once its node has gone back to the pool.
template <class T>
class Lease : public Handle<T> {
public:
    Lease() = default;
    Lease(std::nullptr_t) {}
    Lease(T* object) : Handle<T>(object, true) {}
    Lease(T& object) : Lease(&object) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Lease(const Handle<U>& other) : Lease(other.Get()) {}
};

/// The object as a `T`; null when it is null or something else. Takes pointers and handles.
template <class T, class U>
T* As(U* object) {
    return dynamic_cast<T*>(object);
}
template <class T, class U>
T* As(const Handle<U>& handle) {
    return dynamic_cast<T*>(handle.Get());
}
