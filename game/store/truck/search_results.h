#pragma once

#include "game/catalog/menu_types.h"
#include "game/catalog/object_types.h"

class KQPfMachineBase;
class KQPfPrepTrayBase;
class KQPfStorageBase;

/// A machine and one of its prep trays; false when nothing was found.
struct MachinePrepTray {
    KQPfMachineBase* machine = nullptr;
    KQPfPrepTrayBase* prepTray = nullptr;

    explicit operator bool() const { return machine != nullptr; }
};

/// A machine and one of its own plates of finished menus; false when nothing was found.
struct MachineStorage {
    KQPfMachineBase* machine = nullptr;
    KQPfStorageBase* storage = nullptr;

    explicit operator bool() const { return machine != nullptr; }
};
