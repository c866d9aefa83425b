#pragma once

#include <memory>
#include <vector>

/// Holds one object of each type that is asked for, made on first need and destroyed in reverse
/// order. The engine owns one; what would be a static variable lives here and ends with it.
class Services {
public:
    /// Becomes the current one; two cannot exist at once.
    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    static bool HasCurrent() { return _current != nullptr; }

    template <class T>
    static T& Get() {
        if (T* found = Find<T>()) [[likely]]
            return *found;
        return *static_cast<T*>(_Adopt(_IndexOf<T>(), std::make_shared<T>()));
    }

    /// Null when it has not been made, or has been destroyed.
    template <class T>
    static T* Find() {
        const size_t index = _IndexOf<T>();
        if (!_current || index >= _current->_byType.size())
            return nullptr;
        return static_cast<T*>(_current->_byType[index]);
    }

private:
    template <class T>
    static size_t _IndexOf() {
        static const size_t index = _typeCount++;
        return index;
    }
    static void* _Adopt(size_t index, std::shared_ptr<void> service);

    static inline Services* _current = nullptr;
    static inline size_t _typeCount = 0;

    std::vector<void*> _byType;
    std::vector<std::pair<size_t, std::shared_ptr<void>>> _inOrderOfMaking;
};

/// The current engine's one `T`, default-constructed on first need.
template <class T>
T& PerEngine() {
    return Services::Get<T>();
}
