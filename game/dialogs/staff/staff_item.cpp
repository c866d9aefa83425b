/*
 * Fills in a card that offers one staff member for hire and reports which hire button was pressed.
 * SetStaffType and OnStart both set the two prices and end in RefreshUI, which writes them and
 * chooses between the free button and the paid ones. The temporary buttons share one callback and
 * tell it how the player pays. The tutorial hand is put up when a type is set and goes back to the
 * pool on a hire click or when the card is disabled.
 */
#include "game/dialogs/staff/staff_item.h"

#include "game/archive/archive_manager.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/tutorial/hand_click.h"

bool StaffCardBase::_IsPortraitWired() const {
    return Wired(_textStaffRole) && Wired(_textStaffName) && Wired(_textStaffDescription) &&
           Wired(_iconStaff);
}

void StaffCardBase::_ShowPortrait() {
    SetText(_textStaffRole, KQLocaleHandler::StaffRoleOf(_staffType));
    SetText(_textStaffName, KQLocaleHandler::StaffNameOf(_staffType));
    SetText(_textStaffDescription, KQLocaleHandler::StaffDescriptionOf(_staffType));
    SetSprite(_iconStaff, Tables().StaffInfo.IconOfStaff(_staffType));
}

void KQPfUIManagingAppStaffItem::OnCreate() {
    if (!_IsPortraitWired() || !Wired(_textPermanantHiringCost) ||
        !Wired(_textTemopraryHiringCost) || !Wired(_btnHirePermanantly) ||
        !Wired(_rootButtonHireTemporiry) || !Wired(_btnHireTemporarilyByAD) ||
        !Wired(_btnHireTemporarilyByEnergy) || !Wired(_btnHireForFree) ||
        !Wired(_parentArrowTutorial))
        return;
    // The hand is gone before the owner hears of the click, so nothing the owner then does with
    // the card can leave it pointing.
    _btnHirePermanantly->OnClick(this, [this] {
        ReturnToPool(_handClick);
        OnButtonHirePermanantly(*this);
    });
    _BindTemporaryHire(*_btnHireTemporarilyByAD, KQItemPurchaseMethod::ByAD);
    _BindTemporaryHire(*_btnHireTemporarilyByEnergy, KQItemPurchaseMethod::ByEnergy);
    _BindTemporaryHire(*_btnHireForFree, KQItemPurchaseMethod::Free);
}

void KQPfUIManagingAppStaffItem::_BindTemporaryHire(KQPfUISimpleButton& button,
                                                    KQItemPurchaseMethod method) {
    // `method` is captured by value because the handler outlives this call.
    button.OnClick(this, [this, method] {
        ReturnToPool(_handClick);
        OnButtonHireTemporarily(*this, method);
    });
}

void KQPfUIManagingAppStaffItem::OnStart() {
    if (_staffType == KQStaffType::None)
        return;
    // Both prices depend on a count of staff of the same kind. They replace those given to
    // SetStaffType before the first frame, while a later call to SetStaffType keeps its own.
    const int hired = Archives().Staff().Util_GetAllStaffKindCount(StaffKindOf(_staffType), true);
    _energyPriceToHireTemporary = Tables().StaffInfo.TemporaryHirePriceOf(_staffType, hired);
    _energyPriceToHirePermanantly = Tables().StaffInfo.PermanantHirePriceOf(_staffType, hired);
    RefreshUI();
}

void KQPfUIManagingAppStaffItem::OnDisable() { ReturnToPool(_handClick); }

void KQPfUIManagingAppStaffItem::SetStaffType(KQStaffType staffType, int energyToHirePermanent,
                                              int energyToHireTemporary) {
    _staffType = staffType;
    _energyPriceToHirePermanantly = energyToHirePermanent;
    _energyPriceToHireTemporary = energyToHireTemporary;
    RefreshUI();
    if (_IsWantedByGarageTask())
        PointHandAt(_handClick, *_parentArrowTutorial, _parentArrowTutorial);
}

void KQPfUIManagingAppStaffItem::RefreshUI() {
    if (_staffType == KQStaffType::None)
        return;
    _ShowPortrait();
    SetText(_textTemopraryHiringCost, std::to_string(_energyPriceToHireTemporary));
    SetText(_textPermanantHiringCost, std::to_string(_energyPriceToHirePermanantly));

    // With a limit of 2, a count of 0 or 1 shows the free button and a count of 2 shows the paid
    // ones.
    const bool isFree = Archives().Staff().GetTemporaryHireFreeCount(_staffType) <
                        Tables().StaffInfo.GetStaffMaxFreeHireCount(_staffType);
    SetActive(_btnHireForFree, isFree);
    SetActive(_rootButtonHireTemporiry, !isFree);
    if (isFree)
        return;
    for (KQPfUISimpleButton* button :
         {_btnHireTemporarilyByAD.Get(), _btnHireTemporarilyByEnergy.Get()})
        if (button)
            button->SetEnabled(true);
}

bool KQPfUIManagingAppStaffItem::_IsWantedByGarageTask() const {
    const ArchivePlayerTask& chain = Archives().PlayerTask();
    const auto* task = Tables().TaskInfoGarage.TaskOf(chain.Garage_GetCurrentWorkingTaskIndex());
    if (chain.Garage_IsAllTaskCleared() || !task || !task->ShowArrowIndicator ||
        task->TargetStaffType != _staffType)
        return false;
    // A hiring task wants the hand only until the first free hire of this type is used; other
    // tasks that name the type want it regardless.
    return task->TaskType != KQTask::Task_HireStaff ||
           Archives().Staff().GetTemporaryHireFreeCount(_staffType) <= 0;
}
