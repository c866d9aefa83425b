/*
 * Offers free money and energy in return for a rewarded ad. The two free buttons and the matching
 * shop tiles lead to _ProcessRewardADItem, which asks for the ad and grants the reward in its
 * callback. A grant announces the amount, changes the player's balance and then tells the owner
 * through a callback.
 */
#include "game/ui/phone/bank_offers.h"

#include "game/archive/archive_manager.h"
#include "game/core/define.h"
#include "game/core/events.h"
#include "game/core/managers.h"
#include "game/core/wallet.h"
#include "game/dialogs/shop_window.h"
#include "game/tables/locale_handler.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/phone/price_text.h"

namespace {

void AnnounceReward(std::string_view term, const auto& amount) {
    // A text without a placeholder has no place for the amount, so no message appears; the grant
    // goes on regardless.
    if (const std::string format = Localized(term); HasPlaceholders(format))
        Hub().UtilShowInformMessage(FormatText(format, amount));
}

}  // namespace

void KQPfUIStoreADItemButton::OnCreate() {
    // A button with no reward type gets no click handler.
    if (_rewardType != KQRewardADType::None && Wired(_btnAD))
        _btnAD->OnClick(this, [this] { OnButtonClicked(*this); });
}

void KQPfUIStoreADItemButton::OnStart() {
    if (_rewardType == KQRewardADType::FreeEnergyInBank)
        SetText(_textFreeAmount, fmt::format("+{}", Define::RV_FreeEnergyInBank));
    else if (_rewardType == KQRewardADType::FreeMoneyInBank)
        SetText(_textFreeAmount, fmt::format("+{}", Define::RV_FreeCashInBank));
}

void KQPfUIStoreADItemButton::SetEnabled(bool enabled) { _btnAD->SetEnabled(enabled); }

void BankOffers::OnCreate() {
    if (!Wired(_shop) || !Wired(_rootFreeButtons) || !Wired(_btnADItemFreeCash) ||
        !Wired(_btnADItemFreeEnergy))
        return;
    // Both buttons share one handler, which tells them apart by the reward type they carry.
    _btnADItemFreeCash->OnButtonClicked = _btnADItemFreeEnergy->OnButtonClicked = {
        this, [this](auto& button) { _ProcessRewardADItem(button.RewardType()); }};
    _shop->OnShopItemButtonCliced = {this, &BankOffers::_OnShopItemButtonClicked};
    SetActive(_shop, true);
    SetActive(_rootFreeButtons, false);
}

void BankOffers::_OnShopItemButtonClicked(KQPfUIWindowShopButton& tile) {
    // Tiles of other types are ignored here.
    if (tile.ShopItemType() == KQShopItem::MoneyPackRV)
        _ProcessRewardADItem(KQRewardADType::FreeMoneyInBank);
    else if (tile.ShopItemType() == KQShopItem::EnergyPackRV)
        _ProcessRewardADItem(KQRewardADType::FreeEnergyInBank);
}

void BankOffers::_ProcessRewardADItem(KQRewardADType rewardType) {
    // The two buttons stay off until the ad reports back, so neither can ask for another ad
    // meanwhile.
    _EnableButtons(false);
    const auto onComplete = [this](bool success, bool completed, KQRewardADType kind, Value) {
        // This comes before the test of the result, so a failed or abandoned ad also gives the
        // buttons back.
        _EnableButtons(true);
        // Both flags are needed: an ad that succeeded but was not completed grants nothing.
        if (!success || !completed)
            return;
        if (kind == KQRewardADType::FreeMoneyInBank)
            _GrantMoney();
        else if (kind == KQRewardADType::FreeEnergyInBank)
            _GrantEnergy();
    };
    Hub().ShowRewardADWrapper(rewardType, {}, {this, onComplete});
}

void BankOffers::_EnableButtons(bool enabled) {
    _btnADItemFreeCash->SetEnabled(enabled);
    _btnADItemFreeEnergy->SetEnabled(enabled);
}

void BankOffers::_GrantMoney() {
    AnnounceReward(terms::MessageObtainedCashFormat, PriceText(Define::RV_FreeCashInBank));
    ChangeMoney(Define::RV_FreeCashInBank);
    OnMoneyGranted(Define::RV_FreeCashInBank);
}

// Adds to the stored energy and saves it before telling others, so listeners find the new value in
// the archive. The event carries the new total, while the owner's callback carries just the amount
// added: if 10 were granted on top of 50, they would get 60 and 10.
void BankOffers::_GrantEnergy() {
    AnnounceReward(terms::MessageObtainedEnergyFormat, Define::RV_FreeEnergyInBank);
    ArchiveItems& items = Archives().Items();
    items.SetEnergy(items.Energy() + Define::RV_FreeEnergyInBank);
    items.Save();
    Events().Broadcast(events::kEnergyChanged, items.Energy());
    OnEnergyGranted(Define::RV_FreeEnergyInBank);
}
