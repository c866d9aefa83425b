#pragma once

#include "game/archive/elements/machine_data.h"
#include "game/archive/format/file_archive.h"

/// A truck's machines by type. Most operations are those of `KQArchiveTypeMachineData`, with a
/// look-up before and a save after. A machine that the truck lacks gives false, 0, `None`, nothing
/// or the earliest date, and -1 for an index.
class ArchiveFoodTruckStockMachine : public FileArchiveBase {
public:
    ArchiveFoodTruckStockMachine() : FileArchiveBase(0x0A09BBAA) {}

    /// In the order of installing, bought or not.
    const OrderedMap<KQType, KQArchiveTypeMachineData>& GetAllMachines() const {
        return _retainedMachine;
    }
    OrderedMap<KQType, KQArchiveTypeMachineData*> GetAllMachines(
        bool includeOnlyStaffWorkableMachine);
    int GetAllMachineCount(bool includeOnlyStaffWorkableMachine) const;
    KQArchiveTypeMachineData* MachineOf(KQType machineType);

    /// False when its type is here already.
    bool AddMachine(const KQArchiveTypeMachineData& machine, bool updateArchive);
    bool AddOrUpdateMachine(const KQArchiveTypeMachineData& machine, bool updateArchive);

    /// A machine that is here already goes back to level 1 and keeps its contents.
    bool AddEmptyMachine(KQType machineType, bool isPurchased, bool updateArchive);

    bool SetTransformValue(KQType machineType, const KQTransformValue& tv, bool updateArchive);
    bool GetTransformValue(KQType machineType, KQTransformValue& tv) const;
    bool IsMachinePurchased(KQType machineType) const;
    void SetMachinePurchased(KQType machineType, bool isPurchased, bool updateArchive);
    int GetMachineUpgradeLevel(KQType machineType) const;
    void SetMachineUpgradeLevel(KQType machineType, int level, bool updateArchive);

    int GetIngredientCount(KQType machineType, KQCookingStatus status, KQType ingredient) const;
    bool PopupIngredient(KQType machineType, KQCookingStatus status, KQType ingredient,
                         bool updateArchive);
    bool PushIngredient(KQType machineType, KQCookingStatus status, KQType ingredient, int count,
                        bool updateArchive);

    int Grill_GetGrillCount(KQType machineType) const;
    bool Grill_GetIngredients(KQType machineType, int grill, int point,
                              KQDataTypeIngredientType& unit) const;

    /// The sum of the units' own counts.
    int Grill_GetIngredientCount(KQType machineType, int grill, KQType ingredient) const;
    bool Grill_RemoveIngredient(KQType machineType, int grill, int point, bool updateArchive);
    bool Grill_RemoveAllIngredient(KQType machineType, int grill, bool updateArchive);
    bool Grill_PushIngredient(KQType machineType, int grill, int point,
                              const KQDataTypeIngredientType& unit, bool updateArchive);
    bool Grill_SetIngredientCookStatus(KQType machineType, int grill, int point,
                                       KQCookingStatus status, bool updateArchive);
    bool Grill_SetIngredientCookingStartTime(KQType machineType, int grill, int point,
                                             DateTime time, bool updateArchive);
    KQGrillWorkingStatus Grill_GetWorkingStatus(KQType machineType, int grill) const;
    void Grill_SetWorkingStatus(KQType machineType, int grill, KQGrillWorkingStatus status,
                                bool updateArchive);
    DateTime Grill_GetWorkingStartTime(KQType machineType, int grill) const;
    void Grill_SetWorkingStartTime(KQType machineType, int grill, DateTime time,
                                   bool updateArchive);
    int Grill_GetEmptyPointIndex(KQType machineType, int grill, int maxPointCount) const;
    const KQArchiveTypeMachineData::GrillPoints& Grill_Util_GetAllIngredientsInGrill(
        KQType machineType, int grill) const;

    /// True for every machine that the truck has, with menus or without.
    bool CompletedMenu_HasMenu(KQType machineType) const;
    int CompletedMenu_GetMenuCount(KQType machineType, KQMenuType menu) const;
    const MenuCounts& CompletedMenu_GetCountAll(KQType machineType) const;
    bool CompletedMenu_Push(KQType machineType, int storageIndex, KQMenuType menu,
                            bool updateArchive);

    /// Returns the storage index, or -1 when the menu was not there.
    int CompletedMenu_RemoveMenu(KQType machineType, int storageIndex, KQMenuType menu,
                                 bool updateArchive);
    const KQArchiveTypeMachineData::CompletedMenus& CompletedMenu_Util_GetAll(
        KQType machineType) const;

    /// True for every machine that the truck has, with menus or without.
    bool ReadyToCookMenu_HasMenu(KQType machineType) const;
    int ReadyToCookMenu_GetMenuCount(KQType machineType, KQMenuType menu) const;
    const MenuCounts& ReadyToCookMenu_GetCountAll(KQType machineType) const;
    bool ReadyToCookMenu_Push(KQType machineType, int storageIndex, int pushIndex, KQMenuType menu,
                              bool updateArchive);

    /// Returns the storage index, also when the slot was empty; -1 for a negative one.
    int ReadyToCooKMenu_RemoveMenu(KQType machineType, int storageIndex, int pushIndex,
                                   KQMenuType menu, bool updateArchive);

    int SliceDesk_GetMenuCount(KQType machineType) const;
    KQMenuType SliceDesk_PeekMenu(KQType machineType) const;
    void SliceDesk_PushMenu(KQType machineType, KQMenuType menu, bool updateArchive);
    void SliceDesk_RemoveMenu(KQType machineType, bool updateArchive);

    // Over bought machines only. The first two count a grill point as one, the last as its unit's
    // own count.
    int Util_GetIngredientCountInFoodTruck(KQType machineType, KQType ingredient, bool includeRaw,
                                           bool includeCooked, bool includeOnGrill) const;
    int Util_GetAllIngredientCountInFoodTruck(KQType ingredient, bool includeRaw,
                                              bool includeCooked, bool includeOnGrill) const;
    IngredientCounts Util_GetAllIngredientCount(bool includeRaw, bool includeCooked,
                                                bool includeOnGrill) const;

private:
    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;

    /// An empty machine stands in for one that the truck lacks.
    const KQArchiveTypeMachineData& _Read(KQType machineType) const;

    /// Calls a mutator of the machine, and saves unless the machine is missing or refuses.
    template <class Mutator, class... Args>
    bool _Change(KQType machineType, bool updateArchive, Mutator mutator, const Args&... args);

    OrderedMap<KQType, KQArchiveTypeMachineData> _retainedMachine;
};
