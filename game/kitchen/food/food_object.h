#pragma once

#include "game/kitchen/food/menu_object.h"

/// Where the ingredients of a menu lie.
class KQPfFoodObjectMenuIngredientPos : public Component {
public:
    struct KQMenuIngredientPosInfo {
        KQType InteractableType = KQType::None;
        /// Its local pose is the ingredient's, and its children's are those of the pieces.
        Ref<Node> RootIngredient;
    };

    // Set by the template.
    KQMenuType _menuType = kNoMenu;
    /// The first row of a type is for its first unit, the second for its second.
    std::vector<KQMenuIngredientPosInfo> _ingredientSliceObjectPosInfo;

    /// `order` counts from 1. Null without such a row.
    Node* FindRootOf(KQType ingredientType, int order) const;
};

/// A hot dog, a taco or a burger: a stack of real ingredients. One that no table places goes on top
/// of the one before.
class KQPfFoodObjectBase : public KQPfMenuObjectBase {
public:
    // Set by the template; each is optional.
    Ref<Node> _rootIngredient;  ///< The ingredients' parent; the own node when null.
    Ref<KQPfFoodObjectMenuIngredientPos> _menuIngredientPosCommon;
    Ref<Node> _rootMenuIngredientPos;  ///< Its children carry the tables of single menus.

    /// Its ingredients go back to the pool too.
    void Cleanup() override;

    bool PushIngredient(KQPfCookableObjectBase* ingredient, bool withEffect,
                        float heightMultiplier) override;
    KQPfCookableObjectBase* PopupIngredient(Node* parent) override;
    std::vector<KQPfCookableObjectBase*> PopupAllIngredient(Node* parent) override;
    std::vector<KQType> GetStackedIngredients() const override;
    std::vector<Ref<Node>> GetOverridableSliceObjectPositionsFor(
        KQType ingredientType, int ingredientCountOrder) const override;

protected:
    void _MyStart() override {}
    void _OnVerifyAwake() override;

private:
    Node* _FindRootOf(KQType ingredientType, int order) const;

    std::vector<Lease<KQPfCookableObjectBase>> _ingredients;  ///< Bottom first.
    Vec3 _nextLocalPushPoint{0};
    OrderedMap<KQMenuType, Ref<KQPfFoodObjectMenuIngredientPos>> _menuIngredientPosInfoCache;
};

class KQPfFoodObjectHotDog : public KQPfFoodObjectBase {};
