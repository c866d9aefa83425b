/*
 * Prices one menu from inside the store by putting a single price card in a dialog, or offers the
 * menu while it is still locked. ShowDialogBox keeps the exit callback, shows the dialog and then
 * hands the menu to the card. A confirm on the card comes back to _OnButtonConfirmMenuPrice, which
 * tries to save. Both that and the exit buttons end in _ProcessExit, which reports the card's menu
 * and slider price.
 */
#include "game/dialogs/prices/recipe_price.h"

#include "game/archive/archive_manager.h"
#include "game/core/audio_manager.h"
#include "game/core/events.h"
#include "game/core/managers.h"
#include "game/dialogs/dialog_helpers.h"
#include "game/dialogs/prices/menu_price_item.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/simple_button.h"

void KQPfUIQueryRecipePrice::OnCreate() {
    if (!Wired(_pivot) || !Wired(_rootScale) || !Wired(_textTitle) || !Wired(_menuPriceItem) ||
        !Wired(_rootLocked) || !Wired(_imgeMenuIcon) || !Wired(_textMenuName) ||
        !Wired(_btnAcquire))
        return;
    _menuPriceItem->OnButtonConfirmMenuPrice = {this,
                                                &KQPfUIQueryRecipePrice::_OnButtonConfirmMenuPrice};
    _btnAcquire->OnClick(this, [this] { OnButtonAcquireMenu(*this, _currentMenuType); });
    _BindExitButtons({this, [this] { _ProcessExit(false); }});
}

void KQPfUIQueryRecipePrice::ShowDialogBox(KQMenuType type, bool pauseTimer, bool withEffect,
                                           ExitCallback onExit) {
    if (!_menuPriceItem)
        return DestroySelf();
    if (!_TakeListener(_OnExit, std::move(onExit)))
        return;
    _SetPause(pauseTimer);
    _currentMenuType = type;
    // Shown first: the card listens to its slider only once it has been active.
    _ShowUI(true, withEffect);
    _menuPriceItem->SetItemType(type);
    _UpdateUIMetaData();
    RefreshUILockStatus();
}

// The card and the locked face are exact opposites. kNoMenu counts as acquired without a look in
// the archive, so a dialog without a menu rests on its price face.
void KQPfUIQueryRecipePrice::RefreshUILockStatus() {
    const bool acquired = _currentMenuType == kNoMenu ||
                          Archives().FoodTruckMenuPrice().IsMenuAcquired(_currentMenuType);
    SetText(_textTitle, acquired ? KQLocaleHandler::GetInteractableActionName(
                                       KQInteractionType::MenuTag_SetPrice)
                                 : Localized("TextUNLOCK"));
    SetActive(_menuPriceItem, acquired);
    SetActive(_rootLocked, !acquired);
}

void KQPfUIQueryRecipePrice::CleanupObjectPool() {
    DialogBase::CleanupObjectPool();
    OnButtonAcquireMenu = nullptr;
    _OnExit = nullptr;
    // Must come before the refresh, which would otherwise ask the archive about the menu just
    // closed.
    _currentMenuType = kNoMenu;
    RefreshUILockStatus();
}

void KQPfUIQueryRecipePrice::_UpdateUIMetaData() {
    const auto* menu = Tables().MenuInfo.MenuInfoOf(_currentMenuType);
    SetSprite(_imgeMenuIcon, menu ? menu->MenuIconMain() : nullptr);
    SetText(_textMenuName, KQLocaleHandler::NameOf(_currentMenuType));
    _btnAcquire->SetMainTitle(menu ? dialogs::PriceText(menu->MenuAcquiringPrice) : "");
}

void KQPfUIQueryRecipePrice::_OnButtonConfirmMenuPrice(KQPfUIOrderAppPageManageMenuPriceItem& row) {
    if (row.CurrentPrice() <= 0)
        return _ProcessExit(false);
    // Read before the save: energy already paid for a menu lowers its next cost, so the card may
    // quote another figure afterwards. A cost of 30 broadcasts -30; a cost of 0 still saves,
    // without the effect.
    const int energy = row.CurrentEnergyPrice();
    const bool saved = row.TryToSavePrice();
    if (saved && energy > 0)
        Events().Broadcast(events::kEnergyEarningEffect, -energy);
    if (saved)
        Hub().Audio->PlaySfxUpgraded();
    else
        Hub().UtilShowInformMessageWithLocalizedKey("TextNotEnoughEnergy", 1);
    // Too little energy closes the dialog as well, with priceUpdated false and the unsaved slider
    // price.
    _ProcessExit(saved);
}

void KQPfUIQueryRecipePrice::_ProcessExit(bool priceUpdated) {
    _Exit(_OnExit, priceUpdated, _menuPriceItem->RecipeType(), _menuPriceItem->CurrentPrice());
}
