#pragma once

#include "game/archive/truck/storages.h"
#include "game/catalog/business_types.h"
#include "game/core/objects/scene_object.h"
#include "game/store/truck/search_results.h"

class KQPfCounterBase;
class KQPfFoodTruckNavMeshController;
class KQPfInventoryItemBase;
class KQPfMenuServeTable;
class KQPfMenuTag;
class KQPfNPCStaffBase;
class KQPfStorageIngredients;
class KQPfStorageIngredientsStorage;
class KQPfStorageRack;
class KQDoorway;
class KQRotatingDoor;
class KQStaffReadyPointInfo;
class KQStaffReadyPoints;
struct KQArchiveTypeGrillWorkingStatus;
struct KQDataTypeIngredientType;

/// One truck with its kitchen, for one store day. The three kinds differ only in their templates.
/// Searches give the first match in the template's order; a facility that the truck lacks gives
/// null, false or 0.
class KQPfFoodTruckBase : public SceneObjectProperty {
public:
    struct _KQFoodTruckUpgradePair {
        int UpgradeLevel = 1;
        Ref<Node> RootForUpgradeLevel;              ///< Shown at this level only.
        Ref<KQStaffReadyPointInfo> ReadyPointInfo;  ///< The idle points that this level adds.
    };

    // Set by the template.
    KQFoodTruckKind _foodTruckKind = KQFoodTruckKind::None;
    std::vector<_KQFoodTruckUpgradePair> _upgradeInfo;
    Ref<Node> _foodTruckEnd;
    Ref<KQDoorway> _doorway;         ///< The kitchen's way in, at its back; it moves with the end.
    float _upgradeDepth = 1.02783f;  ///< How far each level moves that end back.
    Ref<KQPfCounterBase> _counterFront;
    Ref<KQPfMenuServeTable> _menuServeTableFront;
    std::vector<Ref<KQPfMachineBase>> _cookingStations;  ///< At most one of each type.
    std::vector<Ref<KQPfStorageRack>> _storageRacks;     ///< At most one of each type.
    Ref<KQPfStorageIngredients> _storageIngredients;
    std::vector<Ref<Node>> _parentDefaultFacilities;  ///< Their children come with the truck.
    std::vector<Ref<KQRotatingDoor>> _doorOrderWindow;
    Ref<KQStaffReadyPoints> _staffReadyPoints;  ///< Made when it is left unset.
    std::vector<Ref<KQPfMenuTag>> _menuTags;    ///< The price signs; may be empty.
    /// Makes it the truck of a type: that type's colours and name, and ids for its facilities.
    Callback<void(KQFoodTruckType)> _onTypeSet;

    KQFoodTruckKind FoodTruckKind() const { return _foodTruckKind; }
    KQFoodTruckType FoodTruckType() const { return _foodTruckType; }
    /// Ignores a type of another kind.
    void SetFoodTruckType(KQFoodTruckType type);
    int FoodTruckUpgradeLevel() const { return _currentUpgradeLevel; }
    /// Shows the body of that level, and the stations and racks that it allows and that are bought.
    /// Ignores the current level and an unknown one.
    void SetFoodTruckUpgradeLevel(int upgradeLevel);
    void DestroySelf(float delay = 0);

    /// The children of `_parentDefaultFacilities` that were active when the truck was made.
    std::vector<KQPfInventoryItemBase*> GetAllDefaultInventories() const;

    std::vector<KQPfCounterBase*> Counter_GetAll(bool onlyOpenedCounter) const;
    KQPfCounterBase* Counter_Get(KQType counterType) const;
    int Counter_GetWaitingCustomerCount(KQType counterType) const;
    std::vector<KQPfMenuServeTable*> MenuServeTable_GetAll(bool onlyOpenedTable) const;
    KQPfMenuServeTable* MenuServeTable_Get(KQType tableType) const;

    KQPfStorageIngredients* IngredientStorage_Get(KQType ingredientStorageType) const;
    KQPfStorageIngredientsStorage* IngredientStorage_GetStorage(KQType ingredientStorageType,
                                                                KQType ingredientType) const;
    void IngredientStorage_RecalculateTotalCapacityForStorage(bool forceUpdateUI);

    std::vector<KQPfMachineBase*> Machine_GetAll(bool onlyOpened) const;
    std::vector<KQPfMachineBase*> Machine_GetAllForMenuKind(KQMenuKind menuKind,
                                                            bool onlyOpened) const;
    KQPfMachineBase* Machine_Get(KQType machineType) const;
    void Machine_SetIsOpened(KQType machineType, bool opened);
    bool Machine_IsOpened(KQType machineType) const;
    void Machine_SetUpgradeLevel(KQType machineType, int upgradeLevel);
    int Machine_GetUpgradeLevel(KQType machineType) const;

    // These look at opened machines only.
    /// One with a prep tray for the ingredient and, unless `dontCheckSpace`, with room in it beyond
    /// what lies on the working desk and may yet go back.
    KQPfMachineBase* Machine_FindMachineToFillWith(KQCookingStatus cookedStatus, KQType type,
                                                   bool dontCheckSpace,
                                                   bool canFillOnlyIfEmpty) const;
    /// Those that nobody occupies.
    std::vector<KQPfMachineBase*> Machine_FindAllMachineToCook(KQMenuType menu,
                                                               bool checkIngredient) const;
    MachinePrepTray Machine_FindPreparationTrayToPopupIngredient(KQCookingStatus cookingStatus,
                                                                 KQType ingredientType) const;
    MachineStorage Machine_FindDefaultStorageToPopUp(KQMenuType cookedMenu) const;
    /// One that grills the ingredient and has none of it done yet.
    KQPfMachineBase* Machine_FindMachineToWaitGrillIngredient(KQType grillingIngredient) const;
    KQPfMachineBase* Machine_FindFirstUnoccupiedMachine() const;

    KQPfStorageRack* StorageRack_Get(KQType storageRackType) const;
    /// Plates of the opened racks.
    KQPfStorageBase* StorageRack_FindStorageToFill(KQMenuType menu) const;
    KQPfStorageBase* StorageRack_FindStorageToPopUp(KQMenuType menu) const;

    // These put saved contents back, without effects. What finds no room goes back to the pool.
    /// Null, with the earlier menus left in place, at a plate that the rack lacks.
    KQPfStorageRack* StorageRack_AddCompletedMenu(
        KQType storageRackType, const ArchiveFoodTruckStorageRack::Slots& completedMenu);
    bool Machine_CreateNewIngredientInMachine(KQType machineType, KQCookingStatus cookedStatus,
                                              KQType ingredientType);
    bool Machine_CreateNewCookingIngredientInMachine(
        KQType machineType, int grillIndex, int grillingPointIndex,
        const KQDataTypeIngredientType& ingredientData);
    /// No station keeps menus waiting to be cooked, so nothing is made for one. Always false.
    bool Machine_CreateNewReadyToCookMenuInMachine(KQType /*machineType*/, int /*storageIndex*/,
                                                   int /*pushIndex*/, KQMenuType /*menu*/) const {
        return false;
    }
    bool Machine_CreateNewMenuToSliceInMachine(KQType machineType, KQMenuType type);
    void Machine_CreateNewCompletedMenuInMachine(KQType machineType, int storageIndex,
                                                 KQMenuType menu);
    /// True whenever the grill exists. A working grill starts its time afresh.
    bool Machine_SetGrillWorkingStatus(KQType machineType, int grillIndex,
                                       const KQArchiveTypeGrillWorkingStatus& grillWorkingStatus);

    /// The first price sign of the menu; null when the truck has none.
    KQPfMenuTag* MenuTag_FindMenuTag(KQMenuType menu) const;
    /// Redraw what the signs show, after a change of price or of the menus acquired.
    void MenuTag_RefreshPriceFor(KQMenuType menu);
    void MenuTag_RefreshLockStatus();

    /// A store service is the branch's, run from the phone: opening one changes nothing in a truck,
    /// which therefore never takes it up. Always false.
    bool StoreService_Open(KQStoreServiceType, bool /*open*/) const { return false; }

    /// Customers come only to a truck whose window is open.
    bool DoorOrderWindow_IsOpened() const;
    /// `onComplete` is told by the last flap, unless that was in this state already.
    void DoorOrderWindow_Open(bool withEffect, Action onComplete = {});
    void DoorOrderWindow_Close(bool withEffect, Action onComplete = {});

    /// The crew's idle points, of all levels up to the current one.
    KQStaffReadyPoints* Staff_GetReadyPoints() const { return _staffReadyPoints; }
    Node* Staff_OccupyReadyPoint(KQPfNPCStaffBase* staff);
    Node* Staff_OccupyNearestReadyPoint(KQPfNPCStaffBase* staff);
    void Staff_UnOccupyReadPoint(KQPfNPCStaffBase* staff);

protected:
    void OnCreate() override;

private:
    void _CheckWiring() const;
    void _AdoptFacilities();
    const _KQFoodTruckUpgradePair* _UpgradeInfoOf(int level) const;
    void _ApplyLevel();
    void _UpdateFoodTruckVisual();
    void _ShowOwnedFacilities();
    void _BuildStaffReadyPoints();
    void TryToApplyCurrentLightMap();
    std::vector<KQPfStorageBase*> _PlatesOfOpenedRacks() const;

    KQFoodTruckType _foodTruckType = KQFoodTruckType::None;
    int _currentUpgradeLevel = 1;
    Ref<KQPfFoodTruckNavMeshController> _navMeshController;
    std::vector<Ref<KQPfInventoryItemBase>> _defaultInventoryItems;
};
