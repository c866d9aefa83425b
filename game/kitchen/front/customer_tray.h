#pragma once

#include "engine/core/ordered.h"
#include "game/core/objects/pool_item.h"

class Collider;
class KQInputHandler3DClick;
class KQPfFoodBase;

/// A tray of ready-made dishes, which a tap on any of them accepts. Its node needs a
/// KQInputHandler3DClick.
class KQPfCustomerTray : public KQObjectPoolItemBase {
public:
    using Foods = OrderedSet<Lease<KQPfFoodBase>>;

    // Set by the template.
    Ref<Node> _pivot;                     ///< What pops in.
    std::vector<Ref<Node>> _placePoints;  ///< One for each dish.
    Ref<Node> _posTutorialHandClick;      ///< Optional.

    /// A dish for which there is no place goes back to the pool.
    void PushItem(KQPfFoodBase& food, bool withEffect);
    std::vector<KQPfFoodBase*> PopupAllFoods();
    KQPfFoodBase* PopupRandomFood();
    const Foods& PeekAllFoods() const { return _foods; }
    bool HasItems() const { return !_foods.IsEmpty(); }
    bool IsClicked() const { return _isClicked; }

    void SetInteractable(bool interactable);
    void DOLocalReset(bool move, bool rotate, bool withEffect);
    void ShowShowupEffect();
    void TryToShowTutorialHandForClick();

    void Cleanup();
    void CleanupObjectPool() override { Cleanup(); }

protected:
    void OnCreate() override;

private:
    std::vector<KQPfFoodBase*> _LivingFoods() const;
    void _OnTapObject(Collider* collider);

    Foods _foods;
    Ref<KQInputHandler3DClick> _inputHandlerTapObject;
    bool _isClicked = false;
};
