/*
 * Turns taps and long holds on objects and staff into actions: clearing trays, collecting tips and
 * gifts, talking to staff, lifting furniture. A touch on an object counts only if the player also
 * aims at it, and touches are ignored while the player is deaf to them. Tips and gifts can also be
 * collected from the action menu, which ends in the same handlers as a tap. Dialogs and videos
 * answer later through callbacks, so what they need is leased or copied beforehand. Money and the
 * record it came from change within one archive transaction.
 */
#include "engine/camera/virtual_camera.h"
#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/audio_manager.h"
#include "game/core/define.h"
#include "game/core/managers.h"
#include "game/core/object_pool.h"
#include "game/core/wallet.h"
#include "game/dialogs/not_enough_guides.h"
#include "game/dialogs/queries.h"
#include "game/dialogs/staff/hire_staff.h"
#include "game/dialogs/staff/workplace.h"
#include "game/flow/store_day/store_day.h"
#include "game/kitchen/boxes/ad_container_box.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/table_base.h"
#include "game/kitchen/front/tip_box.h"
#include "game/kitchen/front/tray_trash.h"
#include "game/people/ad_base.h"
#include "game/player/character_player.h"
#include "game/player/input_simulator.h"
#include "game/store/game_manager.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"
#include "game/ui/hud/aim.h"
#include "game/ui/tutorial/tutorial_base.h"

// Trays, tip boxes and gift boxes have handlers of their own, after which the offered actions are
// refreshed. Any other object performs its first available action and returns before that refresh.
void KQPfCharacterPlayer::_OnTapObject(KQPfInteractableObjectBase* object) {
    if (_IsDeafToTouches() || !object || object != _currentTargetInteractable)
        return;

    if (IsInteractableKindTrayTrash(object->InteractableType()))
        _OnHandleTapObjectTrayTrash(*object);
    else if (auto* tipBox = As<KQPfTipBox>(object))
        _OnHandleTapObjectTipBox(*tipBox);
    else if (auto* gift = As<KQPfADContainerBox>(object))
        _OnHandleTapObjectADContainerBox(*gift);
    else
        return _PerformTapAction(object->InteractableType());
    _RefreshInteractableActions();
}

void KQPfCharacterPlayer::_PerformTapAction(KQType tapped) {
    InteractionActions actions = _GetCurrentAvailableInteractionActionsForTap();
    // At a trash can a tap may only throw the box away. If the list holds placing and throwing
    // away, only the latter is left; if it holds no throwing away, the tap does nothing.
    if (IsInteractableKindTrashCan(tapped))
        std::erase_if(actions, [](const InteractionAction& action) {
            return action.type != KQInteractionType::BoxThrowAway;
        });
    if (!actions.empty())
        _OnInvokeInteractionType(actions.front().type, actions.front().param);
}

void KQPfCharacterPlayer::_OnHandleTapObjectTrayTrash(KQPfInteractableObjectBase& object) {
    const auto* tray = As<KQPfCustomerTrayTrash>(&object);
    if (!tray || !tray->ParentTable || tray->ParentChairIndex < 0)
        return;
    // Table, chair and position are taken from the tray now, because it may no longer exist once
    // the table has removed it.
    KQPfTableBase& table = *tray->ParentTable;
    const int chair = tray->ParentChairIndex;
    const Vec3 place = tray->Position();
    Hub().Audio->PlaySfxTapTrayTrash();
    table.RemoveTrayTrash(chair);

    ArchiveBranchTrashInTable& record = Archives().CurrentBranchData()->TrashInTable();
    const auto* saved = record.TrashDataOfChair(table.ID(), chair);
    // With no saved trash for this chair the tray still disappears, but no tip is paid and no
    // task, achievement or lesson is counted.
    if (!saved)
        return;
    // The tip and the leftovers it lay on go together, so that a kill pays it once.
    const ArchiveTransaction clearing;
    // The tip is read before the record is removed, since saved points into that record.
    if (const float tip = saved->CashTip; tip > 0) {
        Hub().Audio->PlaySfxCashCollected();
        _CollectMoneyAt(place, tip);
    }
    record.RemoveTrashOfChair(table.ID(), chair, true);

    // The transaction lasts until the method returns, so these reports are made inside it as well.
    _ReportTask(KQTask::Task_CleanTable);
    Archives().Achievements().TryToUpdateValue(KQWorkedBy::ByPlayer, KQAchievementType::ClearTables,
                                               true, 1, {}, true, true);
    TryToCountTutorial(TutorialID::TrashCleanUpTable);
}

// The flying money is optional and needs a parent task; the balance changes either way.
void KQPfCharacterPlayer::_CollectMoneyAt(Vec3 place, float money) const {
    if (_parentTask)
        _parentTask->ShowMoneyCollectedEffectAt(place, money);
    ChangeMoney(money);
}

// Null if the box has no counter or the counter has no truck records, so callers must test the
// result.
ArchiveFoodTruckWrapper* KQPfCharacterPlayer::_RecordsOfTipBox(const KQPfTipBox& tipBox) {
    const KQPfCounterBase* counter = tipBox.ConnectedCounterRef();
    return counter ? counter->FoodTruck_GetFoodTruckArchiveData() : nullptr;
}

float KQPfCharacterPlayer::_SavedTipIn(const KQPfTipBox& tipBox) {
    ArchiveFoodTruckWrapper* truck = _RecordsOfTipBox(tipBox);
    return truck ? truck->TipBox().GetTip(tipBox.ConnectedCounterRefType()) : 0;
}

// An empty box opens no query. A query left from an earlier tap goes back to the pool before a new
// one is fetched.
void KQPfCharacterPlayer::_OnHandleTapObjectTipBox(KQPfTipBox& tipBox) {
    const float tip = _SavedTipIn(tipBox);
    if (tip <= 0)
        return;
    ReturnToPool(_uiQueryCollectTipBox);
    _uiQueryCollectTipBox = _Popup<KQPfUIQueryCollectTipBox>(PoolId::KQPfUIQueryCollectTipBox);
    if (!_uiQueryCollectTipBox)
        return;
    // Paying happens only on a yes with the box still there. The badge is cleared and the target
    // looked at anew, because the old badge would go on showing the amount just paid.
    const auto onExit = [this](bool collected, KQPfTipBox* asked) {
        if (!collected || !asked)
            return;
        _ProcessCollectingTipBox(*asked, false);
        _ClearContentsBadges();
        _LookAgainAtTarget();
    };
    _uiQueryCollectTipBox->ShowDialogBox(tip, Tables().TipBox.MaxTipBoxGlobalAmountOf(), &tipBox,
                                         false, true, {this, onExit});
}

// True means that a tip box was the target, not that anything was collected: an empty box also
// gives true.
bool KQPfCharacterPlayer::_HandleInteractableActionCollectTips() {
    auto* tipBox = As<KQPfTipBox>(_currentTargetInteractable);
    if (!tipBox)
        return false;
    _OnHandleTapObjectTipBox(*tipBox);
    return true;
}

// Pays out what is saved at this moment, not the amount the query showed. If the tip grew from 5
// to 7 while the player was deciding, 7 is paid.
void KQPfCharacterPlayer::_ProcessCollectingTipBox(KQPfTipBox& tipBox, bool updateCollectDay) {
    ArchiveFoodTruckWrapper* truck = _RecordsOfTipBox(tipBox);
    const KQType counter = tipBox.ConnectedCounterRefType();
    if (!truck || !IsTypeCounterOrKiosk(counter))
        return;
    const ArchiveTransaction collection;
    // Paying must come before the reset, which would leave a tip of 0 to read.
    _CollectMoneyAt(tipBox.Position(), _SavedTipIn(tipBox));
    const KQGameManagerDayAndNight& clock = GameManager().DayAndNight();
    truck->TipBox().ResetTipAsCollected(counter, updateCollectDay, clock.GetCurrentDay(),
                                        clock.GetCurrentSeconds(), true);
    tipBox.SetCurrentTip(0);
    Hub().Audio->PlaySfxUpgraded();
}

void KQPfCharacterPlayer::_OnHandleTapObjectADContainerBox(KQPfADContainerBox& box) {
    if (box.ADProductType() == KQType::None)
        return;
    // The pause comes before the request because the answer can arrive inside that call, for
    // instance when a ticket is spent. The other way round, the resume would run first and the
    // pause would then stick.
    GameManager().Stock().TryToPauseADContainerBoxTime();
    const auto onComplete = [gift = Lease(box)](bool success, bool completed, KQRewardADType kind,
                                                Value) {
        KQGameManagerStock& stock = GameManager().Stock();
        if (!success || !completed || kind != KQRewardADType::FreeContainerBox) {
            stock.TryToResumeADContainerBoxTime();
        } else if (gift) {
            // The gift is read for its product and place before the stock clears it away.
            _ProcessCollectingADContainerBox(*gift);
            stock.TryToClearADContainerBox();
        }
    };
    Hub().ShowRewardADWrapper(KQRewardADType::FreeContainerBox, &box, {this, onComplete});
}

bool KQPfCharacterPlayer::_HandleInteractableActionCollectGift() {
    auto* gift = As<KQPfADContainerBox>(_currentTargetInteractable);
    if (!gift)
        return false;
    _OnHandleTapObjectADContainerBox(*gift);
    return true;
}

// The full box appears where the gift stood, and the sound plays only if it could be created.
void KQPfCharacterPlayer::_ProcessCollectingADContainerBox(const KQPfADContainerBox& box) {
    if (_CreateFullBox(box.ADProductType(), box.Position(), box.Rotation()))
        Hub().Audio->PlaySfxUpgraded();
}

void KQPfCharacterPlayer::_OnTapStaff(KQPfNPCStaffBase* staff) {
    if (_IsDeafToTouches() || !staff)
        return;
    // The offering NPC is itself a kind of staff, so it must be tested for first; otherwise it
    // would get the workplace query.
    if (auto* offering = As<KQPfNPCADBase>(staff))
        _TryToShowQueryHireADStaff(*offering);
    else
        _TryToShowQueryFoodTruckToWork(*staff);
}

void KQPfCharacterPlayer::_TryToShowQueryHireADStaff(KQPfNPCADBase& npc) {
    if (npc.IsHired() || _dlgQueryHireADStaff)
        return;
    _dlgQueryHireADStaff = _Popup<KQPfUIQueryHireADStaff>(PoolId::KQPfUIQueryHireADStaff);
    if (!_dlgQueryHireADStaff)
        return;
    npc.SetStaffTalkingWithPlayer(true);
    _BeginTalk(npc);

    // The NPC is leased because it may leave while the dialog is open. Payment and the end of the
    // talk do not depend on it; only its own state does.
    const auto onExit = [this, asked = Lease(npc)](bool hired, KQStaffType) {
        if (asked)
            asked->SetStaffTalkingWithPlayer(false);
        if (hired) {
            ChangeMoneyWithEffect(Define::RV_CashFromInvestor);
            Hub().UtilShowInformMessageForCollectingMoneyEnergy(Define::RV_CashFromInvestor, 0);
            if (asked)
                asked->SetHired(-1, 0, 0);
        } else if (asked) {
            asked->ResumeWork();
        }
        _dlgQueryHireADStaff = nullptr;
        // Needed on both answers, as the talk switched the player's input off.
        _EndTalk();
    };
    _dlgQueryHireADStaff->ShowDialogBox(&npc, true, {this, onExit});
}

void KQPfCharacterPlayer::_TryToShowQueryFoodTruckToWork(KQPfNPCStaffBase& staff) {
    // The number is copied so that the assignment still works if the staff object has gone by the
    // time the player answers.
    const uint64_t id = staff.NPC_ID;
    if (_dlgQueryFoodTruckToWork || !Staff_IsTypeFoodTruckCrew(staff.StaffType()) ||
        !Archives().Staff().IsStaffHired(id))
        return;
    _dlgQueryFoodTruckToWork =
        _Popup<KQPfUIQueryFoodTruckToWork>(PoolId::KQPfUIQueryFoodTruckToWork);
    if (!_dlgQueryFoodTruckToWork)
        return;
    _BeginTalk(staff);
    staff.PauseWork();

    const auto onExit = [this, id, asked = Lease(staff)](KQCityType branch, KQFoodTruckType truck) {
        if (asked)
            asked->ResumeWork();
        _dlgQueryFoodTruckToWork = nullptr;
        _EndTalk();
        // A chosen truck wins over a branch. Truck and branch together make the person crew of
        // that truck, a branch alone makes a busser there, and two None values change nothing.
        if (_parentTask && truck != KQFoodTruckType::None)
            _parentTask->ProcessAssignStaffFoodTruckCrew(id, truck);
        else if (_parentTask && branch != KQCityType::None)
            _parentTask->ProcessAssignStaffBusser(id, branch);
    };
    _dlgQueryFoodTruckToWork->ShowDialogBox(id, staff.StaffType(), false, true, {this, onExit});
}

// Must be paired with _EndTalk, which gives input and camera back.
void KQPfCharacterPlayer::_BeginTalk(const KQPfNPCStaffBase& staff) {
    _ActivateCamera(staff.GetVirtualCameraForPlayer());
    _inputSimulator->SetEnabled(false);
}

void KQPfCharacterPlayer::_EndTalk() {
    _inputSimulator->SetEnabled(true);
    _LevelTheLook();
    _ActivateCamera(_characterCamera);
}

// Furniture can be lifted only if it is aimed at, is of an installable type and has an ID other
// than the default.
bool KQPfCharacterPlayer::_CanLift(const KQPfInteractableObjectBase* object) const {
    return object && object == _currentTargetInteractable &&
           CanInstallInteractableTypeAtPlace(object->InteractableType()) &&
           !ArchiveID::IsDefaultID(object->ID());
}

void KQPfCharacterPlayer::_OnTouchHoldBegin(KQPfInteractableObjectBase* object) {
    if (_IsDeafToTouches())
        return;
    // While a piece is already being placed, a new hold is cancelled instead of starting a second
    // lift.
    if (_currentInstallableFurniture)
        _inputSimulator->ResetHoldTouch();
    else if (_CanLift(object))
        _OnTouchHolding(object, 0);
}

// Also serves to hide the ring: a null object cannot be lifted, so the ring goes away and its
// value returns to 0.
void KQPfCharacterPlayer::_OnTouchHolding(KQPfInteractableObjectBase* object, float progress) {
    const bool isLifting = !_IsDeafToTouches() && _CanLift(object);
    _aim->ProgressHoldingShow(isLifting);
    _aim->ProgressHoldingSetValue(isLifting ? progress : 0);
}

void KQPfCharacterPlayer::_OnTouchHoldEnd(KQPfInteractableObjectBase* object, bool success) {
    _OnTouchHolding(nullptr, 0);
    // Everything is tested again, as the aim may have moved to another object during the hold.
    if (success && !_IsDeafToTouches() && _CanLift(object))
        _TryToLift(*object);
}

void KQPfCharacterPlayer::_HandleNotEnoughEnergy() {
    auto* guide =
        Pool().PopupObject<KQPfUIGuideNotEnoughEnergy>(PoolId::KQPfUIGuideNotEnoughEnergy);
    if (!guide)
        return;
    const auto onExit = [this](bool goToBank) {
        // Closing the guide in any other way than by choosing the bank leaves the player where
        // they were.
        if (goToBank && _parentTask)
            _parentTask->LaunchOrderApp(KQTabMenuItemType::Play_Bank,
                                        KQTabMenuItemType::Play_Bank_Bank);
    };
    guide->SetReasonText(Localized(terms::MessageNoEnergyReasonHire));
    guide->ShowDialogBox(true, true, {this, onExit});
}
