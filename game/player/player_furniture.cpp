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
#include "game/store/points/nearest.h"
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

/// Which way the floor lies from where the player stands and faces: under them, or the way to
/// turn to see it.
std::string_view WayTo(const KQPfFurnitureInstallableArea& floor,
                       const KQPfCharacterPlayer& player) {
    const Vec3 at = player.Position();
    if (const Collider* collider = floor.GetNode().Get<Collider>()) {
        const Bounds bounds = collider->WorldBounds();
        if (at.x >= bounds.min.x && at.x <= bounds.max.x && at.z >= bounds.min.z &&
            at.z <= bounds.max.z)
            return terms::TextMarkedGroundUnderfoot;
    }
    const Vec3 way = Flat(floor.GetNode().Position() - at);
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

KQPfFurnitureInstallableArea* FloorWithRoomFor(KQPfInteractableObjectBase& piece, Vec3 from) {
    std::vector<KQPfFurnitureInstallableArea*> floors =
        GameManager().Stock().InstallAreasFor(piece.InteractableType());
    std::vector<KQPfFurnitureInstallableArea*> withRoom;
    std::ranges::copy_if(floors, std::back_inserter(withRoom),
                         [&](const auto* floor) { return FitsSomewhereOn(piece, *floor); });
    return NearestOf(withRoom.empty() ? floors : withRoom, from);
}

void StandOnArea(KQPfInteractableObjectBase& piece, const KQPfFurnitureInstallableArea& area) {
    piece.GetNode().SetPositionAndRotation(area.GetInstallablePointInWorld(),
                                           area.GetInstallableRotationWith(piece.RotationType()));
    // A piece over the edge of its floor slides onto it, so that where the player sees it stand
    // on the floor, it can be put down.
    if (const auto move = MoveOntoArea(piece, area))
        piece.GetNode().SetPosition(piece.Position() + *move);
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
    _floorForThePiece = FloorWithRoomFor(piece, Position());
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
    HideHint(std::exchange(_wayToTheFloorHint, {}));
    if (_parentTask)
        _parentTask->NotifyFurniturePlacing(KQType::None);
}

void KQPfCharacterPlayer::_ShowWayToTheFloor() {
    const KQPfInteractableObjectBase* piece = _currentInstallableFurniture;
    const KQPfFurnitureInstallableArea* floor =
        piece && !_currentFurnitureInstallableArea ? _floorForThePiece.Get() : nullptr;
    const std::string hint = floor ? Localized(WayTo(*floor, *this)) : std::string();
    if (hint == _wayToTheFloorHint)
        return;
    HideHint(std::exchange(_wayToTheFloorHint, hint));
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
        StandOnArea(*piece, *area);
    else
        piece->GetNode().SetPositionAndRotation(
            _FreePreviewPosition(*piece),
            RotationOf(LookRotation(-GetNode().Forward()), piece->RotationType()));

    _ShowWayToTheFloor();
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
    if (_currentInstallableFurniture && inverse)
        _currentInstallableFurniture->RotateRotateInverseType();
    else if (_currentInstallableFurniture)
        _currentInstallableFurniture->RotateRotateType();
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
    const bool isBlocked = piece && FitOfFurniture(*piece) == FurnitureFit::Blocked;
    return _Refuse(isBlocked ? terms::MessageCantPlaceFurnitureBlocked
                             : terms::MessageCantPlaceFurnitureOffItsFloor);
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
