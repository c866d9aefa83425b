#pragma once

#include "game/catalog/reward_types.h"
#include "game/ui/kit/optional_parts.h"

class KQPfUISimpleButton;
class KQPfUIWindowShop;
class KQPfUIWindowShopButton;

/// A button for one of the bank's videos, with the amount that it grants.
class KQPfUIStoreADItemButton : public Component {
public:
    // Set by the template.
    KQRewardADType _rewardType = KQRewardADType::None;  ///< With None it does nothing.
    Ref<Label> _textTitle;
    Ref<Label> _textFreeAmount;
    Ref<KQPfUISimpleButton> _btnAD;

    Callback<void(KQPfUIStoreADItemButton&)> OnButtonClicked;

    KQRewardADType RewardType() const { return _rewardType; }
    /// Its button; the component itself stays enabled.
    void SetEnabled(bool enabled);

protected:
    void OnCreate() override;
    void OnStart() override;
};

/// What a bank page holds: money or energy for a video. It tells the player, saves the reward and
/// announces the new total; its page shows the gain on a counter.
class BankOffers : public Component {
public:
    // Set by the template.
    Ref<KQPfUIWindowShop> _shop;
    Ref<Node> _rootFreeButtons;  ///< A compact form of the two offers, which is kept hidden.
    Ref<KQPfUIStoreADItemButton> _btnADItemFreeCash;
    Ref<KQPfUIStoreADItemButton> _btnADItemFreeEnergy;

    Callback<void(float)> OnMoneyGranted;
    Callback<void(int)> OnEnergyGranted;

protected:
    void OnCreate() override;

private:
    void _OnShopItemButtonClicked(KQPfUIWindowShopButton& tile);
    void _ProcessRewardADItem(KQRewardADType rewardType);
    void _EnableButtons(bool enabled);
    void _GrantMoney();
    void _GrantEnergy();
};
