#pragma once

#include "game/catalog/business_types.h"
#include "game/core/objects/pool_item.h"
#include "game/ui/kit/optional_parts.h"

class KQPfUIMainSceneShop;
class KQPfUISimpleButton;
class ScrollView;

/// One tile of a shop window. It shows what its item grants.
class KQPfUIWindowShopButton : public SceneObjectProperty {
public:
    // Set by the template; the labels are optional.
    KQShopItem _shopItemType = KQShopItem::None;
    Ref<KQPfUISimpleButton> _buttonTile;
    Ref<Label> _textDescription;
    Ref<Label> _textGainedMoney;
    Ref<Label> _textGainedEnergy;

    Callback<void(KQPfUIWindowShopButton&)> OnButtonClicked;

    KQShopItem ShopItemType() const { return _shopItemType; }
    void SetDescription(std::string_view text) { SetText(_textDescription, text); }
    /// Its button; the component itself stays enabled.
    void SetEnabled(bool enabled);

protected:
    void OnCreate() override;
    void OnStart() override { _UpdateUIShopItemInfo(); }
    virtual void _UpdateUIShopItemInfo();
};

/// A tile that is paid with a video. It has a second face for the wait until the next one.
class KQPfUIWindowShopButtonRV : public KQPfUIWindowShopButton {
public:
    // Set by the template; all optional.
    Ref<Node> _rootAD;
    Ref<Node> _rootRemainedTime;
    Ref<Label> _textRemainedTime;

    void ShowModeAD() { _ShowMode(true); }
    void ShowModeRemainedTime() { _ShowMode(false); }
    void SetRemainedTime(std::string_view text) { SetText(_textRemainedTime, text); }

protected:
    void OnCreate() override;

private:
    void _ShowMode(bool modeAD);
};

class KQPfUIWindowShopTitle : public Component {
public:
    // Set by the template.
    Ref<Label> _textTitle;

    void SetTitle(std::string_view title) { SetText(_textTitle, title); }
};

/// The two video offers, as a part of another screen. It grants nothing: it tells its holder which
/// tile was tapped.
class KQPfUIWindowShop : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<ScrollView> _scrollRect;
    Ref<KQPfUIWindowShopButtonRV> _btnMoneyPackRV;
    Ref<KQPfUIWindowShopButtonRV> _btnEnergyPackRV;

    Callback<void(KQPfUIWindowShopButton&)> OnShopItemButtonCliced;
    Action OnWindowExit;
    /// The menu scene's panel that holds it; null on the phone's bank pages.
    Ref<KQPfUIMainSceneShop> MainSceneShopRef;

    void EnableButtons(bool enable);
    /// The same a tenth of a second of game time later, for a holder whose tap is still settling.
    void EnableButtonsAfterABeat(bool enable) { StartRoutine(_RoutineEnableButtons(enable)); }
    /// For a holder that gives the window a way out.
    void OnButtonExit();

    void CleanupObjectPool() override;
    void DestroySelf(float = 0, float = 0) override { GetNode().Destroy(); }

protected:
    void OnCreate() override;
    void OnEnable() override { EnableButtons(true); }

private:
    Routine _RoutineEnableButtons(bool enable);
};
