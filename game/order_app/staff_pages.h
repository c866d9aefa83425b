#pragma once

#include "game/order_app/order_app_page.h"
#include "game/ui/phone/staff_assignment.h"

class KQPfUIManagingAppWorkSpeedItem;

/// The tab of crew, bussers and their speed.
class KQPfUIOrderAppPageStaff : public RelayingOrderAppPage {};

class KQPfOrderAppStaffAssignFoodTruckCrewItem : public StaffAssignmentPanel {};

class KQPfOrderAppStaffAssignBusserItem : public BranchBusserPanel {};

/// A list with a StaffAssignmentPanel for each post.
class OrderAppAssignmentPage : public KQPfUIOrderAppPageBase {
public:
    // Set by the template.
    Ref<ListView> _listView;

protected:
    virtual std::vector<StaffPost> _Posts() const = 0;
    virtual void _Report(StaffPost post, uint64_t staffID, bool isAssigned) = 0;

private:
    void _MyAwake() override { Wired(_listView); }
    void _OnRefreshUI() override;
    void _FillRow(StaffAssignmentPanel& row, int index);
    void _OnStaffMoved(StaffPost post, uint64_t staffID, bool isAssigned);

    std::vector<StaffPost> _posts;
};

/// The crews of the trucks in this branch.
class KQPfUIOrderAppPageStaffFoodTruckCrew : public OrderAppAssignmentPage {
private:
    std::vector<StaffPost> _Posts() const override;
    void _Report(StaffPost post, uint64_t staffID, bool isAssigned) override;
};

/// The bussers of this branch.
class KQPfUIOrderAppPageStaffBusser : public OrderAppAssignmentPage {
private:
    std::vector<StaffPost> _Posts() const override;
    void _Report(StaffPost post, uint64_t staffID, bool isAssigned) override;
};

/// Sells the next level of each kind of work.
class KQPfUIOrderAppPageStaffWorkingSpeed : public KQPfUIOrderAppPageBase {
public:
    // Set by the template.
    Ref<ListView> _listScrollView;

private:
    void _MyAwake() override { Wired(_listScrollView); }
    void _OnRefreshUI() override;
    void _FillRow(KQPfUIManagingAppWorkSpeedItem& row, int index);
    void _OnButtonUpgrade(KQPfUIManagingAppWorkSpeedItem& row);
};
