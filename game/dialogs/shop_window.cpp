/*
 * Passes taps on the two video offers of a shop window up to its holder and grants nothing itself.
 * A tile's button calls the tile's OnButtonClicked, which the window points at its own
 * OnShopItemButtonCliced.
 */
#include "game/dialogs/shop_window.h"

#include "engine/core/text_format.h"
#include "game/core/audio_manager.h"
#include "game/core/managers.h"
#include "game/core/object_pool.h"
#include "game/ui/kit/buttons/simple_button.h"

// A tile whose template names no item gets no click handler.
void KQPfUIWindowShopButton::OnCreate() {
    if (_shopItemType != KQShopItem::None && Wired(_buttonTile))
        _buttonTile->OnClick(this, [this] { OnButtonClicked(*this); });
}

void KQPfUIWindowShopButton::SetEnabled(bool enabled) {
    if (_buttonTile)
        _buttonTile->SetEnabled(enabled);
}

void KQPfUIWindowShopButton::_UpdateUIShopItemInfo() {
    const auto [money, energy] = GetValueOfShopItem(_shopItemType);
    // Groups the thousands: 1500 shows as "+1,500".
    SetText(_textGainedMoney, FormatText("+{0:#,###}", money));
    SetText(_textGainedEnergy, FormatText("+{0:#,###}", energy));
}

void KQPfUIWindowShopButtonRV::OnCreate() {
    KQPfUIWindowShopButton::OnCreate();
    ShowModeAD();
}

void KQPfUIWindowShopButtonRV::_ShowMode(bool modeAD) {
    SetActive(_rootAD, modeAD);
    SetActive(_rootRemainedTime, !modeAD);
}

void KQPfUIWindowShop::OnCreate() {
    if (!Wired(_scrollRect) || !Wired(_btnMoneyPackRV) || !Wired(_btnEnergyPackRV))
        return;
    // The lambda reads OnShopItemButtonCliced at the moment of the tap, so the holder may set or
    // replace it long after creation.
    for (KQPfUIWindowShopButton* tile : {_btnMoneyPackRV, _btnEnergyPackRV})
        tile->OnButtonClicked = {this, [this](auto& tapped) { OnShopItemButtonCliced(tapped); }};
}

void KQPfUIWindowShop::EnableButtons(bool enable) {
    for (KQPfUIWindowShopButton* tile : {_btnMoneyPackRV, _btnEnergyPackRV})
        if (tile)
            tile->SetEnabled(enable);
}

void KQPfUIWindowShop::OnButtonExit() {
    Hub().Audio->PlaySfxButtonClick();
    // Runs before the return to the pool, where CleanupObjectPool clears it.
    OnWindowExit();
    Pool().ReturnObject(this);
}

void KQPfUIWindowShop::CleanupObjectPool() {
    OnShopItemButtonCliced = nullptr;
    OnWindowExit = nullptr;
    MainSceneShopRef = nullptr;
}

Routine KQPfUIWindowShop::_RoutineEnableButtons(bool enable) {
    constexpr float kBeat = 0.1f;
    co_await Seconds(kBeat);
    EnableButtons(enable);
}
