#pragma once

#include "game/catalog/business_types.h"
#include "game/catalog/people_types.h"
#include "game/catalog/reward_types.h"
#include "game/core/objects/scene_object.h"

class ControllerGameMainScene;
class Image;
class KQPfUIBadge;
class Label;
class KQPfUILevelProgress2;
class KQPfUISimpleButton;
class KQPfUIWindowShop;
class RectTransform;

/// Base of the menu scene's panels, which slide in and out sideways. They start hidden.
class KQPfUIMainSceneUIBase : public Component {
public:
    // Set by the template.
    Ref<RectTransform> _pivot;

    ControllerGameMainScene* Controller() const { return _controller; }
    void SetController(ControllerGameMainScene& controller);
    bool IsUIVisibile() const;
    void ShowUI(bool fromLeft, float duration);
    /// With a duration of 0 or less it hides at once, and `onComplete` is not called.
    void HideUI(bool toLeft, float duration, Action onComplete = nullptr);

protected:
    virtual void _MyAwake() {}
    virtual void _OnUIShown() {}
    virtual void _OnUIHidden() {}

private:
    void OnCreate() final;

    void _ShowPivot(bool show);
    Vec2 _OffScreen(bool left) const;

    Ref<ControllerGameMainScene> _controller;
};

class KQPfUIMainSceneCharacters : public KQPfUIMainSceneUIBase {};
class KQPfUIMainSceneEquipment : public KQPfUIMainSceneUIBase {};
class KQPfUIMainSceneChallenge : public KQPfUIMainSceneUIBase {};

class KQPfUIMainSceneBattle : public KQPfUIMainSceneUIBase {
public:
    /// It has no play button.
    Vec3 GetPlayButtonPosition() const { return {}; }
};

/// Gives gems for the cash offer's video and coins for the energy offer's, each once an hour.
class KQPfUIMainSceneShopSample : public KQPfUIMainSceneUIBase {
public:
    void _OnShopItemRVClicked(KQShopItem item);

protected:
    KQRewardADType _moneyPackKind = KQRewardADType::MoneyPackInRV;
    KQRewardADType _energyPackKind = KQRewardADType::EnergyPackInRV;

private:
    void _GrantCoins(int amount);
    void _GrantGems(int amount);
};

/// The same, behind a shop window.
class KQPfUIMainSceneShop : public KQPfUIMainSceneShopSample {
public:
    // Set by the template.
    Ref<KQPfUIWindowShop> _shop;

protected:
    void _MyAwake() override;
};

/// Listens for swipes only while it shows.
class KQPfUIMainSceneCharactersSample : public KQPfUIMainSceneUIBase {
public:
    // Set by the template.
    Ref<Component> _inputHandler;  ///< Optional.

protected:
    void _OnUIShown() override { _EnableSwipes(true); }
    void _OnUIHidden() override { _EnableSwipes(false); }

private:
    void _EnableSwipes(bool enable);
};

/// The coming levels, and a button that plays the first of them.
class KQPfUIMainSceneLevelsSample : public KQPfUIMainSceneUIBase {
public:
    // Set by the template.
    Ref<KQPfUILevelProgress2> _levelProgress;
    Ref<KQPfUISimpleButton> _btnPlay;

    void EnablePlayButton(bool enable);
    Vec3 GetPlayButtonPosition() const;

protected:
    void _MyAwake() override;
    void OnStart() override;
};

/// One entry of a list of characters.
class KQPfUIMainMenuCharacterItem : public Component {
public:
    // Set by the template.
    Ref<Image> _imgIconSniper;
    Ref<Label> _textCharacterName;  ///< Optional.
    Ref<Node> _rootSelected;
    Ref<Node> _rootNotSelected;
    Ref<KQPfUIBadge> _badge;
    KQCharacterType CharacterType = KQCharacterType::None;

    Callback<void(KQPfUIMainMenuCharacterItem&)> OnCharacterItemClicked;

    void SetSelected(bool selected);
    /// The template binds its button to it.
    void _OnButtonClickCharacterItem();

protected:
    /// Unselected, once it is whole.
    void OnCreate() override;
};

using KQPfUIMainMenuCharacterItemSample = KQPfUIMainMenuCharacterItem;
