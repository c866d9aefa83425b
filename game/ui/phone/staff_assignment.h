#pragma once

#include "game/ui/phone/assigned_staff.h"
#include "game/ui/phone/staff_post.h"

class ListView;

/// The staff of one post, and a list of those who are free. Plus assigns the first who is free, or
/// offers a hire when nobody is; a tap on a portrait moves that person to the other side. Every
/// change is saved before it is reported.
class StaffAssignmentPanel : public Component {
public:
    // Set by the template.
    Ref<KQPfUIAssignFoodTruckCrew> _assignStaffItem;
    Ref<Node> _rootNoUnassignedCrew;
    Ref<Node> _rootHasUnassignedCrew;
    Ref<ListView> _listScrollView;  ///< Of KQPfUIAssignFoodTruckCrewItem.

    /// Also for someone who has just been hired, after OnStaffHired.
    Callback<void(StaffPost, uint64_t staffID)> OnStaffAssigned;
    Callback<void(StaffPost, uint64_t staffID)> OnStaffUnassigned;
    Callback<void(const StaffHire&)> OnStaffHired;
    Action OnNotEnoughEnergyOnPurchasingStaff;

    StaffPost Post() const { return _post; }
    /// Draws it, title and icon included.
    void SetPost(StaffPost post);
    void RefreshUI();

protected:
    void OnCreate() override;
    void OnDisable() override { ReturnToPool(_dlgQueryHireStaff); }

    /// Those that can be filled.
    virtual int _SlotCount() const { return _post.SlotCount(); }

private:
    void _FillCell(KQPfUIAssignFoodTruckCrewItem& cell, int index);
    void _OnButtonPlus();
    void _TryToAssign(uint64_t staffID);
    void _Release(uint64_t staffID);
    void _OnHireDialogExit(const StaffHire& hire);

    StaffPost _post;
    std::vector<ArchiveGlobalStaff::KQStaffInfoData> _freeStaff;
    Lease<KQPfUIQueryHireStaff> _dlgQueryHireStaff;
};

/// The bussers of a branch, by the sections that are open in the store rather than by the level
/// that was bought.
class BranchBusserPanel : public StaffAssignmentPanel {
protected:
    int _SlotCount() const override { return Post().SlotCountInStore(); }
};
