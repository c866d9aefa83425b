/*
 * Shows a model in the hand for a limited time. Both Hold() overloads reduce their subject to one
 * key and pass _Show() a builder, which runs only when no live node is stored under that key.
 */
#include "game/people/staff_hand_prop.h"

#include "engine/render/add_model.h"
#include "engine/render/mesh_renderer.h"

namespace {

/// Ingredients and menus share one list, told apart by the sign.
int64_t KeyOf(KQType ingredient, KQCookingStatus status) {
    return int64_t(ingredient) * 1000 + int64_t(status);
}
// The extra 1 keeps menu 0 off key 0: it gives -1, and menu 4 gives -5.
int64_t KeyOf(KQMenuType menu) { return -int64_t(menu) - 1; }

}  // namespace

void KQPfStaffHandProp::Hold(KQType ingredient, KQCookingStatus status) {
    if (_ingredientModel)
        _Show(KeyOf(ingredient, status), [&] { return _ingredientModel(ingredient, status); });
}

void KQPfStaffHandProp::Hold(KQMenuType menu) {
    if (_menuModel)
        _Show(KeyOf(menu), [&] { return _menuModel(menu); });
}

void KQPfStaffHandProp::Drop() {
    // Stopped first, or the timer of an earlier hold would hide the model that _Show() is about to
    // bring up.
    _letGo.Stop();
    if (_held)
        _held->SetActive(false);
    _held = nullptr;
}

void KQPfStaffHandProp::_Show(int64_t key, const std::function<Model()>& build) {
    Drop();
    auto built = std::ranges::find(_built, key, &std::pair<int64_t, Ref<Node>>::first);
    if (built == _built.end() || !built->second) {
        Node& node = AddModel(GetNode(), "Held", build()).GetNode();
        _built.emplace_back(key, node);
        built = std::prev(_built.end());
    }
    _held = built->second;
    _held->SetActive(true);
    // An inactive component gets no timer, so its model stays until Drop().
    if (IsActiveAndEnabled())
        _letGo = StartRoutine(_CoroutineLetGo(_holdDuration));
}

Routine KQPfStaffHandProp::_CoroutineLetGo(float seconds) {
    co_await Seconds(seconds);
    if (_held)
        _held->SetActive(false);
    _held = nullptr;
}
