/*
 * Keeps a menu's type and its finished flag, and turns a change of either into a virtual call that
 * derived classes answer. The flag found at awake is stored, so that cleanup can bring it back for
 * the next use. The ingredient queries work from one virtual list, so a class that overrides the
 * list gets them as well.
 */
#include "game/kitchen/food/menu_object.h"

void KQPfMenuObjectBase::_OnVerifyAwake() {
    KQPfCookableObjectBase::_OnVerifyAwake();
    _isCompleteAtAwake = _menuVisialIsComplete;
    // Called directly, because MenuVisial_SetComplete does nothing when the flag stays the same.
    _MenuVisual_UpdateUI(_menuVisialIsComplete ? 1 : 0);
}

void KQPfMenuObjectBase::_MyStart() {
    KQPfCookableObjectBase::_MyStart();
    _OnMenuTypeUpdated();
}

void KQPfMenuObjectBase::Cleanup() {
    KQPfCookableObjectBase::Cleanup();
    MenuVisial_SetComplete(_isCompleteAtAwake);
}

void KQPfMenuObjectBase::SetMenuType(KQMenuType menuType) {
    if (std::exchange(_menuType, menuType) != menuType)
        _OnMenuTypeUpdated();
}

bool KQPfMenuObjectBase::PushIngredient(KQPfCookableObjectBase*, bool, float) { return false; }

IngredientCounts KQPfMenuObjectBase::GetAllIngredientCountByType() const {
    IngredientCounts counts;
    for (KQType type : GetStackedIngredients())
        ++counts[type];
    return counts;
}

int KQPfMenuObjectBase::GetPendingIngredientCount(KQType ingredientType) const {
    return int(std::ranges::count(GetStackedIngredients(), ingredientType));
}

KQType KQPfMenuObjectBase::PeekLastIngredient() const {
    const std::vector<KQType> stack = GetStackedIngredients();
    return stack.empty() ? KQType::None : stack.back();
}

std::vector<Ref<Node>> KQPfMenuObjectBase::GetOverridableSliceObjectPositionsFor(KQType,
                                                                                 int) const {
    return {};
}

bool KQPfMenuObjectBase::MenuVisial_SetComplete(bool isComplete, float) {
    // Awake has to come first: it records the flag that Cleanup returns to, and must not see the
    // changed one.
    _VerifyAwake();
    if (std::exchange(_menuVisialIsComplete, isComplete) == isComplete)
        return false;
    _MenuVisual_UpdateUI(isComplete ? 1 : 0);
    return true;
}

void KQPfMenuObjectWithCompletedVisual::_MenuVisual_UpdateUI(float completeFactor) {
    // At 0 both are hidden and at 1 both show; 0.5 would show the first without the second.
    SetActive(_visualMenuObject, completeFactor > 0);
    SetActive(_visualCompleted, completeFactor >= 1);
}
