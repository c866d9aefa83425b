/*
 * Ties the sprite to the cash type, and kills the node's tweens before a new move and on the
 * return to the pool.
 */
#include "game/core/objects/cash_item.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/asset_managers.h"
#include "game/core/managers.h"

void KQPfCashItem::SetCashType(KQCashType type) {
    // The exchange yields the old type, so setting the same type again skips the sprite lookup.
    if (std::exchange(_cashType, type) != type)
        _RefreshSprite();
}

void KQPfCashItem::DoMoveCash(Vec3 target, float duration) {
    tween::Kill(GetNode());
    SetLocalRotation({});
    tween::Move(GetNode(), target, duration);
}

void KQPfCashItem::CleanupObjectPool() { tween::Kill(GetNode()); }

void KQPfCashItem::_RefreshSprite() {
    if (Wired(_spriteRenderer))
        _spriteRenderer->sprite = Hub().Sprites->IconOfCashType(_cashType);
}
