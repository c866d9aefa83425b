/*
 * Sets the garage scene up, then keeps the 3D view, the camera and the HUD in step with the phone
 * menu. OnCreate wires the phone's callbacks and finds the components on the same node, OnStart
 * fills the boards and binds the HUD, and the start routine plays the introductions before it
 * raises _readyToStart and opens the first tab. Until that flag is up, tab activations and the
 * per-frame hand check do nothing. Truck and branch callbacks go through _ShowTruck and
 * _ShowBranch, which arrange the view and return a camera to take. The tutorials here share one
 * leased hand, _handClick.
 */
#include "game/garage/controller_garage.h"

#include "engine/ui/label.h"
#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/afx_global.h"
#include "game/core/asset_managers.h"
#include "game/core/audio_manager.h"
#include "game/core/managers.h"
#include "game/core/my_helper.h"
#include "game/core/object_pool.h"
#include "game/dialogs/achievements.h"
#include "game/dialogs/introductions.h"
#include "game/dialogs/queries.h"
#include "game/flow/cameras/camera_manager.h"
#include "game/flow/open_settings.h"
#include "game/garage/branch_boards.h"
#include "game/garage/controller_ui_garage.h"
#include "game/garage/garage_elements.h"
#include "game/garage/garage_menu_app.h"
#include "game/store/game_manager.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"
#include "game/ui/hud/day_and_time.h"
#include "game/ui/hud/menu_garage_main.h"
#include "game/ui/hud/next_task.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/tutorial/hand_click.h"
#include "game/ui/tutorial/hand_fit.h"
#include "game/ui/tutorial/overlays.h"
#include "game/ui/tutorial/tutorial_base.h"
#include "game/ui/tutorial/tutorial_tap.h"

using enum KQTabMenuItemType;
using Mode = KQPfGarageElementFoodTruck::KQFoodTruckVisibleMode;

namespace {

/// Before the achievement button's overlay shows.
constexpr float kAchievementTutorialDelay = 0.25f;

}  // namespace

// The phone's callbacks are bound ahead of the wiring checks, so they are in place even when a
// required view is missing and the method returns early. An early return leaves _ui null, which is
// why the later methods test it before they reach for the HUD.
void ControllerGameGarage::OnCreate() {
    if (_menuApp) {
        _menuApp->RegisterManagingAppEventObject(&GetNode());
        _menuApp->OnButtonStartSelling = {this, &ControllerGameGarage::_OnButtonStartSelling};
        _menuApp->OnCheckButtonXPBoostClicked = {
            this, &ControllerGameGarage::_OnCheckButtonXPBoostClicked};
        _menuApp->OnTabActivated = {this, &ControllerGameGarage::_OnTabActivated};
        _menuApp->OnRadioButtonBranchSelectionChanged = {
            this, &ControllerGameGarage::_OnRadioButtonBranchSelectionChanged};
        _menuApp->OnRadioButtonFoodTruckSelectionChanged = {
            this, &ControllerGameGarage::_OnRadioButtonFoodTruckSelectionChanged};
    }
    if (!Wired(_garageElementFoodTruck) || !Wired(_garageElementStaff) ||
        !Wired(_garageElementBranch))
        return;
    _garageCamera = GetNode().Get<ControllerCameraManager>();
    if (!Wired(_garageCamera) || !Wired(_mapRoot))
        return;
    _ui = GetNode().Get<ControllerUIGarage>();
    // ParentHand decides only whether the UI controller learns of this one; _ui itself stays set
    // either way, so the HUD is still bound in OnStart.
    if (_ui && Wired(ParentHand))
        _ui->SetController(this);
}

void ControllerGameGarage::OnUpdate() {
    if (!_menuApp || !_readyToStart)
        return;
    // The search goes by type and not through _handClick, so a tap tutorial made by other code
    // counts as an existing hand too. The timing uses unscaled time, so it does not depend on the
    // game's time scale.
    const bool handExists = GetScenes().Find<KQPfUITutorialTap>() != nullptr;
    if (_handAfterDialogs.Update(handExists, AfxGlobal::InputSystem_WasTouchPressed(),
                                 IsCoveredFromAbove(&_menuApp->GetNode()), Time::UnscaledNow()))
        _TryToShowTutorialOnCurrentPage();
}

void ControllerGameGarage::OnStart() {
    if (_eventSystemForLateActive)
        _eventSystemForLateActive->SetActive(true);
    MyHelper::GetCamera();
    KQPfUIMenuGarageMain* hud = _ui ? _ui->MenuMain() : nullptr;
    if (hud && hud->UIDayAndTime())
        hud->UIDayAndTime()->StoreLevel_Refresh(true, 0);
    if (hud)
        _BindHud(*hud);
    // Fills the boards once from the records. Later events refresh just the branch they concern.
    _Handle_TryToSetAllTruckAndBussersInAllBranches();
    // The button stays hidden until its tutorial has been counted as shown; on the first visit the
    // tutorial's own callback reveals it.
    UIAchievementButton_Show(WasTutorialShown(TutorialID::MenuButton_Achievement));
    if (_ui)
        _ui->UINextTask_Show(false);
    if (_menuApp)
        _menuApp->CheckButtonXPBoost_SetChecked(Archives().Util_IsXPBoostActive());
    StartRoutine(_CoroutineStart());
}

void ControllerGameGarage::_BindHud(KQPfUIMenuGarageMain& hud) {
    // One action serves both add buttons, so the money and the energy counter lead to the same
    // Bank tab. The tab is opened through OnApp_MoveToMainTab, which copes with a missing phone.
    const Action toBank{this, [this] { OnApp_MoveToMainTab(Garage_Main_Bank, None); }};
    hud.OnButtonAddMoney = toBank;
    hud.OnButtonAddEnergy = toBank;
    hud.OnButtonSetting = {this, &ControllerGameGarage::_OnButtonSetting};
    hud.OnButtonAchievement = {this, &ControllerGameGarage::_OnButtonAchievement};
    if (KQPfUINextTask* widget = hud.UINextTask())
        widget->OnButtonTaskClicked = {this, [this](KQPfUINextTask&) { _OnButtonTaskClicked(); }};
}

// Runs the opening in a fixed order. The introduction is waited for until the player leaves it, so
// the task hand and the achievement card cannot start on top of it.
Routine ControllerGameGarage::_CoroutineStart() {
    co_await NextFrame();
    co_await _CoroutineTaskWidgetIntroduction();
    // Met tasks go first, so that the widget never shows one that is done.
    _TryToSkipCompletedTask();
    _TryToShowNextTaskUI();
    co_await _CoroutineAchievementButtonTutorial();
    // Has to be raised before the first tab opens: _OnTabActivated returns while it is false, so
    // the Stock Up tab would open without turning the view or the camera. It is raised without a
    // phone as well, so IsReadyToStart does not depend on one.
    _readyToStart = true;
    if (!_menuApp)
        co_return;
    _menuApp->ShowPage(0);
    _menuApp->SetActiveTabMenu(Garage_Main_StockUp);
}

// Tutorials of the HUD.

Routine ControllerGameGarage::_CoroutineTaskWidgetIntroduction() {
    if (WasTutorialShown(TutorialID::InitialIntroductionOnTapTaskScreen))
        co_return;
    co_await NextFrame();
    KQPfUIMenuGarageMain* hud = _ui ? _ui->MenuMain() : nullptr;
    // Without the widget the screen is given the origin, so the introduction still runs and can
    // still be left.
    const Vec3 position = hud && hud->UINextTask() ? hud->UINextTask()->GetPosition() : Vec3(0);
    const Ref screen = Pool().CreateObject<KQPfUIInitialIntroductionTapTask>(
        PoolId::KQPfUIInitialIntroductionTapTask);
    if (!screen)
        co_return;
    // The flag is shared by the screen's callback and the waiting routine, so it stays valid for
    // whichever of the two lasts longer.
    const auto isExit = std::make_shared<bool>(false);
    screen->ShowScreen(position, {this, [this, isExit] {
                                      *isExit = true;
                                      _PointHandAt(UITaskUI_GetCenterPoint());
                                  }});
    // Counted after the screen is known to exist. When the pool gives none, the routine has
    // already returned and the introduction remains due for a later visit.
    TryToCountTutorial(TutorialID::InitialIntroductionOnTapTaskScreen);
    co_await Until([isExit] { return *isExit; });
}

bool ControllerGameGarage::_CanShowTutorialForAchievementButton() const {
    return !WasTutorialShown(TutorialID::MenuButton_Achievement) &&
           Archives().Achievements().GetNotRewardedAchievementCount() > 0;
}

// Waits for the short delay but not for the card to be closed: the routine ends once StartTutorial
// returns, so the start routine goes on to open the first tab while the card may still be up. What
// follows the card is done in its callback.
Routine ControllerGameGarage::_CoroutineAchievementButtonTutorial() {
    // The order of the two tests matters. The tutorial is counted only when it is due, that is
    // when it was not shown before and at least one achievement waits for its reward.
    if (!_CanShowTutorialForAchievementButton() ||
        !TryToCountTutorial(TutorialID::MenuButton_Achievement))
        co_return;
    co_await Seconds(kAchievementTutorialDelay);
    auto* tutorial =
        Pool().CreateObject<KQPfUITutorialMenuButton>(PoolId::KQPfUITutorialMenuButton);
    if (!tutorial)
        co_return;
    tutorial->SetIcon(Hub().Sprites->IconButtonAchievement);
    tutorial->SetDescription(Localized(terms::TextTutorialButtonAchievement));
    // The card says to tap it: a hand left on the task would point elsewhere.
    _ClearHandClick();
    const Node* button = UIAchievementButton_GetCenterPoint();
    // The card has shown where the button is; the hand goes where the task leads, and to the
    // button only when no task is left.
    tutorial->StartTutorial(button ? button->Position() : Vec3(0),
                            {this, [this] {
                                 UIAchievementButton_Show(true);
                                 _ClearHandClick();
                                 if (!Archives().PlayerTask().Garage_IsAllTaskCleared())
                                     _TryToShowTutorialForCurrentTask();
                                 else if (Node* point = UIAchievementButton_GetCenterPoint())
                                     _PointHandAt(*point);
                             }});
}

// The lease holds one hand, so the previous one goes back to the pool before another is pointed.
// Callers therefore need not check whether a hand is already out.
void ControllerGameGarage::_PointHandAt(Node& point) {
    _ClearHandClick();
    PointHandAt(_handClick, point, &point);
}

void ControllerGameGarage::_ClearHandClick() { ReturnToPool(_handClick); }

void ControllerGameGarage::UIAchievementButton_Show(bool show) {
    KQPfUIMenuGarageMain* hud = _ui ? _ui->MenuMain() : nullptr;
    if (hud && hud->BtnAchievement())
        hud->BtnAchievement()->ShowObject(show, false);
}

Node* ControllerGameGarage::UIAchievementButton_GetCenterPoint() const {
    KQPfUIMenuGarageMain* hud = _ui ? _ui->MenuMain() : nullptr;
    return hud && hud->BtnAchievement() ? &hud->BtnAchievement()->GetCenterPoint() : nullptr;
}

Node& ControllerGameGarage::UITaskUI_GetCenterPoint() {
    KQPfUIMenuGarageMain* hud = _ui ? _ui->MenuMain() : nullptr;
    return hud && hud->UINextTask() ? hud->UINextTask()->GetCenterPoint() : GetNode();
}

// The 3D view follows the phone.

void ControllerGameGarage::_OnTabActivated(KQTabMenuItemType mainTab, KQTabMenuItemType subTab,
                                           KQCityType currentBranch,
                                           KQFoodTruckType currentFoodTruck) {
    if (!_readyToStart)
        return;
    switch (mainTab) {
    case Garage_Main_StockUp:
    case Garage_Main_TruckManagement:
        // Stock Up has no sub tab of its own for the view, so it passes None: the truck is shown
        // in full and _ShowTruck falls back to the default camera. With no truck selected, both
        // the view and the camera stay as they are.
        if (currentFoodTruck != KQFoodTruckType::None)
            _ActivateCamera(
                _ShowTruck(mainTab == Garage_Main_StockUp ? None : subTab, currentFoodTruck));
        break;
    case Garage_Main_BranchManagement:
        if (currentBranch != KQCityType::None)
            _ActivateCamera(_ShowBranch(currentBranch));
        break;
    case Garage_Main_CrewManagement:
        if (_garageElementFoodTruck) {
            // An earlier Upgrade or AssignCrew sub tab may have left the truck in a partial mode,
            // so it is put back to full before the camera moves on to the staff.
            _garageElementFoodTruck->SetVisibleMode(Mode::ShowFull);
            _garageElementFoodTruck->Refresh(true);
        }
        _ActivateCamera(_garageElementStaff ? _garageElementStaff->GetDefaultCamera() : nullptr);
        break;
    // Other tabs, such as the Bank, keep the last view and camera.
    default: break;
    }
}

// Sets the mode first, then the truck, and refreshes last, so that the refresh works with both new
// values. For example, Upgrade gives ShowUpgradeFacility and the upgrade camera; if that camera is
// null, the default one is returned instead.
VirtualCamera* ControllerGameGarage::_ShowTruck(KQTabMenuItemType subTab, KQFoodTruckType truck) {
    KQPfGarageElementFoodTruck* view = _garageElementFoodTruck;
    if (!view)
        return nullptr;
    VirtualCamera* camera = nullptr;
    switch (subTab) {
    case None: view->SetVisibleMode(Mode::ShowFull); break;
    case Garage_Main_TruckManagement_License:
    case Garage_Main_TruckManagement_MenuPrice:
        view->SetVisibleMode(Mode::ShowFull);
        camera = view->GetCameraForNormal();
        break;
    case Garage_Main_TruckManagement_Upgrade:
        view->SetVisibleMode(Mode::ShowUpgradeFacility);
        camera = view->GetCameraForUpgradeTruck();
        break;
    case Garage_Main_TruckManagement_AssignCrew:
        view->SetVisibleMode(Mode::ShowCrew);
        camera = view->GetCameraForShowCrew();
        break;
    // An unlisted sub tab returns here, before the truck is set or refreshed, so the view keeps
    // its mode and truck and only the camera goes to the default.
    default: return view->GetDefaultCamera();
    }
    view->SetCurrentFoodTruck(truck);
    view->Refresh(true);
    return camera ? camera : view->GetDefaultCamera();
}

// Restores the full truck even when there is no branch view, because the truck view may still be
// in the mode of the last truck page.
VirtualCamera* ControllerGameGarage::_ShowBranch(KQCityType branch) {
    if (_garageElementFoodTruck) {
        _garageElementFoodTruck->SetVisibleMode(Mode::ShowFull);
        _garageElementFoodTruck->Refresh(true);
    }
    if (!_garageElementBranch)
        return nullptr;
    _garageElementBranch->SetBranchType(branch);
    VirtualCamera* camera = _garageElementBranch->GetCameraForBranch(branch);
    return camera ? camera : _garageElementBranch->GetDefaultCamera();
}

// A null camera means no change, which lets callers pass the result of _ShowTruck or _ShowBranch
// on without a test.
void ControllerGameGarage::_ActivateCamera(VirtualCamera* camera) {
    if (camera && _garageCamera)
        _garageCamera->ActivateNewCamera(camera);
}

// The selection can change while another page is open, and the camera must not leave that page's
// subject. The branch is then shown when its tab is activated, since that callback carries the
// current branch.
void ControllerGameGarage::_OnRadioButtonBranchSelectionChanged(KQCityType branch) {
    if (_menuApp && _menuApp->GetActiveTabMenuType() == Garage_Main_BranchManagement)
        _ActivateCamera(_ShowBranch(branch));
}

// The camera returned by _ShowTruck is dropped on purpose of the page: another truck appears in
// the same view, and the camera stays where the tab put it. A branch differs, as it can have a
// camera of its own.
void ControllerGameGarage::_OnRadioButtonFoodTruckSelectionChanged(KQFoodTruckType truck) {
    if (!_menuApp)
        return;
    const PhonePage* page = _menuApp->GetActiveTabMenu();
    const KQTabMenuItemType tab = _menuApp->GetActiveTabMenuType();
    if (tab == Garage_Main_TruckManagement && page && page->GetActiveTabMenu())
        _ShowTruck(page->GetActiveTabMenuType(), truck);
    else if (tab == Garage_Main_StockUp)
        _ShowTruck(None, truck);
}

void ControllerGameGarage::_RefreshTruckView() {
    if (_garageElementFoodTruck)
        _garageElementFoodTruck->Refresh(true);
}

// Rebuilds the branch's whole board from the records instead of applying one change, so calling it
// twice gives the same result. Empty lists are passed on too: after the last truck is unassigned,
// the board receives a list of none. A city without branch data is left alone.
void ControllerGameGarage::_Handle_TryToSetAllTruckAndBussersInBranch(KQCityType branch) {
    if (branch == KQCityType::None || !_garageElementBranch || !Archives().BranchDataOf(branch))
        return;
    std::vector<KQFoodTruckType> trucks;
    // Entries without a truck are dropped. Records holding one truck and one None give a list of
    // one.
    for (const auto& [truck, site] : Archives().GlobalItems().GetAllAssignedFoodTruckIn(branch))
        if (truck != KQFoodTruckType::None)
            trucks.push_back(truck);
    KQPfGarage_Branch::Bussers bussers;
    for (const auto& [id, member] : Archives().Staff().Busser_GetAllStaffWorkingOn(branch, false))
        if (id != 0 && member.StaffType != KQStaffType::None)
            bussers.emplace_back(id, member.StaffType);
    _garageElementBranch->SetAssignedFoodTrucks(branch, trucks);
    _garageElementBranch->SetAssignedBussers(branch, bussers);
}

void ControllerGameGarage::_Handle_TryToSetAllTruckAndBussersInAllBranches() {
    for (const KQCityType city : DescriptorElement::GetAllCityTypes())
        if (city != KQCityType::None)
            _Handle_TryToSetAllTruckAndBussersInBranch(city);
}

// The HUD's buttons, and the boost.

void ControllerGameGarage::_OnButtonSetting() {
    OpenSettings(_uiSetting, {this, [] {}});
}

void ControllerGameGarage::_OnButtonAchievement() {
    // The hand goes before the dialog is requested, so it is taken down even when the pool has no
    // dialog to give.
    _ClearHandClick();
    auto* dialog = Pool().PopupObject<KQPfUIAchievements>(PoolId::KQPfUIAchievements);
    if (!dialog)
        return;
    KQPfUIMenuGarageMain* hud = _ui ? _ui->MenuMain() : nullptr;
    dialog->ShowDialogBox(true, hud ? hud->UIEnergy() : nullptr, {this, [] {}});
}

void ControllerGameGarage::_OnButtonTaskClicked() {
    _ClearHandClick();
    _TryToShowTutorialForCurrentTask();
}

// While a boost is active, a click does nothing and no second offer appears.
void ControllerGameGarage::_OnCheckButtonXPBoostClicked() {
    if (Archives().Util_IsXPBoostActive())
        return;
    auto* offer = Pool().PopupObject<KQPfUIQueryXPBoost>(PoolId::KQPfUIQueryXPBoost);
    if (!offer)
        return;
    offer->ShowDialogBox(
        true, {this, [this](bool activated) {
                   if (!activated)
                       return;
                   Hub().Audio->PlaySfxUpgraded();
                   if (!_menuApp)
                       return;
                   _menuApp->CheckButtonXPBoost_ShowCheckedEffect();
                   // The check mark follows the record and not the dialog's answer, so it shows
                   // the same state that OnStart would show.
                   _menuApp->CheckButtonXPBoost_SetChecked(Archives().Util_IsXPBoostActive());
               }});
}
