#pragma once

#include "engine/render/sprite.h"
#include "game/core/transform_value.h"
#include "game/kitchen/interactable.h"
#include "game/kitchen/placing.h"

class KQPfCookableObjectBase;
class KQPfIngredientSpace;
class Label;
class SpriteRenderer;

/// The ingredient's icon that floats over an empty tray.
class KQPfPrepTrayEmptySignal : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<SpriteRenderer> _icon;

    void SetIcon(SpritePtr sprite);
    void ShowSignal() { GetNode().SetActive(true); }
    void HideSignal() { GetNode().SetActive(false); }

protected:
    void OnCreate() override { Wired(_icon); }

private:
    void OnLateUpdate() override;
};

/// A station's container for one ingredient, either raw or cooked. It keeps no record: whoever
/// moves its stock books that.
class KQPfPrepTrayBase : public KQPfInteractableObjectBase {
public:
    // Set by the template.
    KQType _stockType = KQType::None;
    KQCookingStatus _acceptableCookingStatus = KQCookingStatus::Raw;
    Ref<KQPfIngredientSpace> _ingredientSpace;  ///< The own node's when null.
    Ref<KQPfPrepTrayEmptySignal> _emptySignal;  ///< Optional.
    Ref<Label> _textIngredientName;             ///< Optional.
    bool _hideAtLock = true;
    bool _spreadIngredientOnPush = true;  ///< An ingredient takes on its stored look as it lands.

    KQType StockType() const { return _stockType; }
    KQCookingStatus AcceptableCookingStatus() const { return _acceptableCookingStatus; }
    /// Whether what it holds goes to a grill or a basket, and not into a menu.
    bool FeedsGrill() const;
    bool IsUnlocked() const { return _isUnlocked; }
    /// A locked tray keeps its stock.
    void SetUnlocked(bool unlocked);

    void Cleanup() override;
    bool CanPickUp() const override { return !IsContainerSpaceEmpty(); }

    bool IsContainerSpaceEmpty() const;
    bool IsContainerSpaceFull() const;
    int GetTotalContainerSpaceCount() const;
    int GetContainingIngredientCount() const;
    /// None while it is empty.
    KQType GetCurrentIngredientType() const;
    bool CanPushItemInSpace(KQType type) const;

    /// False when it is full or the type is another; the cooking status is the caller's concern.
    bool PushInventoryItemInContainerSpace(KQPfCookableObjectBase* ingredient,
                                           const Placing& placing = {});
    /// The top one; null when it is empty.
    KQPfCookableObjectBase* PopupInventoryItemInContainerSpace(Node* parent, bool withEffect,
                                                               bool refreshRetainingStock);
    KQPfCookableObjectBase* PeekInventoryItemInContainerSpace() const;

    /// What the tray adds to an ingredient's flight from `originalIngredientInWorld` to `popupTo`.
    virtual void ShowVisual_PopUpIngredient(KQPfCookableObjectBase& ingredient,
                                            const KQTransformValue& originalIngredientInWorld,
                                            Node& popupTo, float delay, float duration);
    /// Takes that back.
    virtual void ShowVisual_Reset(float /*delay*/, float /*duration*/) {}

protected:
    void _OnVerifyAwake() override;
    void _MyAwake() override;
    void _MyStart() override;

    virtual void _UpdateUIForUnlocked();
    virtual void _OnStockChanged(bool /*withEffect*/) {}

private:
    void _ShowStock(bool withEffect);
    void _RefreshEmptySignal();
    void _NotifyStockManager(bool refreshRetainingStock);
    void _ShowVisualEffect_PourSauce(Vec3 from);

    bool _isUnlocked = true;
};
