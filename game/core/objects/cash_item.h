#pragma once

#include "game/catalog/business_types.h"
#include "game/core/objects/pool_item.h"

class SpriteRenderer;

/// A bill or a coin that slides onto the counter while the player counts out change.
class KQPfCashItem : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<Node> _pivot;
    Ref<SpriteRenderer> _spriteRenderer;

    KQCashType CashType() const { return _cashType; }
    void SetCashType(KQCashType type);
    /// To a point of the world, turned as its parent is; it replaces a move that is under way.
    void DoMoveCash(Vec3 target, float duration);

    void CleanupObjectPool() override;

protected:
    void OnStart() override { _RefreshSprite(); }

private:
    void _RefreshSprite();

    KQCashType _cashType = KQCashType::None;
};
