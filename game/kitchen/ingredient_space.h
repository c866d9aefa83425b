#pragma once

#include "game/kitchen/placing.h"
#include "game/kitchen/slot_pattern.h"

class KQPfCookableObjectBase;

/// A stack of ingredients of one type, each on a space of its own: the inside of a prep tray.
class KQPfIngredientSpace : public SceneObjectProperty {
public:
    // Set by the template.
    Ref<Node> _pivot;  ///< The parent of generated spaces.
    /// Lays the spaces out by the ingredient's pattern, so that there are none while it is empty.
    bool _useSpaceType = false;
    std::vector<Ref<Node>> _spacePoints;  ///< Otherwise, those of these that are active.
    Vec3 _localOffset{0};                 ///< The pivot's place.

    KQContainerSpaceType SpaceType() const { return _spaceType; }
    void SetSpaceType(KQContainerSpaceType spaceType);
    /// None while it is empty.
    KQType CurrentIngredientType() const { return _currentIngredientType; }

    bool CanPushItem(KQType pushItemType) const;
    bool IsEmpty() const { return _ingredients.empty(); }
    /// False without spaces.
    bool IsFull() const;
    int GetCurrentOccupyCount() const { return int(_ingredients.size()); }
    int GetTotalSpaceCount() const { return int(_Spaces().size()); }
    int GetRemainedSpaceCount() const;

    /// Onto the top. With `spreadIngredientOnPush` it takes on its stored look as it lands.
    bool TryToPushIngredient(KQPfCookableObjectBase* ingredient, bool spreadIngredientOnPush,
                             const Placing& placing = {});
    /// Just below the top one, which moves up.
    bool TryToInsertIngredientBeforeTail(KQPfCookableObjectBase* ingredient,
                                         bool spreadIngredientOnPush, const Placing& placing = {});
    /// The top one, left in place for `peek`. With effect it flies to the parent's origin.
    KQPfCookableObjectBase* TryToPopupIngredient(Node* parent, bool peek, bool withEffect);
    /// Takes the top one, but keeps the type and the spaces also when that was the last.
    KQPfCookableObjectBase* PopupInventoryItem(Node* parent);
    KQPfCookableObjectBase* PeekInventoryItem() const;

    /// Gives what it holds back to the pool.
    void Cleanup();

protected:
    void OnCreate() override;

private:
    const std::vector<Ref<Node>>& _Spaces() const;
    void _ForgetType();

    KQContainerSpaceType _spaceType = KQContainerSpaceType::None;
    GeneratedSlots _generated;
    mutable std::vector<Ref<Node>> _spaces;
    KQType _currentIngredientType = KQType::None;
    std::vector<Lease<KQPfCookableObjectBase>> _ingredients;  ///< Bottom first.
};
