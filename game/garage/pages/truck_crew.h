#pragma once

#include "game/garage/pages/truck_page.h"

class StaffAssignmentPanel;
class StaffPost;

/// The crew of the selected truck, and the hired crew who work on no truck. Plus offers a hire
/// when nobody is free.
class KQPfUIGarageMenuAppPageTruck_AssignCrew : public TruckSubPage {
public:
    // Set by the template.
    Ref<StaffAssignmentPanel> _staffPanel;
    Ref<Node> _pointEffect;  ///< Optional: where a hire's effect plays.

protected:
    void _MyAwake() override;
    Routine _CoroutineTryToShowCurrentTaskTutorial(KQStaticTaskInfoData task) override;

private:
    void _OnRefreshTruck() override;
};
