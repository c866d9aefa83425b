/*
 * Shows the pop-ups, badges and lessons that go with what the player holds, aims at or has to do
 * next, and takes them down again. Apart from the looking and walking lessons, a pop-up sits in a
 * member while it is up, so that later calls can replace it or leave it be. Task events drive the
 * guiding line: a start may put it up, the completion returns it and raises its count. Counts in
 * the archive decide whether several of the lessons are still due. The checkout lesson has to stop
 * before its payment panel goes back to the pool.
 */
#include "engine/core/time.h"
#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/asset_managers.h"
#include "game/core/define.h"
#include "game/core/managers.h"
#include "game/core/money.h"
#include "game/dialogs/checkout/checkout_method_base.h"
#include "game/dialogs/kitchen/box_labels.h"
#include "game/dialogs/kitchen/order_board.h"
#include "game/dialogs/prices/recipe_price.h"
#include "game/dialogs/queries.h"
#include "game/dialogs/staff/hire_staff.h"
#include "game/dialogs/staff/workplace.h"
#include "game/flow/store_day/store_day.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/pos_device.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/storage/ingredient_storage.h"
#include "game/player/character_player.h"
#include "game/player/input_simulator.h"
#include "game/store/game_manager.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"
#include "game/ui/hud/interactable_actions.h"
#include "game/ui/tutorial/direction_line.h"
#include "game/ui/tutorial/overlays.h"
#include "game/ui/tutorial/slide_in_panels.h"
#include "game/ui/tutorial/tutorial_base.h"
#include "game/ui/tutorial/tutorial_dialogs.h"

namespace {

// A lesson ends when the player has done this much of it, or these seconds after it showed.
constexpr float kLessonGiveUpTime = 5;
/// Degrees that the yaw target has turned, back and forth alike.
constexpr float kLessonYawTravel = 80;
/// Of the look-at point's target height, up and down alike.
constexpr float kLessonLookHeightTravel = 15;
/// The sizes of the stick's two axes, added up frame by frame: 40 frames of a full push.
constexpr float kLessonStickTravel = 40;

/// Metres within which the line to a task's object shows.
constexpr float kDirectionGuideReach = 5;

int ShowCountOf(TutorialID id) {
    return Archives().Tutorial().GetTutorialShowCountForTutorialID(id);
}

// The start and the completion of a task both ask this, so a line put up for one of these tasks is
// also taken down by it. A task added here needs an answer from ObjectNeededFor too.
bool HasDirectionGuide(KQTask task) {
    return task == KQTask::Task_Ingredient_PlaceOnMachine ||
           task == KQTask::Task_PickUpContainerBox || task == KQTask::Task_PlaceStockOnShelf;
}

// Gives the box to fetch or the machine to fill, depending on the task. The result can be null, in
// which case no line is drawn.
KQPfInteractableObjectBase* ObjectNeededFor(const KQStaticTaskInfoData& task) {
    const KQGameManagerStock& stock = GameManager().Stock();
    if (task.TaskType == KQTask::Task_PickUpContainerBox)
        return stock.FindContainerBoxWith(task.TargetInteractableType);
    // Both placing tasks come here; the task's own flag is handed on to narrow the search.
    return stock.FindMachineToFillWith(KQCookingStatus::Raw, task.TargetInteractableType,
                                       task.FindTotalyEmptyStorageOnPlaceStock);
}

// The branch is tested first, so that no truck is looked up for None. Enabling the hire offer
// needs a true answer, disabling it a false one.
bool HasFoodTruckToHireCrew() {
    const ArchiveGlobalItems& owned = Archives().GlobalItems();
    return owned.CurrentBranch() != KQCityType::None &&
           owned.Util_GetFirstFoodTruckToAssignCrew(owned.CurrentBranch()) != KQFoodTruckType::None;
}

// Cash teaches the change to hand back, a card the total to type in. For a total of 12.50 paid
// with 20 in cash the bubble says 7.50 beside the change label; by card it says 12.50 beside the
// total label.
void FillCheckoutBubble(KQPfUITutorialCheckoutChatDialog& bubble, const KQPfCounterBase& counter) {
    const bool isCash = counter.PendingPaymentType() == KQPaymentType::Cash;
    const float total = counter.PendingPaymentTotalPrice();
    // Subtracting two floats can leave a tiny remainder, so the change is rounded before it
    // becomes text.
    const float amount =
        isCash ? AfxGlobal::RoundMoney(counter.PendingPaymentCash() - total) : total;
    const SpriteManager& sprites = *Hub().Sprites;
    // The counter must have a payment device: the caller checks that before it creates the bubble.
    const KQPfPosDeviceBase& display = *counter.PosDevice();

    bubble.SetPaymentIcon(isCash ? sprites.IconPaymentTypeCash : sprites.IconPaymentTypeCard);
    bubble.SetDescription(
        Localized(isCash ? terms::TextTutorialPaymentCash : terms::TextTutorialPaymentCard));
    bubble.SetPriceText(Localized(isCash ? terms::TextChangeColon : terms::TextTotalPriceColon) +
                        " " + AfxGlobal::PriceToString(amount, false, true, true));
    bubble.ShowDialog(isCash ? &display.GetMoneyGuidePoint_Change()
                             : &display.GetMoneyGuidePoint_Total());
}

}  // namespace

// Gives back whatever is still up, in any state of play. The checkout panel goes through its own
// method because its lesson has to be stopped first. A guiding line returned here does not raise
// the lesson's count, as a completed task would.
void KQPfCharacterPlayer::Cleanup() {
    ReturnToPool(_dlgQueryRecipePrice);
    ReturnToPool(_dlgQueryFoodTruckToWork);
    ReturnToPool(_dlgQueryHireADStaff);
    ReturnToPool(_uiMenuServeTableApp);
    _ClearCheckoutPanel();
    ReturnToPool(_uiQueryExitFacility);
    ReturnToPool(_uiQueryCollectTipBox);
    _ClearHeldBoxBadge();
    _ClearContentsBadges();
    ReturnToPool(_tutorialDirectionToTarget);
}

// The old badge goes back before the new one is fetched, so picking up another box replaces the
// badge and never stacks two.
void KQPfCharacterPlayer::_TryToCreateUIContainerBoxItemCountFor(const KQPfContainerBox& box) {
    _ClearHeldBoxBadge();
    _uiContainerBoxItemCount =
        _Popup<KQPfUIContainerBoxItemCount>(PoolId::KQPfUIContainerBoxItemCount);
    _SetHeldBoxBadge(box.GetCurrentContainingItemType(),
                     box.ContainerBoxSpace()->GetCurrentOccupyCount());
}

// Does nothing while no badge is up, so a caller may report a new count without asking first.
void KQPfCharacterPlayer::_SetHeldBoxBadge(KQType type, int count) {
    if (_uiContainerBoxItemCount)
        _uiContainerBoxItemCount->SetContentCount(type, count);
}

void KQPfCharacterPlayer::_ClearHeldBoxBadge() { ReturnToPool(_uiContainerBoxItemCount); }

void KQPfCharacterPlayer::_TryToCreateUIContainerBoxContentsFor(KQType type, int count) {
    ReturnToPool(_uiContainerBoxContents);
    // An empty box gets no badge. As the old one has already gone, a call with None or a count of
    // 0 amounts to hiding it.
    if (type == KQType::None || count <= 0)
        return;
    _uiContainerBoxContents =
        _Popup<KQPfUIContainerBoxContents>(PoolId::KQPfUIContainerBoxContents);
    if (_uiContainerBoxContents)
        _uiContainerBoxContents->SetItemContents(type, count);
}

// The amount comes from the saved records and not from the box object. A box whose counter has no
// truck reads as 0, and so shows nothing.
void KQPfCharacterPlayer::_TryToCreateUITipBoxInfo(const KQPfTipBox& tipBox) {
    ReturnToPool(_uiTipBoxContents);
    const float tip = _SavedTipIn(tipBox);
    if (tip <= 0)
        return;
    _uiTipBoxContents = _Popup<KQPfUITipBoxContents>(PoolId::KQPfUITipBoxContents);
    if (_uiTipBoxContents)
        _uiTipBoxContents->ShowDialog(tip);
}

void KQPfCharacterPlayer::_ClearContentsBadges() {
    ReturnToPool(_uiContainerBoxContents);
    ReturnToPool(_uiTipBoxContents);
}

// While the query is open, further calls are dropped together with their action and parameter; the
// first one stands until it closes.
void KQPfCharacterPlayer::_TryToShowUIExitFacility(KQInteractionType action, Value param) {
    if (_uiQueryExitFacility)
        return;
    _uiQueryExitFacility = _Popup<KQPfUIQueryExitFacility>(PoolId::KQPfUIQueryExitFacility);
    if (!_uiQueryExitFacility)
        return;
    _uiQueryExitFacility->OnButtonExitFacility = {this,
                                                  &KQPfCharacterPlayer::_OnInvokeInteractionType};
    // The closing callback forgets the dialog. Without that, the guard at the top would refuse
    // every later query.
    _uiQueryExitFacility->ShowDialogBox(
        action, std::move(param),
        {this, [this](KQPfUIQueryExitFacility&) { _uiQueryExitFacility = nullptr; }});
}

// Null once all tasks are cleared, so the working index is read only while there is a task left
// for it to point at.
const KQStaticTaskInfoData* KQPfCharacterPlayer::_CurrentTask() {
    const ArchivePlayerTask& progress = Archives().PlayerTask();
    if (progress.Play_IsAllTaskCleared())
        return nullptr;
    return Tables().TaskInfo.TaskOf(progress.Play_GetCurrentWorkingTaskIndex());
}

// Puts the hand on the button for the current task, provided that the task wants a hand and that
// its action is among those offered right now.
void KQPfCharacterPlayer::_TryToShowTutorialHandActionMenuForTask(
    const InteractionActions& offered) {
    const KQStaticTaskInfoData* task = _CurrentTask();
    if (!task || !task->ShowTutorialHand)
        return;
    // Many actions share one button: the hand must not praise it while it would do another.
    const KQInteractionType action = _ActionToTeachFor(task->TaskType);
    if (action == KQInteractionType::IngredientStorage_PickUp && !_AimsAtBinOf(*task)) {
        // Every bin offers the same take: at another bin it would take the wrong ingredient.
        _uiInteractableAction->TryToClearTutorialForActionMenu();
        return;
    }
    if (std::ranges::find(offered, action, &InteractionAction::type) != offered.end())
        TryToShowTutorialForActionMenu(action);
}

// A task without a target type accepts any bin, or even none. Otherwise the player must aim at an
// ingredient bin of exactly that type; aiming at nothing or at another kind of object gives false.
bool KQPfCharacterPlayer::_AimsAtBinOf(const KQStaticTaskInfoData& task) const {
    if (task.TargetInteractableType == KQType::None)
        return true;
    const auto* bin = As<KQPfStorageIngredientsStorage>(_currentTargetInteractable);
    return bin && bin->IngredientType() == task.TargetInteractableType;
}

// Turns a task into the one action to teach next, given what the player holds. Picking up an
// ingredient, placing it and picking up a box are taught only until their lesson has been counted
// once; the other tasks listed are taught every time. None means that there is nothing to point
// at.
KQInteractionType KQPfCharacterPlayer::_ActionToTeachFor(KQTask task) const {
    using enum KQInteractionType;
    const auto unlessLearnt = [](TutorialID id, KQInteractionType action) {
        return ShowCountOf(id) <= 0 ? action : None;
    };
    const KQPfContainerBox* box = GetHoldingContainerBox();

    switch (task) {
    case KQTask::Task_Ingredient_PickUp:
        return unlessLearnt(TutorialID::IngredientStorage_PickUp, IngredientStorage_PickUp);
    case KQTask::Task_Ingredient_PlaceOnMachine:
        return unlessLearnt(TutorialID::CookingMachine_PrepTray_Place,
                            CookingMachine_PrepTray_Place);
    case KQTask::Task_PickUpContainerBox:
        return unlessLearnt(TutorialID::PickUpContainerBox, CommonPickUp);
    case KQTask::Task_OpenContainerBox: return BoxOpen;
    // Without a box in hand there is nothing to place, so the hand stays away until one is picked
    // up.
    case KQTask::Task_PlaceStockOnShelf: return box ? BoxPlaceItem : None;
    case KQTask::Task_TrashEmptyContainerBox: return BoxThrowAway;
    case KQTask::Task_SetPriceOfMenuInApp: return MenuTag_SetPrice;
    case KQTask::Task_CheckoutCustomer: return Counter_StartCheckout;
    case KQTask::Task_PlaceBranchFurniture:
        // Three steps in turn: with empty hands pick the box up, with a closed box open it, with
        // an open box place the furniture.
        return !box ? CommonPickUp : box->IsBoxOpened() ? PlaceFurniture_Place : BoxOpen;
    case KQTask::Task_CleanTable: return Trash_CleanUpTable;
    default: return None;
    }
}

bool KQPfCharacterPlayer::TryToShowTutorialForActionMenu(KQInteractionType action) {
    return _uiInteractableAction->ShowTutorialForActionMenu(action);
}

// False when no exit query is up. The caller relies on this to count the lesson only if the hand
// was really shown.
bool KQPfCharacterPlayer::TryToShowTutorialForLeaveFacility() {
    return _uiQueryExitFacility && _uiQueryExitFacility->TryToShowTutorialHandClick();
}

// Puts up at most one line: one that already shows stays, even if it leads to an earlier task's
// object. After the set number of counted tasks no more lines appear.
void KQPfCharacterPlayer::NotifyUserTaskStart(int, const KQStaticTaskInfoData& task) {
    if (_tutorialDirectionToTarget || !HasDirectionGuide(task.TaskType) ||
        ShowCountOf(TutorialID::AimDirectionLineToTarget) >=
            Define::TutorialCountForAimDirectionLineToTarget)
        return;
    KQPfInteractableObjectBase* target = ObjectNeededFor(task);
    if (!target)
        return;
    _tutorialDirectionToTarget =
        _Popup<KQPfUITutorialDirectionToTarget>(PoolId::KQPfUITutorialDirectionToTarget);
    // The line runs from the player's waist to the object's centre. Both ends are passed as
    // pointers to the points, not as positions.
    if (_tutorialDirectionToTarget)
        _tutorialDirectionToTarget->ShowLineToTarget(
            target, &GetBodyWaistPoint(), &target->GetCenterPoint(), kDirectionGuideReach);
}

void KQPfCharacterPlayer::NotifyUserTaskComplete(int, const KQStaticTaskInfoData& task) {
    // The order of the two tests and the count matters: a lesson already counted is not shown
    // again, and one that could not be shown stays due for the next time.
    const auto teachLeaving = [this](TutorialID id) {
        if (ShowCountOf(id) <= 0 && TryToShowTutorialForLeaveFacility())
            TryToCountTutorial(id);
    };
    if (HasDirectionGuide(task.TaskType)) {
        ReturnToPool(_tutorialDirectionToTarget);
        // The count rises with the completed task and not with the line's appearance, so it also
        // grows when no object was found to point at.
        Archives().Tutorial().AddTutorialShowCountForTutorialID(
            TutorialID::AimDirectionLineToTarget, 1, true);
    } else if (task.TaskType == KQTask::Task_CheckoutCustomer) {
        teachLeaving(TutorialID::LeaveCounter);
    } else if (task.TaskType == KQTask::Task_CookMenu) {
        teachLeaving(TutorialID::LeaveCookingStation);
    }
}

// A line to a box makes sense only with empty hands, and a line to anything else only while a box
// is carried. With no line, or with its object gone, the answer is false.
bool KQPfCharacterPlayer::_CanShowTutorialDirectionToTarget() const {
    const KQPfInteractableObjectBase* target =
        _tutorialDirectionToTarget ? _tutorialDirectionToTarget->GetTargetObject() : nullptr;
    if (!target)
        return false;
    return IsInteractableKindContainerBox(target->InteractableType())
               ? !_currentHoldingInteractable
               : GetHoldingContainerBox() != nullptr;
}

// Runs the looking or the walking lesson; other tasks end it at once. It shows the dialog, then
// polls once a frame until the player has done enough or the time is up, and closes the dialog
// itself. The task is reported through the callback given to the dialog, not from the loop.
Routine KQPfCharacterPlayer::CoroutineTryToStartTutorialForTask(KQTask taskType) {
    // The routine belongs to its caller, and may outlive the player.
    const Ref<KQPfCharacterPlayer> self = this;
    const bool isLooking = taskType == KQTask::Task_TutorialRotate;
    if (!isLooking && taskType != KQTask::Task_TutorialMove)
        co_return;

    const Ref lesson = Pool().CreateObject<KQPfUITutorialDialogBase>(
        isLooking ? PoolId::KQPfUITutorialInputControlRotate
                  : PoolId::KQPfUITutorialInputControlMove);
    if (!lesson || !lesson->ShowTutorial(true, {this, [this, taskType] { _ReportTask(taskType); }}))
        co_return;

    const auto progress = isLooking ? _WatchLooking() : _WatchWalking();
    const double giveUpAt = Time::Now() + kLessonGiveUpTime;
    // The player is tested before progress is called, since the watcher reads the player's members
    // through a plain pointer. Each call also adds to the travel, so it must stay at one call a
    // frame.
    while (self && progress() < 1 && Time::Now() < giveUpAt)
        co_await NextFrame();
    // The dialog may have gone during one of the waits, hence the second test.
    if (lesson)
        lesson->DestroySelf();
}

// Returns a function that keeps its own running total, starting from where the look targets stand
// now. Turning 40 degrees right and 40 back makes 80, which is 1 and ends the lesson.
std::function<float()> KQPfCharacterPlayer::_WatchLooking() const {
    const auto targets = [this] { return Vec2{_targetRotateH, _targetCameraLootAtPos}; };
    return [targets, last = targets(), travel = Vec2{0}]() mutable {
        const Vec2 now = targets();
        travel += Vec2{std::abs(DeltaAngle(last.x, now.x)), std::abs(now.y - last.y)};
        last = now;
        // The larger share counts, not the sum: 40 degrees of yaw and 7.5 of height are half each,
        // and together still give 0.5.
        return std::max(travel.x / kLessonYawTravel, travel.y / kLessonLookHeightTravel);
    };
}

// Like the looking watcher, it adds up on each call. A stick held at 1 on one axis is done after
// 40 calls, at 0.5 after 80, and with both axes at 0.5 after 40 again.
std::function<float()> KQPfCharacterPlayer::_WatchWalking() const {
    return [this, travel = 0.0f]() mutable {
        travel += std::abs(_inputSimulator->GetJoystickHorizontal()) +
                  std::abs(_inputSimulator->GetJoystickVertical());
        return travel / kLessonStickTravel;
    };
}

// Needs a current counter and an open payment panel, as both are used without a test. Cash and
// card have separate counts and limits, so learning one leaves the other still to be taught.
void KQPfCharacterPlayer::_TryToShowTutorialForCheckout() {
    const bool isCash = _currentCounter->PendingPaymentType() == KQPaymentType::Cash;
    if (!(isCash
              ? TryToCountTutorial(TutorialID::Checkout_Cash, Define::TutorialCountForCheckout_Cash)
              : TryToCountTutorial(TutorialID::Checkout_Card,
                                   Define::TutorialCountForCheckout_Card)))
        return;

    ReturnToPool(_uiTutorialCheckoutChatDialog);
    // Without a payment device the bubble has nothing to point at and is left out, but the panel's
    // own lesson still starts.
    if (_currentCounter->PosDevice())
        _uiTutorialCheckoutChatDialog =
            _Popup<KQPfUITutorialCheckoutChatDialog>(PoolId::KQPfUITutorialCheckoutChatDialog);
    if (_uiTutorialCheckoutChatDialog)
        FillCheckoutBubble(*_uiTutorialCheckoutChatDialog, *_currentCounter);
    _uiPaymentMethod->StartCheckoutTutorial();
}

// May be called when no checkout is running, as the cleanup does; the panel is tested because it
// may never have been opened.
void KQPfCharacterPlayer::_TryToClearTutorialForCheckout() {
    if (_uiPaymentMethod)
        _uiPaymentMethod->StopCheckoutTutorial();
    _ShowMoneyGuideFor(KQPaymentType::None);
    ReturnToPool(_uiTutorialCheckoutChatDialog);
}

// The lesson is stopped while the panel is still held; after the return there would be no panel to
// stop it on.
void KQPfCharacterPlayer::_ClearCheckoutPanel() {
    _TryToClearTutorialForCheckout();
    ReturnToPool(_uiPaymentMethod);
}

// The offer starts on the minimum day itself and ends at the limit hour: at exactly that hour it
// is already too late.
void KQPfCharacterPlayer::HireStaffByRV_TryToEnable(float duration) {
    const KQGameManagerDayAndNight& clock = GameManager().DayAndNight();
    if (!_parentTask || clock.GetCurrentDay() < Define::RV_MinDayToShowHireStaffByRV ||
        clock.GetCurrentTime().TotalHours() >= Define::RV_MaxTimeToShowHireStaffByRV ||
        !HasFoodTruckToHireCrew())
        return;
    // The staff type is set before the offer is enabled and shown, so that it never appears with
    // the type of an earlier one.
    _parentTask->HireStaffByRV_SetStaffType(
        Archives().Staff().FoodTruckCrew_CandidateTypeToPurchase());
    _parentTask->HireStaffByRV_TryToEnable(duration);
    _parentTask->HireStaffByRV_TryToShow(true);
}

// Withdraws the offer only when no truck in the current branch still lacks crew; as long as one
// does, the call changes nothing.
void KQPfCharacterPlayer::HireStaffByRV_TryToDisable() {
    if (_parentTask && !HasFoodTruckToHireCrew())
        _parentTask->HireStaffByRV_TryToDisable();
}
