#include "engine/physics/collider.h"
#include "game/archive/archive_manager.h"
#include "game/core/audio_manager.h"
#include "game/core/define.h"
#include "game/core/managers.h"
#include "game/flow/store_day/store_day.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/kitchen/front/table_base.h"
#include "game/player/character_player.h"
#include "game/player/furniture_fit.h"
#include "game/store/city/install_areas.h"
#include "game/store/game_manager.h"
#include "game/tables/locale_handler.h"
#include "game/tables/terms.h"
#include "game/ui/hud/aim.h"
#include "game/ui/hud/interactable_actions.h"
#include "game/ui/kit/popups/banners.h"

namespace {

/// Metres above the ground from which a repacked piece's box falls.
constexpr float kRepackHeight = 1.5f;

KQTransformValue TransformOf(const KQPfInteractableObjectBase& piece) {
    return {piece.Position(), piece.Rotation(), piece.LocalScale()};
}

void SaveMachinePlacement(const KQPfInteractableObjectBase& machine,
                          ArchiveFoodTruckWrapper& truck) {
    KQArchiveTypeMachineData entry;
    entry.ID = machine.ID();
    entry.SelfType = machine.InteractableType();
    if (const auto* saved = truck.StockMachine().MachineOf(entry.SelfType))
        entry = *saved;
    entry.RotationType = machine.RotationType();
    entry.TransformValue = TransformOf(machine);
    truck.StockMachine().AddOrUpdateMachine(entry, true);
}

void SaveTablePlacement(const KQPfInteractableObjectBase& table,
                        const KQPfFurnitureInstallableArea& area, ArchiveStocksEtc& record) {
    KQDataTypeInteractableInfo entry{.ItemID = table.ID(), .SelfType = table.InteractableType()};
    if (const auto* saved = record.StockOf(table.ID()))
        entry = *saved;
    entry.RotationType = table.RotationType();
    entry.TransformValue = TransformOf(table);
    entry.IsPlacedOnExtensionWall = area.ConnectedSection;
    if (entry.IsPlacedOnExtensionWall)
        entry.TransformValue.OriginalPosition = area.WorldPositionToLocalPosition(table.Position());
    record.AddOrUpdateStock(entry, true);
}

void SavePlacement(const KQPfInteractableObjectBase& piece,
                   const KQPfFurnitureInstallableArea& area) {
    ArchiveFoodTruckWrapper* truck = piece.FoodTruck_GetFoodTruckArchiveData();
    if (IsInteractableKindMachine(piece.InteractableType()) && truck)
        SaveMachinePlacement(piece, *truck);
    else if (IsInteractableKindInventoryTable(piece.InteractableType()) && truck)
        SaveTablePlacement(piece, area, truck->StockEtc());
    else if (IsInteractableKindInventoryTable(piece.InteractableType()))
        SaveTablePlacement(piece, area, Archives().CurrentBranchData()->StockEtcInBranch());
}

void Install(KQPfInteractableObjectBase& piece) {
    KQGameManagerStock& stock = GameManager().Stock();
    stock.AddOrUpdateInstallableInventoryItem(&piece, true, true);
    piece.ShowAllStorages(true);
    piece.SetIsRelocating(false);

    const KQFoodTruckType truck = piece.FoodTruck_GetParentFoodTruckType();
    if (IsInteractableKindMachine(piece.InteractableType()) && truck != KQFoodTruckType::None)
        stock.FoodTruck_CookingMachine_SetPossibleMenus(truck,
                                                        Archives().Util_GetAllAcquiredMenus(truck));
}

/// Degrees to either side of the way the player faces within which a floor lies ahead of them:
/// well within the view of the narrowest screen, so that what is said to be ahead is in sight.
constexpr float kAheadHalfAngle = 25;
constexpr float kBehindHalfAngle = 45;
constexpr float kHintFadeOut = 0.2f;
/// Metres across the ground within which the spot is at the player's feet, to be looked down at.
constexpr float kUnderfootReach = 2;

/// Which way the spot on the floor lies from where the player stands and faces: on the floor at
/// their feet, or the way to turn to see it.
std::string_view WayTo(const KQPfFurnitureInstallableArea& floor, Vec3 spot,
                       const KQPfCharacterPlayer& player) {
    const Vec3 at = player.Position();
    const Vec3 way = Flat(spot - at);
    if (const Collider* collider = floor.GetNode().Get<Collider>()) {
        const Bounds bounds = collider->WorldBounds();
        if (at.x >= bounds.min.x && at.x <= bounds.max.x && at.z >= bounds.min.z &&
            at.z <= bounds.max.z && Length(way) < kUnderfootReach)
            return terms::TextMarkedGroundUnderfoot;
    }
    const Vec3 forward = Flat(player.GetNode().Forward());
    const float angle =
        glm::degrees(std::atan2(forward.z * way.x - forward.x * way.z, glm::dot(forward, way)));
    if (std::abs(angle) <= kAheadHalfAngle)
        return terms::TextMarkedGroundAhead;
    if (std::abs(angle) >= 180 - kBehindHalfAngle)
        return terms::TextMarkedGroundBehind;
    return angle > 0 ? terms::TextMarkedGroundRight : terms::TextMarkedGroundLeft;
}

/// Once it no longer says what it did; a message that has replaced it stays.
void HideHint(const std::string& hint) {
    KQPfUIWhatToDo* banner = KQPfUIWhatToDo::Instance();
    if (!hint.empty() && banner && banner->IsShowing(hint))
        banner->HideWhatToDo(kHintFadeOut);
}

struct SpotForAPiece {
    KQPfFurnitureInstallableArea* floor = nullptr;
    Vec3 spot{0};
    KQRotationType turn = KQRotationType::None;
};

/// On the nearest floor that has room for the piece, the roomiest spot for it as it is turned, or
/// else turned a quarter, where that may be; none when no floor has room for it.
std::optional<SpotForAPiece> SpotFor(KQPfInteractableObjectBase& piece, Vec3 from, bool mayTurnIt) {
    std::vector<KQPfFurnitureInstallableArea*> floors =
        GameManager().Stock().InstallAreasFor(piece.InteractableType());
    std::ranges::stable_sort(
        floors, {}, [&](const auto* floor) { return Distance(floor->GetNode().Position(), from); });
    for (KQPfFurnitureInstallableArea* floor : floors) {
        const KQRotationType fixed = floor->FixRotationTypeTo();
        std::vector<KQRotationType> turns{fixed != KQRotationType::None ? fixed
                                                                        : piece.RotationType()};
        if (mayTurnIt && fixed == KQRotationType::None)
            turns.push_back(RotateTypeRotate(piece.RotationType()));
        for (const KQRotationType turn : turns)
            if (const auto spot = RoomiestSpotOn(piece, *floor, turn))
                return SpotForAPiece{floor, *spot, turn};
    }
    return std::nullopt;
}

/// What the player is told of the thing that keeps the piece from standing where it is.
std::string SayingOf(const FurnitureObstacle& obstacle) {
    const KQPfInteractableObjectBase* object = obstacle.object;
    if (!object || !IsInteractableKindInventoryTable(object->InteractableType()))
        return Localized(terms::MessageCantPlaceFurnitureBlocked);
    return Localized(obstacle.isItsRoom ? terms::MessageCantPlaceFurnitureBesideFormat
                                        : terms::MessageCantPlaceFurnitureOnFormat,
                     KQLocaleHandler::NameOf(object->InteractableType()));
}

}  // namespace

bool KQPfCharacterPlayer::CanPlaceFurniture() const {
    return _currentInstallableFurniture && _currentFurnitureInstallableArea &&
           IsFurnitureInstallable(*_currentInstallableFurniture);
}

void KQPfCharacterPlayer::_TryToLift(KQPfInteractableObjectBase& piece) {
    const auto* table = As<KQPfTableBase>(&piece);
    if (table && table->GetOccupiedChairCountForCustomer() > 0) {
        _Refuse(terms::MessageCantReplaceTableDueToCustomer);
    } else if (table && table->Staff_IsOccupying()) {
        _Refuse(terms::MessageCantReplaceTableDueToBusser);
    } else {
        Hub().Audio->PlaySfxHoldFurniture();
        _BeginPlacing(piece);
    }
}

void KQPfCharacterPlayer::_TryToUnpackFurniture() {
    const KQPfContainerBox* box = GetHoldingContainerBox();
    if (!box || !box->IsBoxOpened() || box->IsEmptyBox() ||
        !CanInstallInteractableTypeAtPlace(box->GetCurrentContainingItemType()))
        return;

    // It stays the box's until it is placed, but must not swing with the hand meanwhile.
    KQPfInteractableObjectBase& piece = *box->ContainerBoxSpace()->PeekInventoryItem();
    _packedPlace = {piece.GetNode().Parent(), piece.GetNode().LocalPose()};
    piece.AttachTo(*GameManager().Stock().RootInteractableObject());
    _BeginPlacing(piece);
}

void KQPfCharacterPlayer::_PackFurnitureAgain() {
    KQPfInteractableObjectBase* piece = _currentInstallableFurniture;
    if (!piece || !_packedPlace.parent)
        return;
    piece->RevertRendererMaterialToOriginal();
    piece->SetObjectParent(_packedPlace.parent);
    piece->GetNode().SetLocalPose(_packedPlace.pose);
    _EndPlacing();
}

void KQPfCharacterPlayer::_BeginPlacing(KQPfInteractableObjectBase& piece) {
    _currentInstallableFurniture = piece;
    piece.SetInteractable(false);
    piece.ShowAllStorages(false);
    piece.SetIsRelocating(true);
    GameManager().Stock().InstallArea_ShowFor(piece.InteractableType());
    _LeadToASpotForThePiece(true);
    if (_parentTask)
        _parentTask->NotifyFurniturePlacing(piece.InteractableType());
    _RefreshInteractableActions();
}

void KQPfCharacterPlayer::_EndPlacing() {
    _currentInstallableFurniture = nullptr;
    _currentFurnitureInstallableArea = nullptr;
    _packedPlace = {};
    _floorForThePiece = nullptr;
    GameManager().Stock().InstallArea_Hide();
    HideHint(std::exchange(_placingHint, {}));
    if (_parentTask)
        _parentTask->NotifyFurniturePlacing(KQType::None);
}

void KQPfCharacterPlayer::_LeadToASpotForThePiece(bool mayTurnIt) {
    KQPfInteractableObjectBase& piece = *_currentInstallableFurniture;
    const auto found = SpotFor(piece, Position(), mayTurnIt);
    // Turned to where it fits nowhere, it is still led to where it fitted before.
    if (!found && _floorForThePiece && _spotForThePiece)
        return;
    if (found)
        piece.SetRotationType(found->turn);
    _floorForThePiece = found ? found->floor
                              : GameManager().Stock().InstallAreaGetNearestFor(
                                    piece.InteractableType(), Position());
    if (!_floorForThePiece)
        return;
    // With no room left anywhere, the way leads to the floor, where the ghost says what is in it.
    Node& floor = _floorForThePiece->GetNode();
    if (!_spotForThePiece)
        _spotForThePiece = floor.AddChild("SpotForThePiece");
    _spotForThePiece->SetParent(&floor);
    _spotForThePiece->SetPosition(found ? found->spot : floor.Position());
}

void KQPfCharacterPlayer::_ShowPlacingHint() {
    const KQPfInteractableObjectBase* piece = _currentInstallableFurniture;
    std::string hint;
    if (piece && _currentFurnitureInstallableArea) {
        if (const auto obstacle = ObstacleTo(*piece))
            hint = SayingOf(*obstacle);
    } else if (piece && _floorForThePiece && _spotForThePiece) {
        hint = Localized(WayTo(*_floorForThePiece, _spotForThePiece->Position(), *this));
    }
    if (hint == _placingHint)
        return;
    HideHint(std::exchange(_placingHint, hint));
    if (!hint.empty())
        KQPfUIWhatToDo::Instance()->ShowWhatToDoUntilHidden(hint);
}

void KQPfCharacterPlayer::_UpdateForAimingInstallableArea() {
    if (!_currentInstallableFurniture)
        _TryToUnpackFurniture();

    KQPfInteractableObjectBase* piece = _currentInstallableFurniture;
    KQPfFurnitureInstallableArea* area = piece ? _FindInstallableAreaFor(*piece) : nullptr;
    if (area && area->FixRotationTypeTo() != KQRotationType::None)
        piece->SetRotationType(area->FixRotationTypeTo());
    if (std::exchange(_currentFurnitureInstallableArea, area) != area)
        _RefreshInteractableActions();
}

void KQPfCharacterPlayer::_UpdateForPositionOfInstallableItem() {
    KQPfInteractableObjectBase* piece = _currentInstallableFurniture;
    if (!piece)
        return;
    if (const KQPfFurnitureInstallableArea* area = _currentFurnitureInstallableArea)
        StandOn(*piece, *area, area->GetInstallablePointInWorld(), piece->RotationType());
    else
        piece->GetNode().SetPositionAndRotation(
            _FreePreviewPosition(*piece),
            RotationOf(LookRotation(-GetNode().Forward()), piece->RotationType()));

    _ShowPlacingHint();
    const bool fits = CanPlaceFurniture();
    if (fits)
        piece->SetRendererMaterialInstallable();
    else
        piece->SetRendererMaterialNotInstallable();
    if (_uiInteractableAction->GetCurrentActionMenuForTutorialHand() ==
        KQInteractionType::PlaceFurniture_Place)
        _uiInteractableAction->ShowTutorialHandClick(fits);
}

KQPfFurnitureInstallableArea* KQPfCharacterPlayer::_FindInstallableAreaFor(
    const KQPfInteractableObjectBase& piece) const {
    const KQType type = piece.InteractableType();
    if (KQPfFurnitureInstallableArea* aimed = _aim->GetFurnitureInstallableArea(type))
        return aimed;
    // Where the crosshair is on no floor for it, the piece stands a little ahead; a floor under it
    // there takes it where the player sees it, or it would stand red on the very floor it needs.
    return _aim->GetFurnitureInstallableAreaUnder(_FreePreviewPosition(piece), type);
}

Vec3 KQPfCharacterPlayer::_FreePreviewPosition(const KQPfInteractableObjectBase& piece) const {
    const Vec3 ahead = Position() + GetNode().Forward() * _furnitureDefaultDistance;
    const auto hit = _aim->GetRaycastHitExclude(piece.GetNode(), _layerToCheckInstallable);
    if (!hit)
        return Flat(ahead);
    return Distance(hit->point, Position()) >= _furnitureDefaultDistance ? hit->point : ahead;
}

bool KQPfCharacterPlayer::_HandleInteractableActionRotateFurniture(bool inverse) {
    KQPfInteractableObjectBase* piece = _currentInstallableFurniture;
    if (!piece)
        return false;
    if (inverse)
        piece->RotateRotateInverseType();
    else
        piece->RotateRotateType();
    // The way leads on to where it fits as it is turned now, unless it fits where it led.
    const bool fitsThere =
        _floorForThePiece && _spotForThePiece &&
        FitsAt(*piece, *_floorForThePiece, _spotForThePiece->Position(), piece->RotationType());
    if (!fitsThere)
        _LeadToASpotForThePiece(false);
    return false;
}

bool KQPfCharacterPlayer::_HandleInteractableActionPlaceFurniture() {
    if (!CanPlaceFurniture()) {
        Hub().Audio->PlaySfxFailedToPlaceFurniture();
        return _RefusePlacing();
    }
    KQPfInteractableObjectBase& piece = *_currentInstallableFurniture;
    // The piece stands and leaves its box in one change, so that a kill never leaves it in both.
    const ArchiveTransaction unpacking;
    SavePlacement(piece, *_currentFurnitureInstallableArea);
    if (const KQPfContainerBox* box = _packedPlace.parent ? GetHoldingContainerBox() : nullptr) {
        box->ContainerBoxSpace()->PopupInventoryItem(piece.GetNode().Parent());
        Archives().CurrentBranchData()->StockContainerBox().PopupStockID(box->ID(), true);
        _SetHeldBoxBadge(KQType::None, 0);
    }
    Install(piece);
    _EndPlacing();

    _ReportTask(KQTask::Task_PlaceBranchFurniture, piece.InteractableType());
    if (IsInteractableKindInventoryTable(piece.InteractableType()))
        Archives().Achievements().TryToUpdateValue(
            KQWorkedBy::ByPlayer, KQAchievementType::InstallTableInBranch, true, 1, {}, true, true);
    return true;
}

bool KQPfCharacterPlayer::_RefusePlacing() {
    const KQPfInteractableObjectBase* piece = _currentInstallableFurniture;
    const auto obstacle = piece ? ObstacleTo(*piece) : std::nullopt;
    if (!obstacle)
        return _Refuse(terms::MessageCantPlaceFurnitureOffItsFloor);
    // The banner says it already, as long as the ghost stands there.
    const std::string saying = SayingOf(*obstacle);
    const KQPfUIWhatToDo* banner = KQPfUIWhatToDo::Instance();
    if (!banner || !banner->IsShowing(saying))
        Hub().UtilShowInformMessage(saying, 1);
    return false;
}

bool KQPfCharacterPlayer::_HandleInteractableActionRepackFurniture() {
    KQPfInteractableObjectBase* piece = _currentInstallableFurniture;
    if (piece && IsInteractableKindMachine(piece->InteractableType()))
        return _Refuse(terms::MessageCantRepackMachine);

    // Only what stands in the branch: a piece that is still its box's would get a second box.
    ArchiveBranchWrapper& branch = *Archives().CurrentBranchData();
    if (!piece || !branch.StockEtcInBranch().HasStockItem(piece->ID()) ||
        !_CreateFullBox(piece->InteractableType(),
                        Flat(piece->Position()) + axis::kUp * kRepackHeight, piece->Rotation()))
        return false;

    Hub().Audio->PlaySfxRepackFurniture();
    branch.TrashInTable().RemoveTrashesOfTable(piece->ID(), true);
    branch.StockEtcInBranch().RemoveStockItem(piece->ID(), true);
    _EndPlacing();
    if (!GameManager().Stock().RemoveInteractableObject(
            piece->ID(), Define::DurationInteractableObjectDisappear, true))
        piece->DestroySelf();
    return true;
}
