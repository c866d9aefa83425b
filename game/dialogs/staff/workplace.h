#pragma once

#include "game/catalog/business_types.h"
#include "game/catalog/menu_types.h"
#include "game/dialogs/staff/staff_item.h"
#include "game/ui/kit/popups/dialog_base.h"

class KQPfUIWorkingStationForStaff;
class ListRow;
class ListView;

/// A staff member's card beside the places where they could work: this branch's trucks for crew,
/// the branches for a busser. One of them is ticked.
class KQPfUIQueryFoodTruckToWorkItem : public StaffCardBase {
public:
    // Set by the template.
    bool _useHireStatusSymbol = false;
    Ref<Image> _iconHireStatusSymbol;  ///< Optional; marks a temporary hire.
    Ref<KQPfUISimpleButton> _btnConfirm;
    Ref<ListView> _listView;
    std::string _scrollViewPrefabItemName;

    // With what is ticked, which may be None.
    Callback<void(KQFoodTruckType)> OnButtonConfirmSetFoodTruck;
    Callback<void(KQCityType)> OnButtonConfirmSetBranch;

    void SetStaffType(uint64_t staffID, KQStaffType staffType);
    void RefreshUI();

protected:
    void OnCreate() override;

private:
    /// One of the two is None.
    struct Workplace {
        KQCityType branch = KQCityType::None;
        KQFoodTruckType truck = KQFoodTruckType::None;

        bool operator==(const Workplace&) const = default;
    };

    void _FindWorkplaces(uint64_t staffID);
    ListRow* _OnGetItemByIndex(ListView& list, int index);
    void _OnRowClicked(KQPfUIWorkingStationForStaff& row);
    void _OnButtonConfirm();

    std::vector<Workplace> _workplaces;
    Workplace _ticked;
};

/// Asks where a staff member is to work. The caller does the assigning.
class KQPfUIQueryFoodTruckToWork : public DialogBase {
public:
    /// The truck for crew, the branch for a busser; None for the other, and for both on closing.
    using ExitCallback = Callback<void(KQCityType, KQFoodTruckType)>;

    // Set by the template.
    Ref<KQPfUIQueryFoodTruckToWorkItem> _staffItem;

    /// Without a callback it goes back to the pool unshown.
    void ShowDialogBox(uint64_t staffID, KQStaffType staffType, bool pauseTimer, bool withEffect,
                       ExitCallback onExit);

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;

private:
    ExitCallback _OnExit;
};
