#pragma once

#include "engine/scene/template.h"
#include "game/level_mode/level_notices.h"

class KQPfUIButtonShiningEffect;

/// How many of a special item the player has.
class KQPfUIItemButtonCount : public SceneObjectProperty {
public:
    // Set by the template.
    Ref<Label> _textCount;

    int Count() const { return _count; }
    void SetCount(int count) { SetText(_textCount, std::to_string(_count = count)); }

private:
    int _count = 0;
};

class KQPfUIItemButtonPrice : public SceneObjectProperty {
public:
    // Set by the template.
    Ref<Label> _textPrice;

    int Price() const { return _price; }
    void SetPrice(int price) { SetText(_textPrice, std::to_string(_price = price)); }

private:
    int _price = 0;
};

/// Uses a special item. It shows the level that unlocks it, else the count, else the price.
class KQPfUIItemButton : public SceneObjectProperty {
public:
    // Set by the template.
    KQSpecialItemType _specialItemType = KQSpecialItemType::MoveVehicleByCrane;
    Ref<KQPfUISimpleButton> _btnNormal;
    Ref<KQPfUISimpleButton> _btnLocked;
    Ref<KQPfUIItemButtonCount> _counter;
    Ref<KQPfUIItemButtonPrice> _price;

    Callback<void(KQPfUIItemButton&)> OnButtonClicked;

    KQSpecialItemType SpecialItemType() const { return _specialItemType; }
    void RefreshButtonStatus();

protected:
    void OnCreate() override;
    void OnEnable() override { RefreshButtonStatus(); }

private:
    bool _isWhole = false;
};

/// Base of the two cards that present a special item.
class SpecialItemCard : public LevelPopupBase {
public:
    // Set by the template; all optional.
    Ref<Image> _iconSpecialItem;
    Ref<Label> _textSpecialItemName;
    Ref<Label> _textSpecialItemDescription;

protected:
    void _Present(KQSpecialItemType item);
};

/// Says how an item is used, until its owner ends it.
class KQPfUISpecialItemManual : public SpecialItemCard {
public:
    // Set by the template.
    Ref<Node> _pivot;
    Ref<KQPfUISimpleButton> _btnExit;

    Action OnButtonExit;

    void SetManualType(KQSpecialItemType item) { _Present(item); }
    void ShowManual();
    void DestroyManual() { _ReturnToPool(); }
    void CleanupObjectPool() override;

protected:
    void OnCreate() override;
};

/// Hands over a newly unlocked item. Afterwards it stays, unseen, until its owner ends it.
class KQPfUIUnlockSpecialItem : public SpecialItemCard {
public:
    // Set by the template.
    Ref<Node> _windowFrame;
    Ref<Image> _imageBackground;
    Ref<KQPfUIButtonShiningEffect> _iconShiningEffect;
    Ref<Label> _textSpecialItemCount;
    Template _specialItemIconFrame;  ///< What flies off when the item is claimed.
    Ref<KQPfUISimpleButton> _btnClaim;

    /// None is ignored.
    void SetSpecialItemType(KQSpecialItemType item);
    Routine RoutineShowUI(Vec3 posPlayButtonInUGUI);

protected:
    void OnCreate() override;

private:
    Routine _CoroutineFlyTo(Vec3 target);

    bool _claimButtonClicked = false;
};
