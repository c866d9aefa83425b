#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

#include <optional>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

/// A value of any of the types that dialogs, pages and tasks hand each other; none by default.
/// It is read back only as the type that was put in: an enumerator is not an int.
class Value {
public:
    Value() = default;
    Value(bool value) : _value(value) {}
    Value(int32_t value) : _value(value) {}
    Value(uint64_t id) : _value(id) {}
    Value(std::vector<uint64_t> ids) : _value(std::move(ids)) {}
    Value(float value) : _value(value) {}
    Value(Vec3 value) : _value(value) {}
    Value(std::string value) : _value(std::move(value)) {}
    Value(const char* value) : _value(std::string(value)) {}
    Value(Object* object) : _value(Ref<Object>(object)) {}
    template <class E>
        requires std::is_enum_v<E>
    Value(E value) : _value(Enumerator{typeid(E), static_cast<int32_t>(value)}) {}

    bool IsNone() const { return std::holds_alternative<std::monostate>(_value); }

    /// Empty when it holds another type.
    template <class T>
    std::optional<T> As() const {
        if constexpr (std::is_enum_v<T>) {
            const auto* held = std::get_if<Enumerator>(&_value);
            if (held && held->type == typeid(T))
                return static_cast<T>(held->number);
        } else if (const T* held = std::get_if<T>(&_value)) {
            return *held;
        }
        return std::nullopt;
    }
    template <class T>
    T Or(T fallback) const {
        return As<T>().value_or(std::move(fallback));
    }
    /// Null unless it holds a living object of that type.
    template <class T>
    T* AsObject() const {
        const auto* held = std::get_if<Ref<Object>>(&_value);
        return held ? dynamic_cast<T*>(held->Get()) : nullptr;
    }

    bool operator==(const Value&) const = default;

private:
    struct Enumerator {
        std::type_index type;
        int32_t number;

        bool operator==(const Enumerator&) const = default;
    };

    std::variant<std::monostate, bool, int32_t, uint64_t, std::vector<uint64_t>, float, Vec3,
                 std::string, Enumerator, Ref<Object>>
        _value;
};
