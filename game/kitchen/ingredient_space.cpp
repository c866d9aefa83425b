/*
 * Stacks ingredients of one type, where an item's index in the list is also the index of its
 * space. The spaces are either the template's active points or a layout generated for the type of
 * the first ingredient. A push picks the type and layout, moves the item onto the next space and
 * records it; taking the last one out through TryToPopupIngredient, or a Cleanup, forgets the type
 * again, so the next push may choose another.
 */
#include "game/kitchen/ingredient_space.h"

#include "game/kitchen/food/cookable.h"
#include "game/tables/static_data.h"

void KQPfIngredientSpace::OnCreate() {
    if (Wired(_pivot) && Wired(_useSpaceType || !_spacePoints.empty()))
        _pivot->SetLocalPosition(_localOffset);
}

// Found on first use: a station may ask before a hidden tray has been created.
const std::vector<Ref<Node>>& KQPfIngredientSpace::_Spaces() const {
    // Only fixed points are gathered here. Generated spaces come from SetSpaceType, so an empty
    // list is a normal answer in that mode. The result is kept, so points switched on or off later
    // do not change it.
    if (!_useSpaceType && _spaces.empty())
        std::ranges::copy_if(_spacePoints, std::back_inserter(_spaces),
                             [](const Node* point) { return point && point->IsActiveSelf(); });
    return _spaces;
}

void KQPfIngredientSpace::SetSpaceType(KQContainerSpaceType spaceType) {
    _spaceType = spaceType;
    if (_useSpaceType && _pivot)
        _spaces = _generated.Build(*_pivot, spaceType);
}

void KQPfIngredientSpace::_ForgetType() {
    SetSpaceType(KQContainerSpaceType::None);
    _currentIngredientType = KQType::None;
}

bool KQPfIngredientSpace::CanPushItem(KQType pushItemType) const {
    if (pushItemType == KQType::None)
        return false;
    // Before a type is chosen there may be no spaces to count, so any real type passes here.
    // TryToPushIngredient still refuses it when it has no pattern or finds no space.
    if (_currentIngredientType == KQType::None || _Spaces().empty())
        return true;
    return pushItemType == _currentIngredientType && !IsFull();
}

bool KQPfIngredientSpace::IsFull() const {
    // A generated tray without a layout has 0 spaces and 0 remaining, which would otherwise read
    // as full.
    return !_Spaces().empty() && GetRemainedSpaceCount() == 0;
}

int KQPfIngredientSpace::GetRemainedSpaceCount() const {
    return std::max(GetTotalSpaceCount() - GetCurrentOccupyCount(), 0);
}

bool KQPfIngredientSpace::TryToPushIngredient(KQPfCookableObjectBase* ingredient,
                                              bool spreadIngredientOnPush, const Placing& placing) {
    if (!ingredient || !CanPushItem(ingredient->InteractableType()))
        return false;
    const KQType type = ingredient->InteractableType();
    if (_currentIngredientType == KQType::None) {
        const KQContainerSpaceType pattern = Tables().InventoryItemInfo().GetSpaceTypeOf(type);
        // The layout has to exist before a space is looked up, and a type without a pattern is
        // turned away before the tray changes.
        if (pattern == KQContainerSpaceType::None)
            return false;
        SetSpaceType(pattern);
    }
    // The count is the index of the next space: with two held, the third ingredient takes space 2,
    // and there is none if the tray has only two.
    Node* space = ElementOrDefault(_Spaces(), GetCurrentOccupyCount());
    if (!space)
        return false;

    const float duration = PlacingDuration(placing.withEffect);
    ingredient->AttachTo(*space);
    ingredient->DO_LocalMoveWithSlice(placing.delay, duration, true, {}, true, {},
                                      {.localSource = placing.overrideSlicedObjectMoveFrom},
                                      placing.movePattern);
    // The change of look waits until the move is over: a delay of 0.2 and a duration of 0.3 start
    // it at 0.5.
    if (spreadIngredientOnPush)
        ingredient->DO_SpreadIngredient(placing.delay + duration, placing.withEffect, 0);
    // While stacked it must neither fall nor be aimed at.
    ingredient->EnableGravity(false);
    ingredient->SetInteractable(false);
    _ingredients.emplace_back(ingredient);
    _currentIngredientType = type;
    return true;
}

bool KQPfIngredientSpace::TryToInsertIngredientBeforeTail(KQPfCookableObjectBase* ingredient,
                                                          bool spreadIngredientOnPush,
                                                          const Placing& placing) {
    if (!PeekInventoryItem())
        return TryToPushIngredient(ingredient, spreadIngredientOnPush, placing);
    if (!ingredient || !CanPushItem(ingredient->InteractableType()))
        return false;

    ingredient->EnableGravity(false);
    ingredient->SetInteractable(false);
    _ingredients.emplace(_ingredients.end() - 1, ingredient);
    // Only the last two places change. With A, B, C held, inserting D gives A, B, D, C: the loop
    // starts at 2, sends D to space 2 and moves C up to space 3.
    for (size_t i = _ingredients.size() - 2; i < _ingredients.size(); ++i) {
        _ingredients[i]->AttachTo(*_Spaces()[i]);
        _ingredients[i]->DO_LocalReset(placing.delay, PlacingDuration(placing.withEffect), true,
                                       true);
    }
    return true;
}

KQPfCookableObjectBase* KQPfIngredientSpace::TryToPopupIngredient(Node* parent, bool peek,
                                                                  bool withEffect) {
    if (peek || IsEmpty())
        return PeekInventoryItem();
    KQPfCookableObjectBase* ingredient = PopupInventoryItem(parent);
    // Done after the pop, since only then is it known whether the stack ran empty.
    if (IsEmpty())
        _ForgetType();
    if (ingredient && parent && withEffect)
        ingredient->DO_LocalReset(0, kPlacingDuration, true, true);
    return ingredient;
}

KQPfCookableObjectBase* KQPfIngredientSpace::PopupInventoryItem(Node* parent) {
    if (IsEmpty())
        return nullptr;
    KQPfCookableObjectBase* ingredient = _ingredients.back();
    _ingredients.pop_back();
    if (ingredient && parent)
        ingredient->SetObjectParent(parent);
    return ingredient;
}

KQPfCookableObjectBase* KQPfIngredientSpace::PeekInventoryItem() const {
    return IsEmpty() ? nullptr : _ingredients.back().Get();
}

void KQPfIngredientSpace::Cleanup() {
    // The list is emptied before the items go back, so the stack already counts as empty while
    // they are returned.
    for (auto& ingredient : std::exchange(_ingredients, {}))
        ReturnToPool(ingredient);
    _ForgetType();
}
