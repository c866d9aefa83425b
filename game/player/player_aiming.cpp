#include "game/archive/archive_manager.h"
#include "game/kitchen/boxes/ad_container_box.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/kitchen/front/tip_box.h"
#include "game/kitchen/storage/ingredient_storage.h"
#include "game/people/ad_base.h"
#include "game/player/character_player.h"
#include "game/player/input_simulator.h"
#include "game/tables/locale_handler.h"
#include "game/tables/terms.h"
#include "game/ui/hud/aim.h"
#include "game/ui/hud/interactable_actions.h"
#include "game/ui/kit/popups/banners.h"
#include "game/ui/tutorial/direction_line.h"

namespace {

constexpr float kHintFadeOut = 0.2f;

void ShowHint(const std::string& hint) {
    if (!hint.empty())
        KQPfUIWhatToDo::Instance()->ShowWhatToDo(hint);
}

/// Once the aim has left what it names; a message that has replaced it stays.
void HideHint(const std::string& hint) {
    KQPfUIWhatToDo* banner = KQPfUIWhatToDo::Instance();
    if (!hint.empty() && banner->IsShowing(hint))
        banner->HideWhatToDo(kHintFadeOut);
}

std::string HintFor(const KQPfInteractableObjectBase& object) {
    if (const auto* tipBox = As<const KQPfTipBox>(&object))
        return Localized(tipBox->GetCurrentTip() > 0 ? terms::WhatToDoTapToCollectTip
                                                     : terms::TextTipBox);
    const KQType type = object.InteractableType();
    std::string own = object.GetDescriptionWhatToDo();
    if (ArchiveID::IsDefaultID(object.ID()) ||
        (own.empty() && CanInstallInteractableTypeAtPlace(type)))
        return KQLocaleHandler::NameOf(type);
    return own;
}

std::string HintFor(const KQPfNPCStaffBase& staff) {
    if (!Archives().Staff().IsStaffHired(staff.NPC_ID))
        return Localized(terms::WhatToDoTapToHireStaff);
    return Staff_IsTypeFoodTruckCrew(staff.StaffType())
               ? Localized(terms::WhatToDoTapToSetFoodTruck)
               : "";
}

}  // namespace

void KQPfCharacterPlayer::_UpdateForAimingStaff() {
    KQPfNPCStaffBase* aimed = _currentHoldingInteractable ? nullptr : _aim->GetInteractableStaff();
    KQPfNPCStaffBase* previous = std::exchange(_currentTargetStaff, aimed);
    if (aimed == previous)
        return;
    if (previous) {
        previous->ShowStaffOutline(false);
        HideHint(HintFor(*previous));
    }
    if (aimed)
        _OnEnterStaff(*aimed);
}

void KQPfCharacterPlayer::_OnEnterStaff(KQPfNPCStaffBase& staff) {
    if (Staff_IsTypeADStaff(staff.StaffType())) {
        const auto* offering = As<KQPfNPCADBase>(&staff);
        if (offering && offering->CanInteract() && !offering->IsHired())
            staff.ShowStaffOutline(true);
        return;
    }
    staff.ShowStaffOutline(true);
    ShowHint(HintFor(staff));
}

void KQPfCharacterPlayer::_UpdateForAimingInteractable() {
    KQPfInteractableObjectBase* aimed = _FindAimedInteractable();
    KQPfInteractableObjectBase* previous = std::exchange(_currentTargetInteractable, aimed);
    const bool hadTarget = std::exchange(_hadTarget, aimed != nullptr);
    if (aimed == previous && hadTarget == _hadTarget)
        return;
    if (hadTarget)
        _OnExitInteractable(previous);
    if (aimed)
        _OnEnterInteractable(*aimed);
}

KQPfInteractableObjectBase* KQPfCharacterPlayer::_FindAimedInteractable() const {
    if (_currentTargetStaff)
        return nullptr;
    KQPfInteractableObjectBase* aimed = _aim->GetInteractableObject(
        _currentHoldingInteractable
            ? _currentHoldingInteractable->GetAvailableAimingTypesOnHolding()
            : std::vector<KQType>{});

    // What is carried goes back to its own bin, whichever bin the aim is on.
    const auto* bin = As<KQPfStorageIngredientsStorage>(aimed);
    if (bin && bin->ParentIngredientsStorageRef && _IsCarryingIngredients())
        return bin->ParentIngredientsStorageRef;
    return aimed;
}

void KQPfCharacterPlayer::_OnEnterInteractable(KQPfInteractableObjectBase& object) {
    if (_tutorialDirectionToTarget && _tutorialDirectionToTarget->GetTargetObject() == &object)
        _tutorialDirectionToTarget->SetCanShow(false);

    object.OnEnterRaycastTarget();
    object.ShowOutline(true, false);
    ShowHint(HintFor(object));
    if (CanInstallInteractableTypeAtPlace(object.InteractableType()))
        _inputSimulator->StartMonitoringHold();
    _ShowContentsOf(object);
    _RefreshInteractableActions();
}

void KQPfCharacterPlayer::_ShowContentsOf(KQPfInteractableObjectBase& object) {
    if (const auto* box = As<KQPfContainerBox>(&object))
        _TryToCreateUIContainerBoxContentsFor(box->GetCurrentContainingItemType(),
                                              box->ContainerBoxSpace()->GetCurrentOccupyCount());
    else if (const auto* gift = As<KQPfADContainerBox>(&object))
        _TryToCreateUIContainerBoxContentsFor(gift->ADProductType(), gift->ADProductCount());
    else if (const auto* tipBox = As<KQPfTipBox>(&object))
        _TryToCreateUITipBoxInfo(*tipBox);
}

void KQPfCharacterPlayer::_OnExitInteractable(KQPfInteractableObjectBase* object) {
    _uiInteractableAction->ResetAllContinuousButtonWorking();
    if (_CanShowTutorialDirectionToTarget())
        _tutorialDirectionToTarget->SetCanShow(true);
    _ClearContentsBadges();

    if (object) {
        object->OnExitRaycastTarget();
        object->ShowOutline(false, false);
        HideHint(HintFor(*object));
    }
    _inputSimulator->StopMonitoringHold();
    _RefreshInteractableActions();
}
