#pragma once

#include "game/archive/elements/ingredient_type.h"
#include "game/archive/elements/placed_objects.h"

struct KQArchiveTypeGrillWorkingStatus {
    KQGrillWorkingStatus WorkingStatus = KQGrillWorkingStatus::None;
    DateTime WorkingStartTime = Time::UtcNow();
    std::array<int, 3> _reserved{};

    void Transfer(ArchiveStream& io);
};

/// Everything that one cooking machine holds. Start times are wall-clock, so cooking goes on while
/// the game is closed.
class KQArchiveTypeMachineData : public KQArchiveTypeObjectDataBase {
public:
    using CompletedMenus =
        OrderedMap<int, std::vector<KQMenuType>>;  ///< By storage index, oldest first.
    using ReadyToCookMenus =
        OrderedMap<int, OrderedMap<int, KQMenuType>>;  ///< By storage index, then slot.
    using GrillPoints = OrderedMap<int, KQDataTypeIngredientType>;  ///< By point index.

    bool IsMachinePurchased() const { return _isMachinePurchased; }
    void SetMachinePurchased(bool purchased) { _isMachinePurchased = purchased; }
    int GetMachineUpgradeLevel() const { return _machineUpgradeLevel; }
    void SetMachineUpgradeLevel(int level) { _machineUpgradeLevel = level; }

    // Finished menus. A negative storage index is refused.
    const CompletedMenus& GetAllCompletedMenus() const { return _completedMenus; }
    bool HasCompletedMenu() const {
        return true;
    }  ///< Says that it has room for them, not that it holds any.
    bool PushCompletedMenu(int storageIndex, KQMenuType menu);
    bool RemoveCompletedMenu(int storageIndex, KQMenuType menu);  ///< The newest one of that kind.
    int GetCompletedMenuCount(KQMenuType menu) const;
    const MenuCounts& GetAllCompletedMenuCount() const { return _completedMenuCountCache; }

    // Menus ready to be cooked. The counts follow the `menu` that is passed, whatever the slot
    // held.
    const ReadyToCookMenus& GetAllReadyToCoookMenus() const { return _readyToCookMenu; }
    bool HasReadyToCookMenu() const {
        return true;
    }  ///< Says that it has room for them, not that it holds any.
    bool PushReadyToCookMenu(int storageIndex, int pushIndex, KQMenuType menu);
    bool RemoveReadyToCookMenu(int storageIndex, int pushIndex, KQMenuType menu);
    int GetReadyToCookMenuCount(KQMenuType menu) const;
    const MenuCounts& GetAllReadyToCookMenuCount() const { return _readyToCookMenuCountCache; }

    // The one menu that waits to be sliced; `None` when there is none.
    int WaitingToSliceMenu_GetCount() const {
        return static_cast<int>(_waitingSlicePizzaMenus.size());
    }
    KQMenuType WaitingToSliceMenu_Peek() const;
    KQMenuType WaitingToSliceMenu_Pop();
    void WaitingToSliceMenu_Push(KQMenuType menu);

    // The preparation trays, which hold only `Raw` and `Cooked` units.
    const IngredientCounts& GetAllIngredients(KQCookingStatus status) const;
    int GetIngredientCount(KQCookingStatus status, KQType ingredient) const;
    bool PushIngredient(KQCookingStatus status, KQType ingredient, int count);
    bool PopupIngredient(KQCookingStatus status, KQType ingredient);

    /// Grills that have been used, the emptied ones too.
    int GetAllGrillCount() const { return _ingredientsInGrill.Count(); }
    const GrillPoints& GetAllIngredientsInGrill(int grillIndex) const;
    std::vector<int> GetAllGrillIndicesHasIngredient() const;

    /// The points, over all grills, that hold the ingredient.
    int GetIngredientCountInGrill(KQType ingredient) const;

    /// Replaces what lay there; always true.
    bool PushIngredientInGrill(int grillIndex, int pointIndex,
                               const KQDataTypeIngredientType& unit);

    // False for an empty point.
    bool GetIngredientInGrill(int grillIndex, int pointIndex, KQDataTypeIngredientType& unit) const;
    bool SetIngredientInGrillCookingStatus(int grillIndex, int pointIndex, KQCookingStatus status);
    bool SetIngredientInGrillCookingStartTime(int grillIndex, int pointIndex, DateTime time);
    bool RemoveIngredientFromGrill(int grillIndex, int pointIndex);
    bool RemoveAllIngredientsInGrill(int grillIndex);

    /// The lowest free point below `maxCount`, or -1.
    int GetEmptyPointIndexInGrill(int grillIndex, int maxCount) const;

    // A grill that never had a status reads as `None`, started at the earliest date.
    const OrderedMap<int, KQArchiveTypeGrillWorkingStatus>& GetAllGrillWorkingStatus() const {
        return _grillWorkingStatus;
    }
    KQGrillWorkingStatus GetGrillWorkingStatus(int grillIndex) const;
    void SetGrillWorkingStatus(int grillIndex, KQGrillWorkingStatus status);
    DateTime GetGrillWorkingStartTime(int grillIndex) const;
    void SetGrillWorkingStartTime(int grillIndex, DateTime time);

    void Transfer(ArchiveStream& io);

private:
    IngredientCounts* _TrayOf(KQCookingStatus status);
    KQDataTypeIngredientType* _UnitAt(int grillIndex, int pointIndex);
    void _CountMenus();

    bool _isMachinePurchased = false;
    int _machineUpgradeLevel = 1;
    CompletedMenus _completedMenus;
    ReadyToCookMenus _readyToCookMenu;
    std::vector<KQMenuType> _waitingSlicePizzaMenus;
    IngredientCounts _ingredientsRaw;
    IngredientCounts _ingredientsCooked;
    OrderedMap<int, GrillPoints> _ingredientsInGrill;
    OrderedMap<int, KQArchiveTypeGrillWorkingStatus> _grillWorkingStatus;
    std::array<int, 3> _reserved{};

    MenuCounts _completedMenuCountCache;
    MenuCounts _readyToCookMenuCountCache;
};
