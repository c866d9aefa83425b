/*
 * Keeps the stock of an ingredient bin and shows it as models on points and as a count. The count
 * changes at once, while models and label follow through a table of delayed changes that OnUpdate
 * works off; an instant refresh drops that table and redraws from the count. Ingredients that fly
 * in are only for show: a routine returns them to the pool at its end, and a model already on the
 * point stands for them. The furniture numbers its bins and loads their capacity and stock from
 * the truck's record.
 */
#include "game/kitchen/storage/ingredient_storage.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "game/archive/truck/truck_wrapper.h"
#include "game/core/chance.h"
#include "game/kitchen/food/cookable.h"
#include "game/kitchen/point_space.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"

void KQPfStorageIngredientsStorage::_MyAwake() {
    FurnitureCompartment::_MyAwake();
    if (!Wired(_ingredientPoints) || !Wired(_iconContents) || !Wired(_textIngredientName) ||
        !Wired(_textContents))
        return;
    // Only the children present on waking count as models; an ingredient attached to the point
    // later is not switched with them.
    for (const Node* point : _ingredientPoints->_points)
        _childrenInPointsCache.emplace_back(point->Children().begin(), point->Children().end());
}

void KQPfStorageIngredientsStorage::_MyStart() {
    const auto* item = Tables().InventoryItemInfo().InventoryInfoItemOf(_ingredientType);
    _iconContents->SetEnabled(item);
    if (item) {
        _iconContents->sprite = item->InventoryIconOf(KQCookingStatus::None);
        _textIngredientName->SetText(KQLocaleHandler::NameOf(_ingredientType));
    }
    RefreshUIInstantly();
    FurnitureCompartment::_MyStart();
}

void KQPfStorageIngredientsStorage::Cleanup() {
    FurnitureCompartment::Cleanup();
    _totalCapacity = 0;
    SetIngredientWithoutEffect(0, true);
}

KQCustomerWaitLine* KQPfStorageIngredientsStorage::WaitLine() const {
    return ParentIngredientsStorageRef ? ParentIngredientsStorageRef->WaitLine() : nullptr;
}

void KQPfStorageIngredientsStorage::SetTotalIngredientCapacity(int totalCapacity,
                                                               bool forceUpdateUI) {
    if (std::exchange(_totalCapacity, totalCapacity) != totalCapacity && forceUpdateUI)
        RefreshUIInstantly();
}

void KQPfStorageIngredientsStorage::SetIngredientWithoutEffect(int count, bool forceUpdateUI) {
    _currentCount = count;
    if (forceUpdateUI)
        RefreshUIInstantly();
}

void KQPfStorageIngredientsStorage::RefreshUIInstantly() {
    // Cleared first, because the label counts these changes.
    _delayShowHideInfo.Clear();
    _UpdateUIContents();
    // With 3 in stock the models on points 0 to 2 show; stock beyond the points shows in the label
    // alone.
    for (int point = 0; point < CountOf(_childrenInPointsCache); ++point)
        _ShowPoint(point, point < _currentCount);
}

bool KQPfStorageIngredientsStorage::RemoveIngredientWithEffect(int count, float delay) {
    if (count <= 0 || count > _currentCount)
        return false;
    // The top ones go: taking 2 from 5 hides points 3 and 4 once the delay is over.
    for (int point = _currentCount - count; point < _currentCount; ++point)
        _TryToAddDelayShowHideInfo(point, false, delay);
    _currentCount -= count;
    _UpdateUIContents();
    return true;
}

bool KQPfStorageIngredientsStorage::AddIngredientWithEffect(KQPfCookableObjectBase* ingredient,
                                                            bool allowOverflow, float delay) {
    if (!ingredient)
        return false;
    if (!allowOverflow && IsFull()) {
        // A refused ingredient is used up all the same, so the caller does not get it back.
        ingredient->DestroySelf(0, 0);
        return false;
    }
    const int lastPoint = _ingredientPoints->GetMaxPointCount() - 1;
    // Overflow piles up on the last point: with 8 points and 10 in stock, point 7. Otherwise the
    // count is the next free point and may lie beyond the points, where no model changes.
    const int point = allowOverflow ? std::min(_currentCount, lastPoint) : _currentCount;
    _TryToAddDelayShowHideInfo(point, true, delay + kPlacingDuration);
    // Raised before the pick-up point is asked for, which goes by the new count: with 4 in stock,
    // point 4 and not 3.
    ++_currentCount;
    ingredient->AttachTo(GetPickUpPoint(point));
    StartRoutine(_CoroutineTakeIn(ingredient, delay));
    return true;
}

Routine KQPfStorageIngredientsStorage::_CoroutineTakeIn(Lease<KQPfCookableObjectBase> ingredient,
                                                        float delay) {
    if (delay > 0)
        co_await Seconds(delay);
    if (ingredient)
        ingredient->DO_LocalReset(delay, kPlacingDuration, true, true,
                                  Hop(KQAnimationCurveType::PlacePatternCommon));
    co_await Seconds(delay + kPlacingDuration);
    ReturnToPool(ingredient);
}

Node& KQPfStorageIngredientsStorage::GetPickUpPoint(int indexPoint) const {
    const int pointCount = _ingredientPoints->GetMaxPointCount();
    if (indexPoint < 0 || indexPoint >= pointCount)
        return _globalPickUpPoint ? *_globalPickUpPoint : GetNode();
    // On the points the index only has to be valid. The place is the top of the pile, or a random
    // point once there is more stock than points.
    const int top = _currentCount > pointCount ? RandomGenerator::GetRange(0, pointCount)
                                               : std::max(_currentCount - 1, 0);
    return *_ingredientPoints->GetPointOf(top);
}

void KQPfStorageIngredientsStorage::_ShowPoint(int pointIndex, bool show) {
    for (Node* model : _childrenInPointsCache[pointIndex])
        model->SetActive(show);
}

void KQPfStorageIngredientsStorage::_TryToAddDelayShowHideInfo(int pointIndex, bool isShow,
                                                               float delay) {
    if (!IsValidIndex(_childrenInPointsCache, pointIndex))
        return;
    // The old state is held until the time is up. A second change to the same point replaces the
    // first.
    _ShowPoint(pointIndex, !isShow);
    _delayShowHideInfo[pointIndex] = {isShow, delay};
}

void KQPfStorageIngredientsStorage::OnUpdate() {
    for (auto& [point, change] : _delayShowHideInfo) {
        change.RemainedTime -= Time::Delta();
        if (change.RemainedTime > 0)
            continue;
        _ShowPoint(point, change.IsShow);
        // The key is copied, since it refers into the entry that is removed.
        _delayShowHideInfo.Remove(int{point});
        _UpdateUIContents();
    }
}

void KQPfStorageIngredientsStorage::_UpdateUIContents() {
    int shown = _currentCount;
    // Undoes the changes still to come: with 5 in stock and 2 on their way in, the label says 3.
    for (const auto& [point, change] : _delayShowHideInfo)
        shown += change.IsShow ? -1 : 1;
    _textContents->SetText(shown <= 0 ? "EMPTY" : fmt::format("{}/{}", shown, _totalCapacity));
}

void KQPfStorageIngredients::_OnVerifyAwake() {
    KQPfInventoryItemBase::_OnVerifyAwake();
    Wired(_storages);
    for (int index = 0; index < GetStorageCount(); ++index) {
        // Bins reach the wait line through this link, and give none without it.
        _storages[index]->ParentIngredientsStorageRef = this;
        _storages[index]->StorageIndex = index;
    }
}

KQPfStorageIngredientsStorage* KQPfStorageIngredients::GetStorageOf(KQType ingredientType) const {
    for (KQPfStorageIngredientsStorage* bin : _storages)
        if (bin->IngredientType() == ingredientType)
            return bin;
    return nullptr;
}

Node& KQPfStorageIngredients::GetStaffVisitingPoint() const {
    return _pointStaffVisiting ? *_pointStaffVisiting : GetNode();
}

void KQPfStorageIngredients::RecalculateTotalCapacityForStorage(bool forceUpdateUI) {
    ArchiveFoodTruckWrapper* truck = FoodTruck_GetFoodTruckArchiveData();
    // Without a truck record the bins keep what they had.
    if (!truck)
        return;
    const ArchiveFoodTruckStorageIngrerdients& record = truck->IngredientsStorage();
    const int level = record.GetIngredientStorageLevel(InteractableType());
    for (KQPfStorageIngredientsStorage* bin : _storages) {
        const KQType ingredient = bin->IngredientType();
        // The redraw is left to the count set next, which covers both when asked for.
        bin->SetTotalIngredientCapacity(
            Tables().FoodTruck.IngredientStorage_GetMaxSpaceCountFor(level, ingredient), false);
        bin->SetIngredientWithoutEffect(
            record.GetIngredientCountInStorage(InteractableType(), ingredient), forceUpdateUI);
    }
}
