/*
 * Holds dishes in the order they were pushed, and the size of that set picks the place for the
 * next one. Taps are ignored until SetInteractable turns them on, and a tap on one of its own
 * dishes only raises a flag, which the owner reads through IsClicked. The popup methods take
 * dishes out without destroying them, so from then on the caller has to deal with them. Cleanup
 * destroys whatever is still on the tray and puts the pivot and the flag back for the next use.
 */
#include "game/kitchen/front/customer_tray.h"

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/core/audio_manager.h"
#include "game/core/chance.h"
#include "game/core/util/component_finder.h"
#include "game/kitchen/food/menu_object.h"
#include "game/kitchen/placing.h"
#include "game/player/input_handler_3d_click.h"
#include "game/store/managers/living.h"
#include "game/ui/tutorial/tutorial_tap.h"

namespace {

constexpr float kLidDuration = 0.3f;
constexpr float kShowupDuration = 0.25f;
constexpr int kHandShowings = 3;

}  // namespace

void KQPfCustomerTray::OnCreate() {
    _inputHandlerTapObject = GetNode().Get<KQInputHandler3DClick>();
    if (!Wired(_pivot) || !Wired(_placePoints) || !Wired(_inputHandlerTapObject))
        return;
    _inputHandlerTapObject->SetEnabled(false);
    _inputHandlerTapObject->OnClickObject = {this, &KQPfCustomerTray::_OnTapObject};
}

void KQPfCustomerTray::Cleanup() {
    tween::Kill(*_pivot);
    tween::Kill(GetNode());
    // A pop-in that was killed halfway leaves the pivot at a partial scale, so full size is set by
    // hand.
    _pivot->SetLocalScale(1);
    SetRotation({});
    _isClicked = false;
    // PopupAllFoods empties the set and returns a separate list, so nothing changes the list while
    // the dishes are destroyed.
    for (KQPfFoodBase* food : PopupAllFoods())
        food->DestroySelf();
}

void KQPfCustomerTray::PushItem(KQPfFoodBase& food, bool withEffect) {
    // The count is the index of the next free place. With three points, the third dish takes index
    // 2 and a fourth finds none.
    Node* point = ElementOrDefault(_placePoints, _foods.Count());
    if (!point)
        return food.DestroySelf();
    const float lidDuration = withEffect && food.HasLid() ? kLidDuration : 0;
    food.AttachTo(*point);
    food.CloseLid(lidDuration);
    food.DO_LocalReset(lidDuration, PlacingDuration(withEffect), true, true);
    food.SetObjectActive(true);
    _foods.Add(food);
}

std::vector<KQPfFoodBase*> KQPfCustomerTray::_LivingFoods() const {
    return Living(_foods.ToVector());
}

std::vector<KQPfFoodBase*> KQPfCustomerTray::PopupAllFoods() {
    std::vector<KQPfFoodBase*> foods = _LivingFoods();
    _foods.Clear();
    return foods;
}

KQPfFoodBase* KQPfCustomerTray::PopupRandomFood() {
    KQPfFoodBase* food = RandomGenerator::PickOne(_LivingFoods());
    _foods.Remove(food);
    return food;
}

void KQPfCustomerTray::SetInteractable(bool interactable) {
    for (KQPfFoodBase* food : _LivingFoods()) {
        food->ShowOutline(interactable, true);
        food->SetInteractable(interactable);
    }
    _inputHandlerTapObject->SetEnabled(interactable);
}

void KQPfCustomerTray::DOLocalReset(bool move, bool rotate, bool withEffect) {
    Node& node = GetNode();
    // Stops an earlier move even when nothing is reset here, as it would otherwise overwrite a
    // position set directly below.
    tween::Kill(node);
    if (withEffect) {
        if (move)
            tween::MoveLocal(node, {}, kPlacingDuration);
        if (rotate)
            tween::RotateLocal(node, {}, kPlacingDuration);
        return;
    }
    if (move)
        node.SetLocalPosition({});
    if (rotate)
        node.SetLocalRotation({});
}

void KQPfCustomerTray::ShowShowupEffect() {
    tween::Kill(*_pivot);
    tween::Scale(*_pivot, Vec3{1}, kShowupDuration).From(Vec3{0}).SetEase(Ease::OutBack);
}

void KQPfCustomerTray::TryToShowTutorialHandForClick() {
    if (TryToCountTutorial(TutorialID::TapRecipeToCompleteOrder_UIHand, kHandShowings))
        ShowTapHand(_posTutorialHandClick ? *_posTutorialHandClick : GetNode(), {.inWorld = true});
}

void KQPfCustomerTray::_OnTapObject(Collider* collider) {
    auto* food =
        UtilComponentFinder::FindComponent<KQPfFoodBase>(collider ? &collider->GetNode() : nullptr);
    // The component found may belong to another tray, so only a dish in this set counts.
    if (!food || !_foods.Contains(food))
        return;
    Hub().Audio->PlaySfxTapCustomerCup();
    _isClicked = true;
}
