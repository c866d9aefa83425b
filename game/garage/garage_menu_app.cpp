/*
 * Keeps the phone's rows of trucks and branches in step with what the player owns, and relays each
 * choice outward. The records are read into two lists, and a position in a list is also the
 * button's index in its row, so a list must be rebuilt before its row, and the row before a
 * selection. A chosen button is reported to the open page first, then to the callback set from
 * outside. When a tab opens it goes the other way: the outside callback comes first, then the rows
 * show or hide and the page receives the current truck and branch.
 */
#include "game/garage/garage_menu_app.h"

#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/object_pool.h"
#include "game/dialogs/garage/buy_dialogs.h"
#include "game/effects/ui_bursts.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/tables/task_info.h"
#include "game/ui/kit/buttons/check_button.h"
#include "game/ui/kit/buttons/radio_group.h"
#include "game/ui/kit/buttons/start_selling_button.h"

using enum KQTabMenuItemType;

namespace {

// Gives the position of the value, or -1 when the list lacks it: the last of three gives 2.
// Callers must test for the negative before using it as a button index.
template <class T>
int IndexOf(const std::vector<T>& list, T value) {
    const auto found = std::ranges::find(list, value);
    return found == list.end() ? -1 : int(found - list.begin());
}

}  // namespace

// Hooking up stops at the first missing control among the two rows and the start button; the
// boost's check is optional.
void KQPfUIGarageMenuApp::_MyAwake() {
    if (!_radioGroupFoodTrucks || !_radioGroupBranches)
        return;
    _radioGroupFoodTrucks->OnRadioButtonSelectionChanged = {
        this, &KQPfUIGarageMenuApp::_OnRadioFoodTruckButtonSelectionChanged};
    _radioGroupFoodTrucks->OnRadioPlusButtonClicked = {
        this, [this](KQPfUIRadioButtonGroupButton&) { _OnRadioFoodTruckButtonClickedPlus(); }};
    _radioGroupBranches->OnRadioButtonSelectionChanged = {
        this, &KQPfUIGarageMenuApp::_OnRadioBranchButtonSelectionChanged};
    _radioGroupBranches->OnRadioPlusButtonClicked = {
        this, [this](KQPfUIRadioButtonGroupButton&) { _OnRadioBranchButtonClickedPlus(); }};
    if (!_btnUIStartSelling)
        return;
    // The lambda looks the callback up when the click comes, so OnButtonStartSelling may be set or
    // replaced after this has run.
    _btnUIStartSelling->OnButtonClicked = {this, [this] { OnButtonStartSelling(); }};
    if (_checkXPBoost)
        _checkXPBoost->OnCheckButtonClicked = {
            this, [this](KQPfUICheckButton&) { OnCheckButtonXPBoostClicked(); }};
}

void KQPfUIGarageMenuApp::OnStart() {
    _RefreshOwnedFoodTrucks();
    _RefreshOwnedBranches();
    _RefreshRadioFoodTrucks();
    _RefreshRadioBranches();
    if (_radioGroupFoodTrucks && !_allRetainedFoodTruckTypes.empty()) {
        // Stored directly rather than left to the row, so CurrentSelectedFoodTruck answers from
        // here on. With no truck owned it stays None.
        _radioCurrentFoodTruck = _allRetainedFoodTruckTypes.front();
        _radioGroupFoodTrucks->SetSelectedButtonIndex(0, false);
    }
    if (_radioGroupBranches && !_allRetainedBranchTypes.empty()) {
        _radioCurrentBranch = _allRetainedBranchTypes.front();
        _radioGroupBranches->SetSelectedButtonIndex(0, false);
    }
}

// The list follows the catalogue's order, not the order of purchase. Owning the first and third
// truck gives them buttons 0 and 1; buying the second makes it button 1 and moves the third to 2,
// so an index kept from before a rebuild may point to another truck.
void KQPfUIGarageMenuApp::_RefreshOwnedFoodTrucks() {
    _allRetainedFoodTruckTypes.clear();
    const ArchiveGlobalItems& items = Archives().GlobalItems();
    for (const KQFoodTruckType truck : KQInteractableType::GetAllFoodTruckTypes())
        if (truck != KQFoodTruckType::None && items.HasFoodTruck(truck))
            _allRetainedFoodTruckTypes.push_back(truck);
    _hasAllFoodTruckTypes =
        _allRetainedFoodTruckTypes.size() >= KQInteractableType::GetAllFoodTruckTypes().size();
}

// Leaves _radioCurrentBranch as it was; the caller selects again once the row matches the new
// list.
void KQPfUIGarageMenuApp::_RefreshOwnedBranches() {
    _allRetainedBranchTypes.clear();
    const ArchiveGlobalItems& items = Archives().GlobalItems();
    for (const KQCityType city : DescriptorElement::GetAllCityTypes())
        if (city != KQCityType::None && items.HasBranch(city))
            _allRetainedBranchTypes.push_back(city);
    _hasAllBranchTypes =
        _allRetainedBranchTypes.size() >= DescriptorElement::GetAllCityTypes().size();
}

void KQPfUIGarageMenuApp::_RefreshRadioFoodTrucks() {
    if (!_radioGroupFoodTrucks || _allRetainedFoodTruckTypes.empty())
        return;
    const int count = int(_allRetainedFoodTruckTypes.size());
    // The count covers the owned trucks alone and the "+" is asked for separately, so with 2 of 5
    // trucks owned the loop below fills buttons 0 and 1 only.
    _radioGroupFoodTrucks->SetTotalRadioButtonCount(count, !_hasAllFoodTruckTypes);
    for (int i = 0; i < count; ++i) {
        const KQFoodTruckType truck = _allRetainedFoodTruckTypes[size_t(i)];
        _radioGroupFoodTrucks->SetRadioButtonIcon(i, Tables().FoodTruck.IconOf(truck));
        _radioGroupFoodTrucks->SetRadioButtonText(i, KQLocaleHandler::NameOfFoodTruck(truck));
    }
}

void KQPfUIGarageMenuApp::_RefreshRadioBranches() {
    if (!_radioGroupBranches || _allRetainedBranchTypes.empty())
        return;
    const int count = int(_allRetainedBranchTypes.size());
    _radioGroupBranches->SetTotalRadioButtonCount(count, !_hasAllBranchTypes);
    for (int i = 0; i < count; ++i) {
        const KQCityType branch = _allRetainedBranchTypes[size_t(i)];
        _radioGroupBranches->SetRadioButtonIcon(i, Tables().Branch.IconOf(branch));
        _radioGroupBranches->SetRadioButtonText(i, KQLocaleHandler::NameOfBranch(branch));
    }
}

// An index outside the owned list is dropped before anything changes. The open page is sent the
// branch along with the truck here, whereas a change of branch sends the branch alone.
void KQPfUIGarageMenuApp::_OnRadioFoodTruckButtonSelectionChanged(
    KQPfUIRadioButtonGroupButton& button) {
    const int index = button.ButtonIndex;
    if (index < 0 || index >= int(_allRetainedFoodTruckTypes.size()))
        return;
    _radioCurrentFoodTruck = _allRetainedFoodTruckTypes[size_t(index)];
    _SendCurrentRadioOptionToActivePage();
    OnRadioButtonFoodTruckSelectionChanged(_radioCurrentFoodTruck);
}

void KQPfUIGarageMenuApp::_OnRadioBranchButtonSelectionChanged(
    KQPfUIRadioButtonGroupButton& button) {
    const int index = button.ButtonIndex;
    if (index < 0 || index >= int(_allRetainedBranchTypes.size()))
        return;
    _radioCurrentBranch = _allRetainedBranchTypes[size_t(index)];
    if (auto* page = As<KQPfUIGarageAppPageBase>(GetActiveTabMenu()))
        page->OnCurrentBranchChanged(_radioCurrentBranch);
    OnRadioButtonBranchSelectionChanged(_radioCurrentBranch);
}

// Stores the truck before moving the row, so code that runs before the row's report already reads
// the new choice. That report then stores the same value again and is what tells the page. A truck
// that isn't owned is ignored, and the old selection stays.
void KQPfUIGarageMenuApp::SelectRadioButtonFoodTruck(KQFoodTruckType truck) {
    const int index = IndexOf(_allRetainedFoodTruckTypes, truck);
    if (index < 0)
        return;
    _radioCurrentFoodTruck = truck;
    if (_radioGroupFoodTrucks)
        _radioGroupFoodTrucks->SetSelectedButtonIndex(index, true);
}

void KQPfUIGarageMenuApp::SelectRadioButtonBranch(KQCityType branch) {
    const int index = IndexOf(_allRetainedBranchTypes, branch);
    if (index < 0)
        return;
    _radioCurrentBranch = branch;
    if (_radioGroupBranches)
        _radioGroupBranches->SetSelectedButtonIndex(index, true);
}

void KQPfUIGarageMenuApp::ShowRadioButtonFoodTruck(bool show) {
    SetActive(_radioGroupFoodTrucks.Get(), show);
}

void KQPfUIGarageMenuApp::ShowRadioButtonBranch(bool show) {
    SetActive(_radioGroupBranches.Get(), show);
}

// A selection that is still None is not sent, so a page's handlers are called from here with real
// trucks and branches only.
void KQPfUIGarageMenuApp::_SendCurrentRadioOptionToActivePage() {
    auto* page = As<KQPfUIGarageAppPageBase>(GetActiveTabMenu());
    if (!page)
        return;
    if (_radioCurrentFoodTruck != KQFoodTruckType::None)
        page->OnCurrentFoodTruckChanged(_radioCurrentFoodTruck);
    if (_radioCurrentBranch != KQCityType::None)
        page->OnCurrentBranchChanged(_radioCurrentBranch);
}

// Works out which rows the main tab needs and which sub tab is open in it, then reports both.
// Truck management gives trucks, no branches and its page's sub tab; crew management gives neither
// row but still a sub tab; stocking up gives trucks and None as the sub tab.
void KQPfUIGarageMenuApp::_OnActiveTabMenu(KQTabMenuItemType tab) {
    KQPfUIGarageAppPageBase::_OnActiveTabMenu(tab);
    if (_btnUIStartSelling) {
        // The bank is the one main tab that hides the start button.
        if (tab == Garage_Main_Bank)
            _btnUIStartSelling->HideButton(true);
        else
            _btnUIStartSelling->ShowButton();
    }
    bool trucks = false;
    bool branches = false;
    KQTabMenuItemType subTab = None;
    switch (tab) {
    case Garage_Main_StockUp: trucks = true; break;
    case Garage_Main_TruckManagement: trucks = true; [[fallthrough]];
    case Garage_Main_BranchManagement:
        // Truck management falls through to here as well, so the tab is compared again; a plain
        // true would show the branches' row over the trucks' page.
        branches = tab == Garage_Main_BranchManagement;
        [[fallthrough]];
    case Garage_Main_CrewManagement: {
        const PhonePage* page = GetPageFor(tab);
        // A page with no sub tab open yet has no pair to report, so this leaves before the
        // callback, the rows and the page are touched.
        if (!page || !page->GetActiveTabMenu())
            return;
        subTab = page->GetActiveTabMenuType();
        break;
    }
    default: break;
    }
    if (!OnTabActivated)
        return;
    OnTabActivated(tab, subTab, _radioCurrentBranch, _radioCurrentFoodTruck);
    // The rows are switched after the callback, so whatever it does to their visibility is
    // overridden here.
    ShowRadioButtonFoodTruck(trucks);
    ShowRadioButtonBranch(branches);
    _SendCurrentRadioOptionToActivePage();
}

// The list runs from the inner page outward: pages[0] is the sub page that has opened and pages[1]
// the main page around it. The report is made only if that main page is the open tab, so a change
// inside another page stays quiet.
void KQPfUIGarageMenuApp::_OnActiveTabMenuInSubPage(const std::vector<PhonePage*>& pages) {
    if (pages.size() < 2 || !pages[0] || !pages[1] || !OnTabActivated ||
        pages[1] != GetActiveTabMenu())
        return;
    OnTabActivated(pages[1]->TabPageType(), pages[0]->TabPageType(), _radioCurrentBranch,
                   _radioCurrentFoodTruck);
}

// Points the tutorial's tap at the control that fulfils the task: the "+" of a row for a purchase,
// or the start button. Other tasks, and controls that are absent, leave the target null and show
// no tap.
Routine KQPfUIGarageMenuApp::_CoroutineTryToShowCurrentTaskTutorial(KQStaticTaskInfoData task) {
    Node* target = nullptr;
    switch (task.TaskType) {
    case KQTask::GarageTask_BuyNewBranch:
        target = _radioGroupBranches ? _radioGroupBranches->GetCenterPointOfPlusButton() : nullptr;
        break;
    case KQTask::GarageTask_BuyNewFoodTruck:
        target =
            _radioGroupFoodTrucks ? _radioGroupFoodTrucks->GetCenterPointOfPlusButton() : nullptr;
        break;
    case KQTask::GarageTask_StartSelling:
        target = _btnUIStartSelling ? &_btnUIStartSelling->GetCenterPoint() : nullptr;
        break;
    default: break;
    }
    if (target)
        _TryToShowTutorialTap(*target, 0);
    // Nothing here waits; this statement is what makes the function a coroutine, as its Routine
    // return type requires.
    co_return;
}

void KQPfUIGarageMenuApp::ButtonStartSelling_SetEnabled(bool enabled) {
    if (_btnUIStartSelling)
        _btnUIStartSelling->SetEnabled(enabled);
}

void KQPfUIGarageMenuApp::CheckButtonXPBoost_SetChecked(bool isChecked) {
    if (_checkXPBoost)
        _checkXPBoost->SetChecked(isChecked);
}

void KQPfUIGarageMenuApp::CheckButtonXPBoost_ShowCheckedEffect() {
    if (!_checkXPBoost)
        return;
    auto* burst =
        Pool().PopupObject<KQPfUIEffectUIParticleAutoDestroy>(PoolId::KQPfUIEffectUpgraded);
    if (!burst)
        return;
    // Placed before it starts, so the burst plays over the check from the beginning.
    burst->SetPositionInUGUI(_checkXPBoost->GetCenterPoint().Position());
    burst->StartEffect();
}

void KQPfUIGarageMenuApp::_OnRadioFoodTruckButtonClickedPlus() {
    auto* dialog = Pool().PopupObject<KQPfUIDialogBuyTruck>(PoolId::KQPfUIDialogBuyTruck);
    if (!dialog)
        return;
    // Lets the dialog send the player to another main tab and sub tab of this phone. Both handlers
    // are attached before the dialog is shown.
    dialog->OnGoToMainPage = {this, [this](KQTabMenuItemType main, KQTabMenuItemType sub) {
                                  SetActiveTabMenu(main, sub);
                              }};
    dialog->OnFoodTruckPurchased = {this, &KQPfUIGarageMenuApp::_OnFoodTruckPurchased};
    dialog->ShowDialogBox(false, {this, [](PurchaseDialogBase&) {}});
}

void KQPfUIGarageMenuApp::_OnRadioBranchButtonClickedPlus() {
    auto* dialog = Pool().PopupObject<KQPfUIDialogBuyBranch>(PoolId::KQPfUIDialogBuyBranch);
    if (!dialog)
        return;
    dialog->OnBranchPurchased = {this, &KQPfUIGarageMenuApp::_OnBranchPurchased};
    dialog->ShowDialogBox(false, {this, [](PurchaseDialogBase&) {}});
}

// Runs after the truck has entered the records, because the list is read back from them. Selecting
// before the two refreshes would find no such truck and return without a change. The effect
// receiver and the task are told last, when the new truck is already the current one.
void KQPfUIGarageMenuApp::_OnFoodTruckPurchased(KQFoodTruckType truck) {
    _RefreshOwnedFoodTrucks();
    _RefreshRadioFoodTrucks();
    SelectRadioButtonFoodTruck(truck);
    if (_evt_garageApp)
        _evt_garageApp->OnApp_Truck_FoodTruckPurchased(truck);
    _ReportTask(KQTask::GarageTask_BuyNewFoodTruck, {.foodTruck = truck});
}

// Needs the same order as a truck's purchase: list, row, selection, then the reports.
void KQPfUIGarageMenuApp::_OnBranchPurchased(KQCityType branch) {
    _RefreshOwnedBranches();
    _RefreshRadioBranches();
    SelectRadioButtonBranch(branch);
    if (_evt_garageApp)
        _evt_garageApp->OnApp_Branch_NewBranch_Purchased(branch);
    _ReportTask(KQTask::GarageTask_BuyNewBranch, {.branch = branch});
}
