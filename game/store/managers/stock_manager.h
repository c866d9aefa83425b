#pragma once

#include "engine/core/ordered.h"
#include "game/catalog/business_types.h"
#include "game/catalog/people_types.h"
#include "game/store/managers/sub_manager.h"
#include "game/store/truck/search_results.h"

class KQPfADContainerBox;
class KQPfContainerBox;
class KQPfCounterBase;
class KQPfFoodTruckBase;
class KQPfFurnitureInstallableArea;
class KQPfInteractableObjectBase;
class KQPfMenuServeTable;
class KQPfMenuTag;
class KQPfNPCCustomer;
class KQPfStorageRack;
class KQPfTableBase;
class KQPfTrashCanBase;
struct KQArchiveTypeContainerBox;
struct KQDataTypeInteractableInfo;

/// A chair of a dining table; false when there is none.
struct TableChair {
    KQPfTableBase* table = nullptr;
    int chairIndex = -1;

    explicit operator bool() const { return table != nullptr; }
};

/// The registry of all that stands in the running branch, and the decisions that customers and
/// staff take from it. Lists come in the order of registration. A truck type or an id that is not
/// registered gives null, false, 0 or an empty result.
class KQGameManagerStock : public KQGameManagerBase {
public:
    // Set by the template.
    Ref<Node> _rootInteractableObject;

    /// Told when the stock or the recipes on sale have changed.
    Action OnAvailableMenuChanged;

    /// The parent of the boxes and the furniture.
    Node* RootInteractableObject() const { return _rootInteractableObject; }

    // Trucks.
    /// Replaces an earlier truck of its type.
    void FoodTruck_Register(KQPfFoodTruckBase* foodTruck);
    KQPfFoodTruckBase* FoodTruck_Get(KQFoodTruckType foodTruckType) const;
    std::vector<KQPfFoodTruckBase*> FoodTruck_GetAll() const;
    /// Those whose order window is open.
    std::vector<KQPfFoodTruckBase*> FoodTruck_GetOpenedAll() const;
    int FoodTruck_GetOpenedCount() const { return int(FoodTruck_GetOpenedAll().size()); }
    void FoodTruck_OpenFoodTruck(KQFoodTruckType foodTruckType, bool open, bool withEffect);
    void FoodTruck_OpenAllFoodTruckDoor(bool open, bool withEffect);
    KQPfCounterBase* FoodTruck_GetCounter(KQFoodTruckType foodTruckType, KQType counterType) const;
    KQPfMenuServeTable* FoodTruck_GetMenuServeTable(KQFoodTruckType foodTruckType,
                                                    KQType menuServeTableType) const;
    KQPfMachineBase* FoodTruck_GetMachine(KQFoodTruckType foodTruckType, KQType machineType) const;
    /// For the opened machines; an empty list changes nothing.
    void FoodTruck_CookingMachine_SetPossibleMenus(KQFoodTruckType foodTruckType,
                                                   const std::vector<KQMenuType>& possibleMenus);
    void FoodTruck_CookingMachine_SetPossibleMenusForAllFoodTruck(
        const std::vector<KQMenuType>& possibleMenus);
    /// Gives each opened machine those of the acquired menus that it can cook.
    void FoodTruck_NotifyMenuLicenseAcquired();
    /// The price sign of the menu on the first truck that has one; null when none has.
    KQPfMenuTag* FoodTruck_MenuTag_FindMenuTag(KQMenuType menu) const;
    /// Have the price signs of every truck redraw.
    void FoodTruck_MenuTag_RefreshPriceFor(KQMenuType menu) const;
    void FoodTruck_MenuTag_RefreshLockStatus() const;
    /// Offers the service to every truck; none takes one up, so nothing changes.
    void FoodTruck_StoreService_Open(KQStoreServiceType serviceType, bool open) const;

    // Searches in one truck.
    KQPfStorageBase* FindExternalStorageToFillWith(KQFoodTruckType foodTruckType,
                                                   KQMenuType menu) const;
    KQPfStorageBase* FindExternalStorageToPopUp(KQFoodTruckType foodTruckType,
                                                KQMenuType menu) const;
    MachinePrepTray FindMachinePreparationTryToPopupIngredient(KQFoodTruckType foodTruckType,
                                                               KQCookingStatus cookingStatus,
                                                               KQType ingredientType) const;
    MachineStorage FindMachineStorageToPopUpCompletedMenu(KQFoodTruckType foodTruckType,
                                                          KQMenuType menu) const;
    KQPfMachineBase* FindMachineToFillWith(KQFoodTruckType foodTruckType,
                                           KQCookingStatus cookedStatus, KQType type,
                                           bool dontCheckSpace) const;
    /// In the first truck that has one; the machine knows its truck.
    KQPfMachineBase* FindMachineToFillWith(KQCookingStatus cookedStatus, KQType type,
                                           bool dontCheckSpace) const;
    /// Both look at opened machines only.
    KQPfMachineBase* FindNearestMachine(Vec3 pos, KQFoodTruckType foodTruckType,
                                        KQType machineType) const;
    KQPfMachineBase* FindMachineToCook(KQFoodTruckType foodTruckType, KQMenuType menuToCook) const;

    // Kiosks and the places for furniture.
    /// Registers its install areas, and a kiosk if it is the first of its type.
    void Counter_Register(KQPfCounterBase* counter);
    void InstallableArea_TryToAdd(const std::vector<Ref<KQPfFurnitureInstallableArea>>& areas);
    void InstallableArea_RemoveAll() { _allInstallAreaCache.Clear(); }
    /// Shows the guides of the areas that take the type. Asking again for the type that is shown
    /// changes nothing.
    void InstallArea_ShowFor(KQType type);
    void InstallArea_Hide();
    KQPfFurnitureInstallableArea* InstallAreaGetNearestFrom(Vec3 position) const;
    /// Of the areas that take that type; null when none does.
    KQPfFurnitureInstallableArea* InstallAreaGetNearestFor(KQType type, Vec3 position) const;
    std::vector<KQPfFurnitureInstallableArea*> InstallAreasFor(KQType type) const;
    static bool _CanInstallMachine(const KQPfFurnitureInstallableArea& area);
    static bool _CanPlaceStockOnStorageContainer(KQType type, KQPfStorageRack& storageRack);

    // Furniture and boxes.
    /// Puts a saved piece back. True also when its id is registered already.
    bool CreateNewInventoryAt(const KQDataTypeInteractableInfo& inventoryInfo, Vec3 position,
                              Quat rotation);
    /// Registers a piece that has been placed, and gives it its own look back; false for null.
    bool AddOrUpdateInstallableInventoryItem(KQPfInteractableObjectBase* item,
                                             bool enableInteractable, bool parentingAtManager);
    /// A table always goes back to the pool, anything else only with `destroyObject`.
    bool RemoveInteractableObject(uint64_t id, float durationEffect, bool destroyObject);
    /// Makes the box with its contents. An id that is registered stays with the earlier box.
    KQPfContainerBox* CreateNewContainerBoxAt(const KQArchiveTypeContainerBox& boxInfo,
                                              Vec3 position, Quat rotation, uint64_t idForBoxName);
    KQPfInteractableObjectBase* FindInteractable(uint64_t id) const;
    KQPfContainerBox* FindContainerBoxFor(uint64_t boxID) const;
    /// The first that holds items of the type.
    KQPfContainerBox* FindContainerBoxWith(KQType type) const;
    KQPfContainerBox* FindEmptyContainerBoxWith() const;
    std::vector<KQPfContainerBox*> ContainerBox_GetAll() const;

    // Dining tables.
    KQPfTableBase* Table_Get(uint64_t tableID) const;
    std::vector<KQPfTableBase*> Table_GetAll() const;
    /// -1 when there is none.
    int FindChairToClean(uint64_t tableID) const;
    int GetEmptyTableChairCountForCustomer(bool includeTrashChair) const;
    bool HasEmptyTableChairForCustomer(bool includeTrashChair) const {
        return GetEmptyTableChairCountForCustomer(includeTrashChair) > 0;
    }
    /// At a random table that is not being moved.
    TableChair TryOccupyTableByCustomer(KQPfNPCCustomer* customer);
    void UnoccupyCustomerFromTable(KQPfTableBase* table, int chairIndex);
    /// The first table whose first dirty chair no other busser has taken.
    TableChair FindTableToClean() const;

    // What is on sale.
    void RefreshAcquiredMenu();
    void RefreshAvailableStockAndRecipe() { OnAvailableMenuChanged(); }
    void NotifyPurchasableItemChanged(KQPfPrepTrayBase* storageChanged, bool refreshRetainingStock);
    /// A main dish and, six times in ten, a side dish; each only if the truck has one to spare or
    /// can still make it.
    std::vector<KQMenuType> GetNextCustomerMenuToOrder(KQFoodTruckType foodTruckType) const;
    /// At most `count` entries of the list, in random order.
    static std::vector<KQMenuType> _ChooseRandomRecipes(std::vector<KQMenuType> recipes, int count);
    // Which types of staff are making a menu.
    void PendingMakingMenu_Add(KQMenuType menu, KQStaffType staffType);
    void PendingMakingMenu_Remove(KQMenuType menu, KQStaffType staffType);
    int PendingMakingMenu_GetCount(KQMenuType menu) const;

    // Counters and kiosks, as customers see them.
    /// Of those with room, the one with the shortest line; the earliest wins a tie.
    KQPfCounterBase* FoodTruck_GetCounterForCustomerToVisit() const;
    /// Those with room at which a customer waits to pay.
    std::vector<KQPfCounterBase*> FoodTruck_GetCountersForCustomerPending() const;
    int FoodTruck_GetCustomerCountWaitInCounter() const;
    /// ForHere only at a front serve table, and while the free chairs outnumber the trays that wait
    /// on the serve tables of all trucks.
    KQCustomerOrderType Util_DecideCustomerOrderType(KQType menuServeTableTypeToServe) const;

    // Trash cans.
    void RegisterTrashCanForPlayer(const std::vector<Ref<KQPfTrashCanBase>>& trashCans);
    void RegisterIndoorTrashCan(const std::vector<Ref<KQPfTrashCanBase>>& trashCans);
    void RegisterIndoorTrashCan(KQPfTrashCanBase* trashCan);
    /// One of the player's wins a tie.
    KQPfTrashCanBase* FindNearestTrashCan(Vec3 posFrom, bool includeForPlayer,
                                          bool includeForCustomer) const;

    // The free box that a video gives, which stays for `duration` seconds of play.
    /// Does nothing while there is one.
    void CreateNewADContainerBoxAt(KQType adProductType, int productCount, Node* spawnAt,
                                   float duration);
    bool HasADContainerBoxInMap() const { return _adContainerBox != nullptr; }
    void TryToPauseADContainerBoxTime();
    void TryToResumeADContainerBoxTime() { _adContainerBoxPaused = false; }
    void TryToClearADContainerBox();

    /// Empties the registry. All goes back to the pool, but for what the templates placed.
    void Cleanup() override;

private:
    using TrashCans = OrderedSet<Ref<KQPfTrashCanBase>>;

    void _MyUpadate() override;
    void _OnStopGame() override { Cleanup(); }

    KQPfContainerBox* _CreateNewContainerBoxAt(const KQArchiveTypeContainerBox& boxInfo,
                                               Vec3 position, Quat rotation, uint64_t idForBoxName);
    void _FillBox(KQPfContainerBox& box, const KQArchiveTypeContainerBox& boxInfo);
    std::vector<KQPfMachineBase*> _OpenedMachinesOf(KQFoodTruckType foodTruckType) const;
    std::vector<KQPfCounterBase*> _CounterCandidates(bool includeCounterWithFull) const;
    /// The menus of the kind that one more customer could order at the truck.
    std::vector<KQMenuType> _OrderableMenus(const KQPfFoodTruckBase& truck, KQMenuKind kind) const;
    void _ShowADContainerBoxTime();

    OrderedMap<KQFoodTruckType, Ref<KQPfFoodTruckBase>> _foodTurcksInCurrentBranchCache;
    std::vector<Lease<KQPfCounterBase>> _counterKioskCache;
    OrderedSet<Ref<KQPfFurnitureInstallableArea>> _allInstallAreaCache;
    KQType _installAreaShowingType = KQType::None;
    OrderedMap<uint64_t, Lease<KQPfInteractableObjectBase>> _interactables;
    OrderedMap<uint64_t, Lease<KQPfContainerBox>> _containerBoxCaches;
    OrderedMap<uint64_t, Lease<KQPfTableBase>> _tableCache;
    OrderedMap<KQMenuKind, std::vector<KQMenuType>> _availableMenuCache;
    OrderedMap<KQMenuType, OrderedSet<KQStaffType>> _pendingMakingMenus;
    TrashCans _trashCanIndoor;
    TrashCans _trashCanForPlayer;
    Lease<KQPfADContainerBox> _adContainerBox;
    float _adContainerBoxDuration = 0;
    float _adContainerBoxElapsed = 0;
    bool _adContainerBoxPaused = false;
};
