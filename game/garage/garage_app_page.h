#pragma once

#include "engine/core/value.h"
#include "game/garage/app_interfaces.h"
#include "game/ui/phone/phone_page.h"

class KQPfUITutorialTap;
class StaffAssignmentPanel;
class StaffPost;
struct StaffHire;

/// A page of the garage's phone. The controller registers itself once on the root, and every page
/// of the tree then reaches it through the three receivers, any of which may be absent: a page
/// checks its receiver before it raises anything.
///
/// Refreshes carry up to three values whose meaning the page defines; the garage's pages pass the
/// selected truck or branch first.
class KQPfUIGarageAppPageBase : public PhonePage {
public:
    Ref<IUIGarageMenuAppEvents> _evt_garageApp;
    Ref<IUIManagingAppEffect> _evt_managingAppEffect;
    Ref<IUIGarageMenuAppUserTaskHandler> _evt_userTaskHandler;

    /// Takes the three receivers from the components of `owner`, for this page and all below it.
    /// Null clears them.
    void RegisterManagingAppEventObject(Node* owner);
    void UnregisterManagingAppEvents() { RegisterManagingAppEventObject(nullptr); }

    /// Redraws this page if it has that type, and those of its direct children that have it.
    void RefreshPage(KQTabMenuItemType pageType, Value param1 = {}, Value param2 = {},
                     Value param3 = {});
    /// Redraws this page and, with `includeChildren`, its direct children, but no deeper.
    void RefreshPage(bool includeChildren, Value param1 = {}, Value param2 = {}, Value param3 = {});

    /// Passed on to the current child; a page that uses the selection overrides these.
    virtual void OnCurrentFoodTruckChanged(KQFoodTruckType truck);
    virtual void OnCurrentBranchChanged(KQCityType branch);

    /// Clears the tap hints down the current path, and lets each page point at what does `task`.
    void TryToShowCurrentTaskTutorial(const KQStaticTaskInfoData& task);

protected:
    void OnHidePage() override;
    void OnDisable() override;
    void OnDestroy() override;
    const KQStaticTaskInfoData* _GetCurrentWorkingTask() const override;

    virtual void _OnRefreshUI(const Value& /*param1*/, const Value& /*param2*/,
                              const Value& /*param3*/) {}
    /// Starts after the hints below have been cleared; the base's ends at once.
    virtual Routine _CoroutineTryToShowCurrentTaskTutorial(KQStaticTaskInfoData task);

    /// Replaces this page's tap hint with one on `target`, which shows after `invisibleTime`
    /// seconds and goes at the first touch.
    void _TryToShowTutorialTap(Node& target, float invisibleTime = 0);
    void _TryToClearTutorialTap();

    /// Tells the task handler, if there is one, of a deed that may finish the garage's task, and
    /// lets the task widget move on.
    void _ReportTask(KQTask task, const TaskDetails& details = {});

    /// Tells the effect receiver that the money or energy falls short; with none, says so itself.
    void _TellNotEnoughMoney();
    void _TellNotEnoughEnergy();

    /// Tells the garage that someone was placed at `post`, or sent back from it.
    void _ReportStaffMoved(StaffPost post, bool isAssigned);
    /// Tells the garage of a hire, and reports the task.
    void _ReportStaffHired(const StaffHire& hire);
    /// Wires a staff panel on this page: moves and hires are reported, a hire plays its effect at
    /// `effectPoint` (at this page while that is empty), and a hire short of energy tells the
    /// effect receiver.
    void _WireStaffPanel(StaffAssignmentPanel& panel, const Ref<Node>& effectPoint);

private:
    Lease<KQPfUITutorialTap> _tutorialTap;
};

/// The garage's page of `type` below `page`, looked for in its direct children only.
template <class Page = KQPfUIGarageAppPageBase>
Page* GaragePageFor(const PhonePage& page, KQTabMenuItemType type) {
    return As<Page>(page.GetPageFor(type));
}
