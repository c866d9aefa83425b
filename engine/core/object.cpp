/*
 * Gives each object a slot in one table, where a generation number tells handles whether the
 * object they were made for still exists. Construction takes a slot; destruction raises its
 * generation and puts it up for reuse, so handles go stale without being tracked.
 */
#include "engine/core/object.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <vector>

namespace {

// The null handle has generation 0, so its slot holds another.
constexpr uint32_t kForeverSlot = 1;
constinit detail::ObjectSlot reservedSlots[] = {{.generation = 1}, {.generation = 1}};

struct SlotTable {
    std::vector<detail::ObjectSlot> slots{std::begin(reservedSlots), std::end(reservedSlots)};
    std::vector<uint32_t> free;
};

/// Never destroyed, because static objects may hold handles to the very end.
SlotTable& Table() {
    static SlotTable* const table = new SlotTable;
    return *table;
}

}  // namespace

// Before the first object exists handles look into the static array, so testing a null one needs
// no table.
constinit detail::ObjectSlot* detail::objectSlots = reservedSlots;

void detail::PanicOnNullHandle(const std::type_info& pointerType) {
    Panic(fmt::format("a null or stale handle was used as a {}", TypeName(pointerType)));
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type.name();
}

Object::Object() {
    SlotTable& table = Table();
    if (table.free.empty()) {
        _slot = uint32_t(table.slots.size());
        table.slots.push_back({.generation = 1});
        // Growth may have moved the slots, and handles read them through this pointer.
        detail::objectSlots = table.slots.data();
    } else {
        _slot = table.free.back();
        table.free.pop_back();
    }
}

Object::~Object() {
    detail::ObjectSlot& slot = detail::objectSlots[_slot];
    slot = {.generation = slot.generation + 1};
    Table().free.push_back(_slot);
}

int Object::LiveCount() {
    // With 5 slots, 1 of them free and 2 reserved, 2 objects are alive.
    return int(Table().slots.size() - Table().free.size() - std::size(reservedSlots));
}

Owner Owner::Forever() {
    Owner owner;
    owner._slot = kForeverSlot;
    owner._generation = reservedSlots[kForeverSlot].generation;
    return owner;
}
