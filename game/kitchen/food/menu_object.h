#pragma once

#include "game/archive/elements/counts.h"
#include "game/kitchen/food/cookable.h"

/// A menu as a thing in the world, finished or being made. Those that are assembled hold a stack of
/// ingredients; this base holds none.
class KQPfMenuObjectBase : public KQPfCookableObjectBase {
public:
    // Set by the template.
    KQMenuType _menuType = kNoMenu;
    Vec3 _offsetStorageLocalPos{0};  ///< For the storages that ask for them.
    Vec3 _offsetStorageLocalEulerAngle{0};
    bool _menuVisialIsComplete = false;  ///< It comes out of the pool like this every time.

    KQMenuType MenuType() const { return _menuType; }
    void SetMenuType(KQMenuType menuType);
    Vec3 OffsetStorageLocalPos() const { return _offsetStorageLocalPos; }
    Vec3 OffsetStorageLocalEulerAngle() const { return _offsetStorageLocalEulerAngle; }

    void Cleanup() override;

    /// Onto the top. `heightMultiplier` scales what it adds to the stack's height.
    virtual bool PushIngredient(KQPfCookableObjectBase* ingredient, bool withEffect,
                                float heightMultiplier);
    virtual KQPfCookableObjectBase* PopupIngredient(Node* /*parent*/) { return nullptr; }
    /// Bottom first.
    virtual std::vector<KQPfCookableObjectBase*> PopupAllIngredient(Node* /*parent*/) { return {}; }
    /// Their types, bottom first.
    virtual std::vector<KQType> GetStackedIngredients() const { return {}; }
    IngredientCounts GetAllIngredientCountByType() const;
    int GetAllIngredientCount() const { return int(GetStackedIngredients().size()); }
    int GetPendingIngredientCount(KQType ingredientType) const;
    /// None when there is none.
    KQType PeekLastIngredient() const;
    /// Where the pieces of the first, second, ... unit of that type lie; empty leaves that to it.
    virtual std::vector<Ref<Node>> GetOverridableSliceObjectPositionsFor(
        KQType ingredientType, int ingredientCountOrder) const;

    /// Whether that changed anything.
    virtual bool MenuVisial_SetComplete(bool isComplete, float duration = 0);
    virtual bool MenuVisial_IsComplete() const { return _menuVisialIsComplete; }
    /// Where the cooked ingredient drops in; may be null.
    virtual Node* MenuVisual_GetMenuObjectPoint() const { return nullptr; }

protected:
    void _MyStart() override;
    void _OnVerifyAwake() override;

    virtual void _OnMenuTypeUpdated() {}
    virtual void _MenuVisual_UpdateUI(float /*completeFactor*/) {}

private:
    bool _isCompleteAtAwake = false;
};

/// A side dish: an empty container until it is complete.
class KQPfMenuObjectWithCompletedVisual : public KQPfMenuObjectBase {
public:
    // Set by the template; each is optional.
    Ref<Node> _pointMenuObject;
    Ref<Node> _visualMenuObject;  ///< The food.
    Ref<Node> _visualCompleted;   ///< What is poured over it.

    Node* MenuVisual_GetMenuObjectPoint() const override { return _pointMenuObject; }

protected:
    void _MenuVisual_UpdateUI(float completeFactor) override;
};

/// A ready-made dish that is nothing but its look and its menu.
class KQPfFoodBase : public KQPfInteractableObjectBase {
public:
    // Set by the template.
    KQMenuType _menuType = kNoMenu;

    KQMenuType MenuType() const { return _menuType; }
};
