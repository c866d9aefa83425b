#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/archive/archive_manager.h"
#include "game/flow/store_day/store_day.h"
#include "game/kitchen/boxes/ad_container_box.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/kitchen/front/menu_tag.h"
#include "game/kitchen/front/tip_box.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/storage/ingredient_storage.h"
#include "game/people/ad_base.h"
#include "game/player/character_player.h"
#include "game/player/input_simulator.h"
#include "game/store/food_truck.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"
#include "game/ui/hud/aim.h"
#include "game/ui/hud/interactable_actions.h"
#include "game/ui/kit/popups/banners.h"
#include "game/ui/tutorial/direction_line.h"
#include "game/ui/tutorial/tutorial_base.h"

namespace {

constexpr float kHintFadeOut = 0.2f;
/// Metres from the camera from which a box in the hands is thrown into a can that it is aimed at:
/// a can across the square looks near enough to throw at.
constexpr float kThrowReach = 9;

/// Said while the view is turned for the player, towards a task's target, so that a drag that
/// the turn ignores is not taken for one that turned too far or too little.
constexpr std::string_view kTheViewTurns = "TextTheViewTurnsToTheTask";
/// Degrees of a turn that a player notices.
constexpr float kNoticedTurn = 10;
/// Seconds for which it is said after the turn, to be read.
constexpr float kTheViewTurnsReadingTime = 1.5f;

/// Once the aim has left what it names; a message that has replaced it stays.
void HideHint(const std::string& hint) {
    KQPfUIWhatToDo* banner = KQPfUIWhatToDo::Instance();
    if (!hint.empty() && banner && banner->IsShowing(hint))
        banner->HideWhatToDo(kHintFadeOut);
}

/// Those that the player works at, with free hands, and the pantry, which a box cannot fill: aimed
/// at with a box in the hands, they say where it goes instead.
const std::vector<KQType>& PlacesPastTheBox() {
    static const std::vector<KQType> types = [] {
        std::vector<KQType> all = {KQType::Counter_FrontDesk1, KQType::MenuServeTable_Front,
                                   KQType::IngredientsStorage, KQType::Storage_Ingredient};
        for (KQType machine : KQInteractableType::GetAllInteractableMachineTypes())
            if (IsMachineStaffCanWork(machine))
                all.push_back(machine);
        return all;
    }();
    return types;
}

/// The station of the place's truck that takes what the box holds, or none; with `bought`, only
/// one that the truck has bought.
KQType StationFor(KQType item, const KQPfInteractableObjectBase& place, bool bought = true) {
    const auto* crate = As<const KQPfStorageIngredientsStorage>(&place);
    const KQPfInteractableObjectBase& furniture =
        crate && crate->ParentIngredientsStorageRef ? *crate->ParentIngredientsStorageRef : place;
    const KQPfFoodTruckBase* truck = furniture.ParentFoodTruckRef();
    if (item == KQType::None || !truck)
        return KQType::None;
    for (const KQType machine : Tables().InventoryItemInfo().GetAllMachineTypesToPlace(item))
        if (const KQPfMachineBase* station = truck->Machine_Get(machine);
            station && (!bought || station->IsFacilityOpened()))
            return machine;
    return KQType::None;
}

constexpr std::string_view kStationNotBought = "WhatToDoBoxStationNotBoughtFormat";

/// Where the box goes instead: a box's stock goes only onto a station's trays, never into the
/// pantry, which is stocked in the garage.
std::string HintPastTheBox(const KQPfContainerBox& box, const KQPfInteractableObjectBase& place) {
    const KQType type = place.InteractableType();
    const bool isPantry = IsInteractableTypeIngredientStorage(type) ||
                          IsInteractableTypeIngredientStorageStorage(type);
    const KQType item = box.GetCurrentContainingItemType();
    const KQType station = box.IsEmptyBox() ? KQType::None : StationFor(item, place);
    // A gift may hold what goes on a station that the truck has still to buy.
    if (const KQType unbought = box.IsEmptyBox() || station != KQType::None
                                    ? KQType::None
                                    : StationFor(item, place, false);
        unbought != KQType::None)
        return Localized(kStationNotBought, KQLocaleHandler::NameOf(item),
                         KQLocaleHandler::NameOf(unbought));
    if (station == KQType::None)
        return Localized(isPantry ? terms::WhatToDoPantryIsStockedInTheGarage
                                  : terms::WhatToDoPutTheBoxDownFirst);
    return Localized(
        isPantry ? terms::WhatToDoPantryTakesNoBoxFormat : terms::WhatToDoBoxGoesToFormat,
        KQLocaleHandler::NameOf(item), KQLocaleHandler::NameOf(station));
}

constexpr std::string_view kPutBackInThePantry = "WhatToDoPutBackInThePantryFormat";
constexpr std::string_view kStationFullPutBack = "WhatToDoStationFullPutBackFormat";

/// What a tap there does with the ingredients on the carry tray, taken from `truck`'s pantry, where
/// the place's own name would not tell: at the pantry, whichever crate the aim is on, they go back
/// into their own; another truck, or a station that has no tray for them or no room left, refuses
/// them. Empty where the name tells.
std::string HintForCarried(const KQPfInteractableObjectBase& place, KQType carried,
                           KQFoodTruckType truck) {
    const bool isPantry = IsInteractableTypeIngredientStorage(place.InteractableType());
    const auto* machine = As<const KQPfMachineBase>(&place);
    if (!isPantry && !machine)
        return {};
    if (place.FoodTruck_GetParentFoodTruckType() != truck)
        return Localized("MessageIngredientsOfOtherTruckFormat",
                         KQLocaleHandler::NameOfFoodTruck(truck));
    const std::string item = KQLocaleHandler::NameOf(carried);
    if (isPantry)
        return Localized(kPutBackInThePantry, item);
    const std::string station = KQLocaleHandler::NameOf(place.InteractableType());
    if (!machine->PrepTray_IsAcceptableIngredient(KQCookingStatus::Raw, carried))
        return Localized(terms::MessageInvalidTargetPrepTrayFormat2, item, station);
    if (!machine->PrepTray_GetAvailableTrayToPush(KQCookingStatus::Raw, carried))
        return Localized(kStationFullPutBack, item, station);
    return {};
}

/// Of a pantry's crates, the one whose middle lies nearest the line of sight.
KQPfStorageIngredientsStorage* CrateNearest(const KQPfStorageIngredients& pantry,
                                            const Ray& sight) {
    const auto offSight = [&](const KQPfStorageIngredientsStorage* crate) {
        const Collider* collider = crate->GetInteractableCollider();
        const Vec3 to =
            (collider ? collider->WorldBounds().Center() : crate->Position()) - sight.origin;
        return glm::length(to - sight.direction * glm::dot(to, sight.direction));
    };
    KQPfStorageIngredientsStorage* nearest = nullptr;
    for (KQPfStorageIngredientsStorage* crate : pantry._storages)
        if (crate && crate->GetNode().IsActiveInHierarchy() &&
            (!nearest || offSight(crate) < offSight(nearest)))
            nearest = crate;
    return nearest;
}

constexpr std::string_view kOpenTheBoxFor = "WhatToDoOpenTheBoxForFormat";
constexpr std::string_view kThrowAwayFullBox = "WhatToDoTapToThrowAwayFullBoxFormat";
constexpr std::string_view kOnlyEmptyBoxesInTheTrash = "WhatToDoOnlyAnEmptyBoxInTheTrash";

/// What a tap there does with the box in the hands, where the place's own name would not tell: a
/// station that takes what a closed box holds waits for the box to be opened, and a can takes what
/// is still in a box along with it, once the player can order more. Empty where the name tells.
std::string HintForBox(const KQPfContainerBox& box, const KQPfInteractableObjectBase& place,
                       bool trashTakesIt) {
    const KQType item = box.GetCurrentContainingItemType();
    const int count = box.IsEmptyBox() ? 0 : box.ContainerBoxSpace()->GetCurrentOccupyCount();
    if (IsInteractableKindTrashCan(place.InteractableType())) {
        if (count == 0)
            return Localized(terms::WhatToDoTapToThrowAwayBox);
        return trashTakesIt ? Localized(kThrowAwayFullBox, KQLocaleHandler::NameOf(item), count)
                            : Localized(kOnlyEmptyBoxesInTheTrash);
    }
    if (count > 0 && !box.IsBoxOpened() && As<const KQPfMachineBase>(&place) &&
        Tables().InventoryItemInfo().CanPlaceInStorage(item, place.InteractableType()))
        return Localized(kOpenTheBoxFor, KQLocaleHandler::NameOf(item),
                         KQLocaleHandler::NameOf(place.InteractableType()));
    return {};
}

std::string HintFor(const KQPfInteractableObjectBase& object) {
    if (const auto* tipBox = As<const KQPfTipBox>(&object))
        return Localized(tipBox->GetCurrentTip() > 0 ? terms::WhatToDoTapToCollectTip
                                                     : terms::TextTipBox);
    // A row of the menu board: the hand opens the price of its dish.
    if (const auto* tag = As<const KQPfMenuTag>(&object))
        return Localized(terms::WhatToDoTapToSetPriceFormat,
                         KQLocaleHandler::NameOf(tag->MenuType()));
    // A full box shows what it holds; an empty one has only its name to say what the hand takes.
    if (const auto* box = As<const KQPfContainerBox>(&object); box && box->IsEmptyBox())
        return Localized(terms::TextNoItemInBox);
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

void KQPfCharacterPlayer::_ForgetAimHint() {
    HideHint(std::exchange(_aimHint, {}));
    HideHint(std::exchange(_pastTheBoxHint, {}));
    _theViewTurnsUntil.reset();
    HideHint(Localized(kTheViewTurns));
}

void KQPfCharacterPlayer::_ShowAimHint(bool show) {
    if (show)
        _ShowHint(_aimHint);
    else
        HideHint(_aimHint);
}

void KQPfCharacterPlayer::_ShowHint(const std::string& hint) const {
    // What the turn sweeps past waits: the turn is told of first.
    if (!hint.empty() && !_theViewTurnsUntil)
        KQPfUIWhatToDo::Instance()->ShowWhatToDoUntilHidden(hint);
}

void KQPfCharacterPlayer::_SayTheViewTurns(float degrees, float seconds) {
    if (degrees < kNoticedTurn || IsOccupyingSomething())
        return;
    _theViewTurnsUntil = Time::Now() + seconds + kTheViewTurnsReadingTime;
    KQPfUIWhatToDo::Instance()->ShowWhatToDoUntilHidden(Localized(kTheViewTurns));
}

void KQPfCharacterPlayer::_UpdateForTheViewTurns() {
    if (!_theViewTurnsUntil || Time::Now() < *_theViewTurnsUntil)
        return;
    _theViewTurnsUntil.reset();
    HideHint(Localized(kTheViewTurns));
    _ShowHint(_pastTheBoxHint.empty() ? _aimHint : _pastTheBoxHint);
}

void KQPfCharacterPlayer::_UpdateForAimingStaff() {
    KQPfNPCStaffBase* aimed = _currentHoldingInteractable ? nullptr : _aim->GetInteractableStaff();
    KQPfNPCStaffBase* previous = std::exchange(_currentTargetStaff, aimed);
    if (aimed == previous)
        return;
    if (previous) {
        previous->ShowStaffOutline(false);
        HideHint(std::exchange(_aimHint, {}));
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
    _aimHint = HintFor(staff);
    _ShowHint(_aimHint);
}

void KQPfCharacterPlayer::_UpdateForAimingInteractable() {
    KQPfInteractableObjectBase* aimed = _FindAimedInteractable();
    _UpdateForFacilityPastTheBox(aimed);
    KQPfInteractableObjectBase* previous = std::exchange(_currentTargetInteractable, aimed);
    const bool hadTarget = std::exchange(_hadTarget, aimed != nullptr);
    if (aimed == previous && hadTarget == _hadTarget)
        return;
    if (hadTarget)
        _OnExitInteractable(previous);
    if (aimed)
        _OnEnterInteractable(*aimed);
}

void KQPfCharacterPlayer::_UpdateForFacilityPastTheBox(const KQPfInteractableObjectBase* aimed) {
    const KQPfContainerBox* box = GetHoldingContainerBox();
    KQPfInteractableObjectBase* facility = box && !aimed && !_currentInstallableFurniture
                                               ? _aim->GetInteractableObject(PlacesPastTheBox())
                                               : nullptr;
    if (std::exchange(_facilityPastTheBox, facility) == facility)
        return;
    HideHint(std::exchange(_pastTheBoxHint, {}));
    if (facility) {
        _pastTheBoxHint = HintPastTheBox(*box, *facility);
        _ShowHint(_pastTheBoxHint);
    }
}

KQPfInteractableObjectBase* KQPfCharacterPlayer::_FindAimedInteractable() const {
    // While a piece is being placed, the buttons are the placing's, and nothing else is offered.
    if (_currentTargetStaff || _currentInstallableFurniture)
        return nullptr;
    KQPfInteractableObjectBase* aimed = _aim->GetInteractableObject(
        _currentHoldingInteractable
            ? _currentHoldingInteractable->GetAvailableAimingTypesOnHolding()
            : std::vector<KQType>{});
    if (!aimed && _IsHoldingEmptyBox())
        aimed = _aim->GetInteractableObject({KQType::TrashCan_TrashCan}, kThrowReach);
    // A box delivered onto the player's own spot, or nudged there, lies below the lowest view.
    if (!aimed && !_currentHoldingInteractable && _IsLookingAsLowAsAllowed())
        aimed = _aim->GetBoxBelowView();

    // What is carried goes back to its own bin, whichever bin the aim is on.
    const auto* bin = As<KQPfStorageIngredientsStorage>(aimed);
    if (bin && bin->ParentIngredientsStorageRef && _IsCarryingIngredients())
        return bin->ParentIngredientsStorageRef;
    // With free hands, the pantry's frame stands for the crate nearest the crosshair: that crate
    // is named and outlined, and the hand takes from it, where the frame was named "Pantry" with
    // the hand grey.
    const auto* pantry = As<KQPfStorageIngredients>(aimed);
    if (pantry && !_currentHoldingInteractable && !TrayToMove_IsHolding())
        if (KQPfStorageIngredientsStorage* crate = CrateNearest(*pantry, _aim->GetRay()))
            return crate;
    return aimed;
}

void KQPfCharacterPlayer::_OnEnterInteractable(KQPfInteractableObjectBase& object) {
    if (_tutorialDirectionToTarget && _tutorialDirectionToTarget->GetTargetObject() == &object)
        _tutorialDirectionToTarget->SetCanShow(false);

    object.OnEnterRaycastTarget();
    object.ShowOutline(true, false);
    const bool throwsBox =
        _IsHoldingEmptyBox() && IsInteractableKindTrashCan(object.InteractableType());
    _aimHint = _AimHintFor(object);
    _ShowHint(_aimHint);
    if (CanInstallInteractableTypeAtPlace(object.InteractableType()))
        _inputSimulator->StartMonitoringHold();
    _ShowContentsOf(object);
    _RefreshInteractableActions();
    // A box that has no place left to go goes here, which nothing else tells.
    if (throwsBox && TryToCountTutorial(TutorialID::TapTryTrash))
        TryToShowTutorialForActionMenu(KQInteractionType::BoxThrowAway);
}

std::string KQPfCharacterPlayer::_AimHintFor(const KQPfInteractableObjectBase& object) const {
    std::string hint;
    if (const KQPfContainerBox* box = GetHoldingContainerBox())
        hint = HintForBox(*box, object, !_parentTask || _parentTask->TrashTakesBox(*box));
    else if (_IsCarryingIngredients())
        hint = HintForCarried(object, TrayToMove_GetCurrentIngredientType(), _trayTruck);
    return hint.empty() ? HintFor(object) : hint;
}

void KQPfCharacterPlayer::_RetellAimHint() {
    if (!_currentTargetInteractable)
        return;
    std::string hint = _AimHintFor(*_currentTargetInteractable);
    if (hint == _aimHint)
        return;
    HideHint(std::exchange(_aimHint, std::move(hint)));
    _ShowHint(_aimHint);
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

void KQPfCharacterPlayer::_LookAgainAtTarget() {
    if (KQPfInteractableObjectBase* target = _currentTargetInteractable) {
        _OnExitInteractable(target);
        _OnEnterInteractable(*target);
    }
}

void KQPfCharacterPlayer::_OnExitInteractable(KQPfInteractableObjectBase* object) {
    _uiInteractableAction->ResetAllContinuousButtonWorking();
    if (_CanShowTutorialDirectionToTarget())
        _tutorialDirectionToTarget->SetCanShow(true);
    _ClearContentsBadges();

    if (object) {
        object->OnExitRaycastTarget();
        object->ShowOutline(false, false);
    }
    HideHint(std::exchange(_aimHint, {}));
    _inputSimulator->StopMonitoringHold();
    _RefreshInteractableActions();
}
