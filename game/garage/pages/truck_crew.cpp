/*
 * Hands the selected truck to the staff panel as its post on each refresh, and for a task to hire
 * truck crew points the hint at the panel's plus button a frame later.
 */
#include "game/garage/pages/truck_crew.h"

#include "game/ui/phone/staff_assignment.h"

void KQPfUIGarageMenuAppPageTruck_AssignCrew::_MyAwake() {
    if (Wired(_staffPanel))
        _WireStaffPanel(*_staffPanel, _pointEffect);
}

void KQPfUIGarageMenuAppPageTruck_AssignCrew::_OnRefreshTruck() {
    _staffPanel->SetPost(_currentFoodTruckType);
}

Routine KQPfUIGarageMenuAppPageTruck_AssignCrew::_CoroutineTryToShowCurrentTaskTutorial(
    KQStaticTaskInfoData task) {
    co_await NextFrame();
    if (task.TaskType == KQTask::Task_HireStaff &&
        DescriptorElement::Staff_IsTypeFoodTruckCrew(task.TargetStaffType))
        _TryToShowTutorialTap(_staffPanel->_assignStaffItem->GetCenterPointForPlusButton());
}
