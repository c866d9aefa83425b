/*
 * Builds a dish as a stack of ingredient objects and decides where each one lies. A push looks for
 * a row in the table of the current menu, then in the common table, and without either uses a
 * running height that each push updates. The same row's children give the places of sliced pieces.
 * Popping takes from the top, and cleaning up empties the whole stack before its ingredients are
 * destroyed.
 */
#include "game/kitchen/food/food_object.h"

#include "game/kitchen/placing.h"

Node* KQPfFoodObjectMenuIngredientPos::FindRootOf(KQType ingredientType, int order) const {
    // `order` drops only on rows that match the type and have a root, because the tests before it
    // short-circuit. For order 2 and the rows bun, sausage, sausage, the third row is returned. An
    // order of 0 or less never reaches 0 and gives null.
    for (const KQMenuIngredientPosInfo& row : _ingredientSliceObjectPosInfo)
        if (row.InteractableType == ingredientType && row.RootIngredient && --order == 0)
            return row.RootIngredient;
    return nullptr;
}

void KQPfFoodObjectBase::_OnVerifyAwake() {
    KQPfMenuObjectBase::_OnVerifyAwake();
    if (!_rootMenuIngredientPos)
        return;
    // Children that carry no table are passed over.
    for (const Node* child : _rootMenuIngredientPos->Children())
        if (auto* table = child->Get<KQPfFoodObjectMenuIngredientPos>())
            _menuIngredientPosInfoCache.Add(table->_menuType, table);
}

void KQPfFoodObjectBase::Cleanup() {
    KQPfMenuObjectBase::Cleanup();
    for (KQPfCookableObjectBase* ingredient : PopupAllIngredient(nullptr))
        ingredient->DestroySelf(0, 0);
}

Node* KQPfFoodObjectBase::_FindRootOf(KQType ingredientType, int order) const {
    // The menu's own table goes first, so it overrides the common one. Both are asked with the
    // same `order`: if the menu's table has one row for a type, the second unit needs the second
    // such row of the common table.
    for (const auto& table :
         {_menuIngredientPosInfoCache.ValueOr(MenuType()), _menuIngredientPosCommon}) {
        if (Node* root = table ? table->FindRootOf(ingredientType, order) : nullptr)
            return root;
    }
    return nullptr;
}

std::vector<Ref<Node>> KQPfFoodObjectBase::GetOverridableSliceObjectPositionsFor(
    KQType ingredientType, int ingredientCountOrder) const {
    const Node* root = _FindRootOf(ingredientType, ingredientCountOrder);
    if (!root)
        return {};
    // The order of the children matters, as piece 0 goes to the first child, piece 1 to the second
    // and so on.
    return {root->Children().begin(), root->Children().end()};
}

bool KQPfFoodObjectBase::PushIngredient(KQPfCookableObjectBase* ingredient, bool withEffect,
                                        float heightMultiplier) {
    if (!ingredient)
        return false;
    _VerifyAwake();
    const KQType type = ingredient->InteractableType();
    // Counted before the ingredient joins the stack; the 1 added makes the first unit order 1,
    // which is where the rows start.
    const int order = GetPendingIngredientCount(type) + 1;
    ingredient->AttachTo(_rootIngredient ? *_rootIngredient : GetNode());
    _ingredients.emplace_back(ingredient);

    const Node* root = _FindRootOf(type, order);
    const Pose target = root ? root->LocalPose() : Pose{_nextLocalPushPoint};
    // Measured from where this ingredient really lies, even if a table placed it. At a height of
    // 0.02, with a mesh of 0.04 and a multiplier of 0.5, the next one without a row lies at 0.04.
    _nextLocalPushPoint.y = target.position.y + ingredient->MeshHeight() * heightMultiplier;

    const float duration = PlacingDuration(withEffect);
    ingredient->DO_LocalMoveWithSlice(
        0, duration, true, target.position, true, target.rotation,
        {.localTarget = GetOverridableSliceObjectPositionsFor(type, order)},
        Hop(KQAnimationCurveType::PlacePatternCommon));
    // The delay equals the placing duration, so the look for a dish is asked for as the flight
    // ends.
    ingredient->DO_SpreadIngredient(duration, withEffect, 1);
    return true;
}

KQPfCookableObjectBase* KQPfFoodObjectBase::PopupIngredient(Node* parent) {
    if (_ingredients.empty())
        return nullptr;
    KQPfCookableObjectBase* ingredient = _ingredients.back();
    _ingredients.pop_back();
    // An entry whose ingredient is gone is still removed, but the result is null and the push
    // height stays. Null therefore does not prove that the stack is empty.
    if (!ingredient)
        return nullptr;
    ingredient->SetObjectParent(parent);
    _nextLocalPushPoint.y =
        _ingredients.empty() ? 0 : _nextLocalPushPoint.y - ingredient->MeshHeight();
    return ingredient;
}

std::vector<KQPfCookableObjectBase*> KQPfFoodObjectBase::PopupAllIngredient(Node* parent) {
    std::vector<KQPfCookableObjectBase*> all;
    // The stack is emptied before the loop touches any ingredient. Unlike `PopupIngredient`, a
    // null parent here leaves each one attached where it is.
    for (KQPfCookableObjectBase* ingredient : std::exchange(_ingredients, {})) {
        if (!ingredient)
            continue;
        if (parent)
            ingredient->SetObjectParent(parent);
        all.push_back(ingredient);
    }
    _nextLocalPushPoint = {};
    return all;
}

std::vector<KQType> KQPfFoodObjectBase::GetStackedIngredients() const {
    std::vector<KQType> types;
    // A lost ingredient is listed as None, so the positions in the result still match the stack.
    for (const KQPfCookableObjectBase* ingredient : _ingredients)
        types.push_back(ingredient ? ingredient->InteractableType() : KQType::None);
    return types;
}
