#pragma once

#include "engine/core/object.h"

#include <functional>
#include <memory>

/// A typed cell through which the tasks of a tree pass values. Copies share the cell, so a tree's
/// variable is a local of the function that builds it, assigned to the fields of several tasks.
template <class T>
class SharedVariable {
public:
    /// A new cell, holding a default value or the given one.
    SharedVariable() : SharedVariable(T{}) {}
    template <class Value>
        requires std::convertible_to<Value, T>
    SharedVariable(Value&& value)
        : _cell(std::make_shared<Cell>(Cell{T(std::forward<Value>(value))})) {}

    /// No cell at all: it reads as a default value and ignores what is written.
    static SharedVariable Unbound() {
        SharedVariable variable;
        variable._cell = nullptr;
        return variable;
    }

    /// A cell that is a property of an object: `Bind(customer, &Customer::Tip, &Customer::SetTip)`.
    /// The accessors may also be functions that take the object. Without a setter it is read-only.
    template <class Holder, class Getter, class Setter = std::nullptr_t>
    static SharedVariable Bind(Holder& holder, Getter getter, Setter setter = nullptr) {
        SharedVariable variable;
        const Ref<Holder> ref = holder;
        variable._cell->get = [=] { return ref ? T(std::invoke(getter, *ref)) : T{}; };
        if constexpr (!std::is_null_pointer_v<Setter>) {
            variable._cell->set = [=](const T& value) {
                if (ref)
                    std::invoke(setter, *ref, value);
            };
        }
        return variable;
    }

    bool IsBound() const { return _cell != nullptr; }
    T Value() const { return !_cell ? T{} : _cell->get ? _cell->get() : _cell->value; }
    void SetValue(const T& value) const {
        if (_cell && _cell->set)
            _cell->set(value);
        else if (_cell)
            _cell->value = value;
    }

private:
    struct Cell {
        T value;
        std::function<T()> get = {};
        std::function<void(const T&)> set = {};
    };

    std::shared_ptr<Cell> _cell;
};
