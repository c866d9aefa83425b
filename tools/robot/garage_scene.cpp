/*
 * Drives the garage scene by touch: it waits for the phone, moves between its tabs, trucks and
 * branches, buys and upgrades through its pages and dialogs, and starts the selling. The tab and
 * selection helpers look their target up in the phone's own bars and lists and tap the matching
 * button; the purchases build on them. Jobs that buy, grow or unpark end by waiting for the
 * archive to show the result. EnterGarage has to come first, since App, on which the others rely,
 * does not wait for the phone but fails without it.
 */
#include "game/archive/archive_manager.h"
#include "game/dialogs/garage/buy_dialogs.h"
#include "game/dialogs/garage/start_selling.h"
#include "game/flow/scene_manager.h"
#include "game/garage/controller_garage.h"
#include "game/garage/garage_menu_app.h"
#include "game/ui/hud/next_task.h"
#include "game/ui/kit/buttons/radio_group.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/kit/buttons/start_selling_button.h"
#include "game/ui/kit/tab_menu.h"
#include "game/ui/kit/tab_menu_item.h"
#include "game/ui/phone/branch_cards.h"
#include "game/ui/tutorial/tutorial_base.h"
#include "game/ui/tutorial/tutorial_tap.h"
#include "tools/robot/garage.h"

namespace garage_jobs {
namespace {

// Longest wait for a change of scene, both into the garage and from there into the store.
constexpr float kLaunchSeconds = 30;
/// Seconds that a page takes to slide in.
constexpr float kSlideSeconds = 0.5f;

// A page without a bar and a bar without the tab end in the same failure, so callers get a
// reference that they need not test.
KQPfUITabMenuItem& TabOf(const PhonePage& page, KQTabMenuItemType tab) {
    KQPfUIMyGameTabMenuHandler* bar = page.TabMainMenu();
    KQPfUITabMenuItem* item = bar ? bar->GetTabMenuItemOf(tab) : nullptr;
    if (!item)
        FailPlay("the phone has no tab {}", EnumName(tab));
    return *item;
}

// Turns a value into its place in the list, which TapRadio takes as the number of the button: the
// last of three values gives 2. This holds as long as the list and the row of buttons run in the
// same order.
template <class T>
int IndexOf(const std::vector<T>& list, T value) {
    const auto found = std::ranges::find(list, value);
    if (found == list.end())
        FailPlay("the phone does not list {}", EnumName(value));
    return int(found - list.begin());
}

// The pause gives the page time to follow the new selection before the caller looks for anything
// on it.
void TapRadio(Robot& robot, const KQPfUIRadioButtonGroup& group, int index) {
    const auto* button = group.GetRadioButtonAt(index);
    if (!button)
        FailPlay("the row has no button {}", index);
    robot.TapOn(button->GetCenterPoint());
    robot.Wait(kSlideSeconds);
}

}  // namespace

// Changes the game's state by direct calls and needs no robot, unlike the jobs below, which work
// through touches.
void PrepareLaunchIntoGarage() {
    Archives().GlobalItems().SetStartSellingBegun(false, true);
    TryToCountTutorial(TutorialID::InitialIntroductionOnTapTaskScreen);
}

// Looks the phone up on each call instead of keeping a pointer, so nothing stale is held here from
// one visit to the garage to the next.
KQPfUIGarageMenuApp& App() {
    auto* app = sight::Find<KQPfUIGarageMenuApp>();
    if (!app)
        FailPlay("the garage's phone is not there");
    return *app;
}

KQPfUIGarageMenuApp& EnterGarage(Robot& robot) {
    robot.WaitUntil(
        "the garage's phone",
        [] {
            // The controller can be in the scene before it is ready to start, so finding it is not
            // enough.
            const auto* garage = sight::Find<ControllerGameGarage>();
            return garage && garage->IsReadyToStart();
        },
        kLaunchSeconds);
    // Goes on until a call finds nothing to dismiss, so popups that follow one another are closed
    // before the phone is used.
    while (robot.TryToDismissPopup()) {
    }
    robot.Wait(1);
    return App();
}

// Works on two levels: the main tab is on the phone's own bar, the sub-tab on the bar of the page
// behind that main tab. The page is therefore fetched after the first tap and its slide. With
// `subTab` None, the job ends at the main tab.
void OpenTab(Robot& robot, KQTabMenuItemType mainTab, KQTabMenuItemType subTab) {
    KQPfUIGarageMenuApp& app = App();
    robot.TapOn(TabOf(app, mainTab).GetCenterPoint());
    robot.Wait(kSlideSeconds);
    if (subTab == KQTabMenuItemType::None)
        return;
    const PhonePage* page = app.GetPageFor(mainTab);
    if (!page)
        FailPlay("the phone has no page {}", EnumName(mainTab));
    robot.TapOn(TabOf(*page, subTab).GetCenterPoint());
    robot.Wait(kSlideSeconds);
}

// The truck must be an owned one, as IndexOf fails on a truck that the phone does not list. One
// that is already selected costs no tap and no wait.
void SelectTruck(Robot& robot, KQFoodTruckType truck) {
    KQPfUIGarageMenuApp& app = App();
    if (app.CurrentSelectedFoodTruck() == truck)
        return;
    TapRadio(robot, *app._radioGroupFoodTrucks, IndexOf(app.OwnedFoodTrucks(), truck));
}

void SelectBranch(Robot& robot, KQCityType branch) {
    KQPfUIGarageMenuApp& app = App();
    if (app.CurrentSelectedBranch() == branch)
        return;
    TapRadio(robot, *app._radioGroupBranches, IndexOf(app.OwnedBranches(), branch));
}

void StartSelling(Robot& robot, KQCityType branch) {
    robot.TapOn(App()._btnUIStartSelling->GetCenterPoint());
    robot.Wait(1);
    // Both dialogs are optional. The warning is answered first, and the choice of a branch is
    // looked for after it has had time to go.
    if (const auto* warning = sight::Find<KQPfUIDialogQueryStartAnyway>()) {
        robot.Shot("start_anyway");
        robot.TapOn(*warning->_btnYes);
        robot.Wait(1);
    }
    // If the game offers no choice, `branch` has no part in the start, and the wait for the store
    // follows at once.
    if (const auto* choice = sight::Find<KQPfUIChooseBranchToWork>()) {
        robot.Shot("choose_branch");
        // The day's start destroys the dialog with all that waits in the pool.
        const auto row = std::ranges::find_if(choice->_branchItems, [branch](const auto& one) {
            return one && one->BranchType() == branch;
        });
        if (row == choice->_branchItems.end())
            FailPlay("the choice has no row for {}", EnumName(branch));
        robot.TapOn(*(*row)->_button);
    }
    robot.WaitUntil(
        "the store", [] { return GetScenes().CurrentName() == KQSceneManager::kPlay; },
        kLaunchSeconds);
}

}  // namespace garage_jobs

namespace garage_jobs {
namespace {

// The common path of buying a truck or a branch: the plus of the radio row opens the dialog, the
// row of the wanted type is bought, and the dialog is closed. The getter comes as a member pointer
// because the two row classes name it differently, FoodTruckType and BranchType.
template <class Dialog, class Row, class Type>
void Buy(Robot& robot, const KQPfUIRadioButtonGroup& row, Type type, Type (Row::*typeOf)() const,
         const std::function<bool()>& isOwned) {
    const Node* plus = row.GetCenterPointOfPlusButton();
    if (!plus)
        FailPlay("the phone offers nothing more to buy");
    robot.TapOn(*plus);
    const Dialog& dialog = robot.WaitFor<Dialog>("the purchases");
    robot.Wait(kSlideSeconds);
    robot.Shot("purchases");
    // Waits for the row and not just for the dialog, since the tap below dereferences what the
    // same search finds.
    robot.WaitUntil(fmt::format("a row for {}", EnumName(type)), [&] {
        return sight::Find<Row>([&](const Row& one) { return (one.*typeOf)() == type; });
    });
    robot.TapOn(
        *sight::Find<Row>([&](const Row& one) { return (one.*typeOf)() == type; })->_btnPurchase);
    robot.WaitUntil(fmt::format("{} owned", EnumName(type)), isOwned);
    // `dialog` was found before the purchase, so this tap relies on the dialog staying open until
    // the records show the new owner.
    robot.TapOn(*dialog._btnExit);
    robot.Wait(kSlideSeconds);
}

}  // namespace

void OpenTaskPage(Robot& robot) {
    const auto& widget = robot.WaitFor<KQPfUINextTask>("the task");
    robot.TapOn(*widget._btnTask);
    robot.Wait(1);
}

// Returns false if no hint turns up in the time given, which lets a caller repeat it until the
// hints run out.
bool TapTaskHint(Robot& robot) {
    if (!robot.TryWaitUntil([] { return sight::Find<KQPfUITutorialTap>() != nullptr; }, 2))
        return false;
    // The spot is read from the hint's moving object at this moment, and the conversion to Vec2
    // drops its depth.
    const Vec3 point = sight::Find<KQPfUITutorialTap>()->_moveObject->Position();
    robot.Tap(Vec2(point));
    robot.Wait(1);
    return true;
}

void BuyTruck(Robot& robot, KQFoodTruckType truck) {
    // The main tab is enough, because the plus belongs to the phone's own row of trucks and not to
    // one of the pages.
    OpenTab(robot, KQTabMenuItemType::Garage_Main_TruckManagement);
    Buy<KQPfUIDialogBuyTruck, KQPfUIDialogBuyTruckItem>(
        robot, *App()._radioGroupFoodTrucks, truck, &KQPfUIDialogBuyTruckItem::FoodTruckType,
        [truck] { return Archives().GlobalItems().HasFoodTruck(truck); });
}

void BuyBranch(Robot& robot, KQCityType branch) {
    OpenTab(robot, KQTabMenuItemType::Garage_Main_BranchManagement);
    Buy<KQPfUIDialogBuyBranch, KQPfUIDialogBuyBranchItem>(
        robot, *App()._radioGroupBranches, branch, &KQPfUIDialogBuyBranchItem::BranchType,
        [branch] { return Archives().GlobalItems().HasBranch(branch); });
}

void GrowBranch(Robot& robot, KQCityType branch) {
    OpenTab(robot, KQTabMenuItemType::Garage_Main_BranchManagement,
            KQTabMenuItemType::Garage_Main_BranchManagement_Expansion);
    SelectBranch(robot, branch);
    // The branch's data is dereferenced untested, so the branch has to be owned. The lambda reads
    // the level anew for each poll of the wait.
    const auto level = [branch] {
        return Archives().BranchDataOf(branch)->GlobalData().GetCurrentBranchSectionLevel();
    };
    const int before = level();
    const auto& item = robot.WaitFor<KQPfUIGarageMenuAppPageBranch_Expansion_Item>("the growth");
    robot.TapOn(*item._btnUpgradeBranch);
    robot.WaitUntil("the branch's next level", [&] { return level() > before; });
}

}  // namespace garage_jobs

namespace garage_jobs {

// The reverse of ParkTruck. The records tell which branch the truck stands in, and that branch has
// to be selected before the truck's cell can be looked for on the page.
void UnparkTruck(Robot& robot, KQFoodTruckType truck) {
    // Held by reference, so the last wait sees the records as they change and not a copy from
    // before the tap.
    const ArchiveGlobalItems& items = Archives().GlobalItems();
    const auto* site = items.FindAssignedBranchOfFoodTruck(truck);
    if (!site)
        FailPlay("{} is parked nowhere", EnumName(truck));
    OpenTab(robot, KQTabMenuItemType::Garage_Main_BranchManagement,
            KQTabMenuItemType::Garage_Main_BranchManagement_AssignFoodTruck);
    SelectBranch(robot, site->AssignedBranch);
    const auto isTruck = [truck](const KQPfUIAssignFoodTruckBranchItem& cell) {
        return cell.GetAssignedFoodTruck() == truck && cell.IsVisibleInHierarchy();
    };
    robot.WaitUntil(fmt::format("{} on its site", EnumName(truck)), [&] {
        return sight::Find<KQPfUIAssignFoodTruckBranchItem>(isTruck) != nullptr;
    });
    robot.TapOn(*sight::Find<KQPfUIAssignFoodTruckBranchItem>(isTruck)->_btnUnassign);
    robot.WaitUntil(fmt::format("{} in the garage", EnumName(truck)),
                    [&] { return !items.IsFoodTruckAssigned(truck); });
}

}  // namespace garage_jobs
