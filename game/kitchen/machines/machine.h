#pragma once

#include "engine/core/value.h"
#include "game/archive/elements/counts.h"
#include "game/catalog/reward_types.h"
#include "game/kitchen/facility.h"
#include "game/kitchen/placing.h"

class ArchiveFoodTruckStockMachine;
class KQInputHandler3DClick;
class KQPfCookableObjectBase;
class KQPfFoodWrapper;
class KQPfMachineGrillBase;
class KQPfMenuObjectBase;
class KQPfPrepTrayBase;
class KQPfStorageBase;
class KQPfStorageRack;
class KQPfUIFillTrayByRV;
class KQPfUITutorialTap;
struct RackPlace;
struct TaskDetails;

/// A station in a truck, with its prep trays, its grills and a rack for what it makes. The player
/// occupies it and taps its parts; a chef works it through the `Simulate_` calls.
///
/// Its stock exists twice: as objects here, and as counts in the truck's machine record under its
/// type. Its own work changes both. Whoever pushes stock into it books that themselves.
class KQPfMachineBase : public KQPfStaffOccupyFacilityBase {
public:
    using Trays = std::vector<KQPfPrepTrayBase*>;

    // Set by the template.
    Ref<Node> _rootPrepTray;                    ///< The trays are its direct children.
    float _checkIngredientCookedPeriod = 0.2f;  ///< Seconds.
    Ref<KQPfStorageRack> _defaultCompletedMenuStorageRack;
    Ref<KQPfStorageRack> _defaultReadyToCookMenuStorageRack;  ///< Optional.
    Ref<KQInputHandler3DClick> _inputHandlerTap;              ///< The own node's when null.

    /// Empties the trays and the rack, but not the record.
    void Cleanup() override;
    /// Its name, unless it has a hint.
    std::string GetDescriptionWhatToDo() const override;
    virtual bool CanRepack() const { return false; }

    // Menus.
    /// Locks the trays that none of these needs.
    virtual void SetPossibleMenu(const std::vector<KQMenuType>& menus);
    virtual bool IsAcceptableMenu(KQMenuType menu) const;
    /// Whether it is of the kind that this station makes.
    virtual bool CanCookMenu(KQMenuType menu) const;
    /// Counts what is raw or on the grill too.
    virtual bool HasAllIngredientForMenu(KQMenuType menu) const;
    /// Counts only what can go into the wrapper now.
    bool HasAllIngredientReadyToMakeMenu(KQMenuType menu) const;
    /// With every rack full, still true for a menu that a waiting order cannot do without.
    bool HasSpaceToStoreCompletedMenu(KQMenuType menu) const;
    bool HasSpaceToStoreReadyToCookMenu(KQMenuType menuToStore) const;

    // Work.
    virtual bool Simulate_TapMenuToChoose(KQMenuType /*menuType*/) { return false; }
    /// Taps a part as the crew: PreparationTray with a cooking status and an ingredient,
    /// Grill_GrillInMainStation, or Grill_FryerInSideStation with the basket's index.
    virtual bool Simulate_TapObject(KQType tapObjectType, Value param1 = {}, Value param2 = {});
    /// What a tap on one of its parts comes to; whether that did anything.
    virtual bool _OnObjectTapped(KQPfInteractableObjectBase* tapObject, bool byPlayer);
    /// Sends the last ingredient of the menu that is being made, or all, back to the trays.
    virtual void RollbackWorkingItemsInMachine(bool /*rollbackOnelyOne*/, bool /*withEffect*/) {}
    virtual void ResetMachine(bool /*byPlayer*/, bool /*resetByUnoccupy*/) {}
    /// Units that lie in the wrapper on the desk.
    virtual int WorkingDesk_GetPendingIngredientCount(KQType /*ingredientType*/) const { return 0; }
    bool CanTapObjectInMachine() const { return _canTapObjectInMachine; }
    /// Whether that changed anything.
    bool SetCanTapObjectInMachine(bool enable);
    /// Offers the player who works here a video for an empty tray, or withdraws the offer.
    void TryToShowUIFillTrayByRV() { _TryToShowUIFillTrayByRV(IsOccupiedByPlayer()); }

    // Prep trays. The finders give null when there is none.
    KQPfPrepTrayBase* PrepTray_Find(KQCookingStatus cookedStatus, KQType type) const;
    bool PrepTray_IsAcceptableIngredient(KQCookingStatus cookingStatus, KQType type) const;
    Trays PrepTray_FindAllForCookingStatus(KQCookingStatus cookedStatus) const;
    /// The last that is unlocked and has room. Units in the wrapper keep their places.
    KQPfPrepTrayBase* PrepTray_GetAvailableTrayToPush(KQCookingStatus cookedStatus,
                                                      KQType type) const;
    /// The same, if the record has room too.
    KQPfPrepTrayBase* PrepTray_GetAvailableTrayToPushFromArchive(KQCookingStatus cookedStatus,
                                                                 KQType type) const;
    /// Those that hold something that is still to be cooked.
    Trays PrepTray_GetAvailableTrayToCook(bool randomly) const;
    Trays PrepTray_GetAvailableTrayToPopup(KQCookingStatus cookingStatus,
                                           KQType ingredientType) const;
    /// Onto the tray for its type and status. The record is left alone.
    bool PrepTray_PushIngredient(KQPfCookableObjectBase* ingredient, const Placing& placing = {});
    /// The top one of the tray that would take another.
    KQPfCookableObjectBase* PrepTray_PeekIngredient(KQCookingStatus cookedStatus,
                                                    KQType type) const;

    // Grills and baskets. An index that it lacks gives null, false, 0, -1 or nothing.
    int Grill_GetGrillCount() const { return int(_grills.size()); }
    KQPfMachineGrillBase* Grill_GetGrill(int grillIndex) const;
    bool Grill_TryToPushIngredientAt(int grillIndex, int grillingPointIndex,
                                     KQPfCookableObjectBase* ingredient, bool withEffect,
                                     float delay);
    int Grill_GetEmptyCount(int grillIndex) const;
    int Grill_GetEmptyIndex(int grillIndex) const;
    std::vector<int> Grill_GetEmptyIndices(int grillIndex) const;
    int Grill_GetEmptyCountFromAll() const;
    int Grill_GetEmptyCountForIngredientFromAll(KQType ingredient) const;
    int Grill_GetIngredientCountInAllGrills(KQType ingredientType, bool includeOnlyCompleted) const;
    std::vector<KQPfMachineGrillBase*> Grill_GetAllGrillWithCompletedIngredients(
        bool randomOrder) const;
    KQPfMachineGrillBase* Grill_GetGrillWithCompletedIngredients() const;
    /// The first basket that is loaded and not yet frying.
    KQPfMachineGrillBase* Grill_GetGrillWithReadyToWork() const;

    // Its racks.
    KQPfStorageBase* CompletedMenuStorage_GetStorageOf(int storageIndex) const;
    KQPfStorageBase* CompletedMenuStorage_FindStorageToPopUpMenu(KQMenuType menu) const;
    KQPfStorageBase* ReadyToCookMenuStorage_GetStorageOf(int storageIndex) const;
    KQPfStorageBase* ReadyToCookMenuStorage_FindStorageToPopUpMenu(KQMenuType menu) const;
    KQPfStorageBase* ReadyToCookMenuStorage_FindStorageToFill() const;
    KQPfStorageBase* ReadyToCookMenuStorage_GetLastStorage() const;
    RackPlace ReadyToCookMenuStorage_FindStoragePosition(
        const KQPfMenuObjectBase* menuObject) const;

    // For a station that slices what it makes; none of the trucks' does.
    virtual void SliceDesk_Push(KQPfFoodWrapper* /*foodWrapper*/, float /*duration*/) {}
    virtual bool SliceDesk_HasMenu() const { return false; }
    virtual bool SliceDesk_IsSlicedComplete() const { return false; }

protected:
    void _OnVerifyAwake() override;
    void _OnOccupyingByPlayer(KQPfCharacterPlayer& player) override;
    void _OnUnoccupyingByPlayer(KQPfCharacterPlayer& player) override;

    virtual void _MyUpdate() {}
    virtual void _OnCheckIngredientCooked() {}
    virtual void _OnTryToShowTutorialHand(bool /*byPlayer*/) {}

    /// Gives it the next grill index.
    void _AddGrill(KQPfMachineGrillBase& grill);
    const std::vector<Ref<KQPfMachineGrillBase>>& _Grills() const { return _grills; }
    /// Null outside a truck.
    ArchiveFoodTruckStockMachine* _MachineRecord() const;

    /// Whether that many of each are finished; false without a record.
    static bool _RetainAllMenuToServe(const ArchiveFoodTruckWrapper* truck,
                                      const MenuCounts& menus);
    /// Fills raw trays to the top and saves once; returns how many got anything.
    int _FillTray(const Trays& trays);

    /// Counts towards the guided task only while the player works here.
    void _UserTask_TryToProcess(KQTask type, const TaskDetails& details) const;
    /// Replaces the hand; null only takes it away.
    void _TryToShowTutorialHand(Node* handPoint, bool isWorldObject);
    void _TryToShowTutorialHand(const KQPfInteractableObjectBase* part);
    void _TryToClearTutorialHand();
    void _TryToShowUIFillTrayByRV(bool byPlayer);

private:
    void OnUpdate() final;

    void _RegisterTrays();
    Trays _TraysOf(KQCookingStatus status, KQType type) const;
    void _UpdateTappableObject();
    void _OnTapObject(Collider* collider);
    bool _IsNeededByWaitingOrder(KQMenuType menu, ArchiveFoodTruckWrapper& truck) const;

    std::vector<KQType> _GetIngredientsToFillByRV() const;
    bool _IsTutorialCompletedForFillTrayRVButton() const;
    KQType _ChooseIngredientToFillByRV(const std::vector<KQType>& candidates) const;
    int _RawCountInRecord(KQType ingredient) const;
    void _TryToClearUIFillTrayByRV();
    void _OnButtonFillTrayByRV();
    void _OnFillTrayVideoWatched(KQType ingredient);
    int _FillTray(KQType ingredient, bool updateArchive);

    std::vector<Ref<KQPfPrepTrayBase>> _prepTrayListCache;
    std::vector<Ref<KQPfMachineGrillBase>> _grills;
    std::vector<KQMenuType> _possibleMenusCache;
    IngredientCounts _possibleIngredientCache;
    bool _canTapObjectInMachine = false;
    float _remainedCheckIngredientCooked = 0.5f;
    Lease<KQPfUITutorialTap> _tutorialHand;
    Lease<KQPfUIFillTrayByRV> _uiFillTrayByRV;
};
