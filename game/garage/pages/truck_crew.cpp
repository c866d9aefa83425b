#include "game/garage/pages/truck_crew.h"

#include "game/core/managers.h"
#include "game/ui/phone/staff_assignment.h"

void KQPfUIGarageMenuAppPageTruck_AssignCrew::_MyAwake() {
    if (!Wired(_staffPanel))
        return;
    StaffAssignmentPanel& panel = *_staffPanel;
    panel.OnStaffAssigned = {this, [this](StaffPost, uint64_t) { _OnStaffMoved(true); }};
    panel.OnStaffUnassigned = {this, [this](StaffPost, uint64_t) { _OnStaffMoved(false); }};
    panel.OnStaffHired = {this, &KQPfUIGarageMenuAppPageTruck_AssignCrew::_OnStaffHired};
    panel.OnNotEnoughEnergyOnPurchasingStaff = {
        this, [this] {
            if (_evt_managingAppEffect)
                _evt_managingAppEffect->OnEvent_NotEnoughEnergy();
        }};
}

void KQPfUIGarageMenuAppPageTruck_AssignCrew::_OnRefreshTruck() {
    _staffPanel->SetPost(_currentFoodTruckType);
}

void KQPfUIGarageMenuAppPageTruck_AssignCrew::_OnStaffMoved(bool isAssigned) {
    if (!_evt_garageApp)
        return;
    if (isAssigned)
        _evt_garageApp->OnApp_Truck_Crew_Assigned(_currentFoodTruckType);
    else
        _evt_garageApp->OnApp_Truck_Crew_Unassigned(_currentFoodTruckType);
}

void KQPfUIGarageMenuAppPageTruck_AssignCrew::_OnStaffHired(const StaffHire& hire) {
    Hub().Util_Effect_ShowUpgradedInUGUI((_pointEffect ? *_pointEffect : GetNode()).Position(),
                                         true, false);
    if (_evt_garageApp)
        _evt_garageApp->OnApp_Staff_Hired(hire.staffType, hire.isPermanent, hire.isHiredByRV);
    _ReportTask(KQTask::Task_HireStaff, {.staff = hire.staffType});
}

Routine KQPfUIGarageMenuAppPageTruck_AssignCrew::_CoroutineTryToShowCurrentTaskTutorial(
    KQStaticTaskInfoData task) {
    co_await NextFrame();
    if (task.TaskType == KQTask::Task_HireStaff &&
        DescriptorElement::Staff_IsTypeFoodTruckCrew(task.TargetStaffType))
        _TryToShowTutorialTap(_staffPanel->_assignStaffItem->GetCenterPointForPlusButton());
}
