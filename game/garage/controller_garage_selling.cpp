// Starting the next day: the warnings, the choice of branch, and the departure.
#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/object_pool.h"
#include "game/dialogs/garage/start_selling.h"
#include "game/flow/scene_manager.h"
#include "game/garage/controller_garage.h"
#include "game/garage/garage_menu_app.h"
#include "game/store/game_manager.h"
#include "game/tables/locale_handler.h"
#include "game/tables/terms.h"
#include "game/ui/kit/popups/ask_yes_no.h"

using enum KQTabMenuItemType;

namespace {

/// What a dialog answers. Its callback writes here, and the routine that waits on it reads here,
/// so a routine that has ended leaves nothing for a late answer to write into.
template <class T>
struct Answer {
    // Kept apart from the value because a default value can itself be an answer. A bool of false
    // may mean that the player declined or that nothing was answered yet, and only this flag tells
    // the two apart.
    bool isExit = false;
    T value{};
};

template <class T>
std::shared_ptr<Answer<T>> NewAnswer() {
    return std::make_shared<Answer<T>>();
}

/// The translation when it has a place for the name, else the English text.
std::string FormatOr(std::string_view term, std::string_view name, std::string_view english) {
    // A translation of "Go To {0}" gets the name put in, while one without {0} would lose it, so
    // the English text is returned instead. That text is used as it stands, with no name inserted.
    const std::string format = KQLocaleHandler::GetLocalizedString(term);
    if (format.empty() || format.find("{0}") == std::string::npos)
        return std::string(english);
    return Localized(term, name);
}

}  // namespace

// The flag blocks a second flow by itself, so a repeated press starts nothing even if the button's
// disabled state has not stopped it.
void ControllerGameGarage::_OnButtonStartSelling() {
    if (!_isStartingToSell)
        StartRoutine(_CoroutineButtonStartSelling());
}

// Each way out of the awaited routines, be it a refusal, a missing dialog or a departure, comes
// back here, so the flag and the button are released in one place.
Routine ControllerGameGarage::_CoroutineButtonStartSelling() {
    _isStartingToSell = true;
    if (_menuApp)
        _menuApp->ButtonStartSelling_SetEnabled(false);
    co_await _CoroutineCheckStartSelling();
    _isStartingToSell = false;
    if (_menuApp)
        _menuApp->ButtonStartSelling_SetEnabled(true);
}

std::vector<KQFoodTruckType> ControllerGameGarage::_TryToCheckStartSellingConditionUnassignedTruck()
    const {
    std::vector<KQFoodTruckType> trucks = Archives().GlobalItems().GetAllUnassignedFoodTrucks();
    // A leftover None entry would make the list non-empty and raise the warning with no truck to
    // name.
    std::erase(trucks, KQFoodTruckType::None);
    return trucks;
}

std::vector<KQFoodTruckType> ControllerGameGarage::_TryToCheckStartSellingConditionNoCrewInTruck()
    const {
    std::vector<KQFoodTruckType> trucks;
    // Goes through the owned trucks whether or not they are assigned, so a truck with neither crew
    // nor branch appears in both lists.
    for (const KQFoodTruckType truck : Archives().GlobalItems().GetAllRetainedFoodTruckTypes())
        if (Archives().Staff().FoodTruckCrew_GetAllStaffCountWorkingOn(truck, false) <= 0)
            trucks.push_back(truck);
    return trucks;
}

Routine ControllerGameGarage::_CoroutineCheckStartSelling() {
    const std::vector<KQFoodTruckType> unassigned =
        _TryToCheckStartSellingConditionUnassignedTruck();
    const std::vector<KQFoodTruckType> crewless = _TryToCheckStartSellingConditionNoCrewInTruck();
    // One truck without crew is the player's own, and needs no warning.
    const bool warn = !unassigned.empty() || crewless.size() >= 2;
    // The dialog is null when there is nothing to warn of and also when the pool gives none. Both
    // cases go straight on to the branch, so a missing warning does not hold up the day. One
    // crewless truck with all trucks assigned gives no warning; two crewless trucks do.
    auto* dialog =
        warn
            ? Pool().PopupObject<KQPfUIDialogQueryStartAnyway>(PoolId::KQPfUIDialogQueryStartAnyway)
            : nullptr;
    if (!dialog) {
        co_await _CoroutineOpenBranch();
        co_return;
    }
    // Both reasons can be added to the same dialog. One unassigned truck and one crewless truck
    // give just the first reason.
    if (!unassigned.empty()) {
        int site = -1;
        dialog->AddCanStartReason(
            KQCanStartSellingReasonType::UnassignedTruck,
            Archives().GlobalItems().Util_GetFirstBranchToAssignFoodTruck(site), unassigned.front(),
            Garage_Main_BranchManagement, Garage_Main_BranchManagement_AssignFoodTruck);
    }
    if (crewless.size() >= 2) {
        // Names the second crewless truck, because the first is taken as the player's own. With
        // trucks A and B in the list, B is named and the player is led to its crew page.
        dialog->AddCanStartReason(KQCanStartSellingReasonType::NoCrewTruck, KQCityType::None,
                                  crewless[1], Garage_Main_CrewManagement,
                                  Garage_Main_CrewManagement_Crew);
    }
    dialog->OnMovePageTo = {this, [this](KQTabMenuItemType main, KQTabMenuItemType sub,
                                         KQCityType branch, KQFoodTruckType truck) {
                                // The branch and the truck are selected before the page is opened,
                                // so it opens on the right ones. None leaves the present selection
                                // alone, as with the branch of the crew reason.
                                if (_menuApp && branch != KQCityType::None)
                                    _menuApp->SelectRadioButtonBranch(branch);
                                if (_menuApp && truck != KQFoodTruckType::None)
                                    _menuApp->SelectRadioButtonFoodTruck(truck);
                                OnApp_MoveToMainTab(main, sub);
                            }};
    const auto answer = NewAnswer<bool>();
    dialog->ShowDialogBox(true, {this, [answer](bool startAnyway) {
                                     answer->value = startAnyway;
                                     answer->isExit = true;
                                 }});
    co_await Until([answer] { return answer->isExit; });
    if (answer->value)
        co_await _CoroutineOpenBranch();
}

Routine ControllerGameGarage::_CoroutineOpenBranch() {
    const auto& owned = Archives().GlobalItems().GetAllRetainedBranchTypes();
    // The list is copied, so a change to the owned branches while the dialog is open cannot alter
    // what the routine works with.
    const std::vector<KQCityType> branches(owned.begin(), owned.end());
    if (branches.empty())
        co_return;
    // With a single branch there is nothing to choose, so the question is skipped.
    if (branches.size() == 1) {
        _TryToStartSellingInBranch(branches.front());
        co_return;
    }
    auto* dialog = Pool().PopupObject<KQPfUIChooseBranchToWork>(PoolId::KQPfUIChooseBranchToWork);
    if (!dialog)
        co_return;
    const auto answer = NewAnswer<KQCityType>();
    dialog->ShowDialogBox(branches, true, {this, [answer](KQCityType branch) {
                                               answer->value = branch;
                                               answer->isExit = true;
                                           }});
    co_await Until([answer] { return answer->isExit; });
    // None stands for no branch chosen, and the flow ends without a departure.
    if (answer->value != KQCityType::None)
        _TryToStartSellingInBranch(answer->value);
}

// One stocked truck is enough to leave. With three trucks, of which the second is the first able
// to make any food, the loop departs at the second and does not look at the third. No truck at all
// and no usable ingredients lead to different dialogs, as each sends the player to a different
// tab.
void ControllerGameGarage::_TryToStartSellingInBranch(KQCityType branch) {
    if (branch == KQCityType::None || !KQGameManager::Instance())
        return;
    const ArchiveGlobalItems::Assignments trucks =
        Archives().GlobalItems().GetAllAssignedFoodTruckIn(branch);
    if (trucks.IsEmpty()) {
        _ShowNoTruckDialog(branch);
        return;
    }
    for (const auto& [truck, site] : trucks) {
        ArchiveFoodTruckWrapper* records =
            truck == KQFoodTruckType::None ? nullptr : Archives().FoodTruckDataOf(truck);
        if (records && records->Util_HasIngredientToMakeAnyFood()) {
            _DepartFor(branch);
            return;
        }
    }
    _ShowNoIngredientDialog();
}

void ControllerGameGarage::_ShowNoTruckDialog(KQCityType branch) {
    auto* box = Pool().PopupObject<KQPfUIAskYesNo>(PoolId::KQPfUIAskYesNo);
    if (!box)
        return;
    box->SetTitle("");
    box->SetMessage(FormatOr(terms::TextNoTruckInBranchFormat,
                             KQLocaleHandler::NameOfBranch(branch),
                             "No Food Truck is assigned to the Branch. Place a Food Truck at the "
                             "Branch to start selling."));
    box->SetButtonTextYes(FormatOr(terms::TextGoToFormat,
                                   KQLocaleHandler::StringOf(Garage_Main_BranchManagement),
                                   "Go To <#ffff00>Truck Management</color>"));
    box->SetButtonMode(true, false);
    box->ShowDialogBox(true, {this, [this](bool yes) {
                                  if (yes && _menuApp)
                                      _menuApp->SetActiveTabMenu(Garage_Main_BranchManagement,
                                                                 None);
                              }});
}

// Yes leads to the Stock Up tab. Any other answer leaves the phone where it is, and the player has
// to press start again after stocking up.
void ControllerGameGarage::_ShowNoIngredientDialog() {
    auto* box = Pool().PopupObject<KQPfUIAskYesNo>(PoolId::KQPfUIAskYesNo);
    if (!box)
        return;
    box->SetTitle(Localized(terms::TextNotEnoughIngredient));
    box->SetButtonTextYes(Localized(terms::TextGoToStockUp));
    box->SetButtonTextNo(Localized(terms::TextCANCEL));
    box->SetMessage(Localized(terms::TextNotEnoughIngredientMsg));
    box->ShowDialogBox(true, {this, [this](bool yes) {
                                  if (yes)
                                      OnApp_MoveToMainTab(Garage_Main_StockUp, None);
                              }});
}

// The scene change comes last, so the branch, the time and the finished task are all recorded
// while the garage still stands.
void ControllerGameGarage::_DepartFor(KQCityType branch) {
    GameManager().Cleanup();
    Archives().GlobalItems().SetCurrentBranch(branch, true);
    // The clock is reset and the value it returns goes into the record, so the running clock and
    // the stored time start the day alike.
    Archives().DayAndNight().SetElapsedSeconds(GameManager().DayAndNight().ResetToStartingTime(),
                                               true);
    Pool().CleanupAllObject();
    // The task widget is not updated, since the garage is about to be left.
    UserTask_ProcessComplete(KQTask::GarageTask_StartSelling, false, {});
    KQSceneManager::LoadPlay();
}
