/*
 * Fills the cards that offer a truck or a branch the player could buy. A card is given its type,
 * then its refresh reads the tables for the icon, name, figures and price, while the shared panel
 * picks the locked or unlocked look from the business level. A press on the buy button is only
 * passed on with the card and its type; no money or record changes here.
 */
#include "game/garage/pages/branch_offers.h"

#include "engine/ui/controls/list_view.h"
#include "game/archive/archive_manager.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/phone/card_row.h"
#include "game/ui/phone/price_text.h"

namespace {

// Wraps the text in a yellow colour tag, so the result belongs in a label that reads rich text.
std::string Highlighted(std::string_view text) { return fmt::format("<#ffff00>{}</color>", text); }

/// A translation that has no place for the level still says which it is.
std::string UnlockText(int level) {
    // The raw translation is checked first, since a missing placeholder could no longer be noticed
    // after formatting. Without it, level 5 gives the English line ending in a highlighted 5.
    const std::string format = KQLocaleHandler::GetLocalizedString(terms::TextUnlockAt);
    if (format.find("{0}") == std::string::npos)
        return "UNLOCK AT: Franchise Level " + Highlighted(std::to_string(level));
    return Localized(terms::TextUnlockAt, level);
}

// Joins a translated label and a highlighted amount, such as a label, a colon and "+2".
std::string Capacity(std::string_view key, std::string_view amount) {
    return fmt::format("{}: {}", Localized(key), Highlighted(amount));
}

}  // namespace

// Reaching the unlock level is enough: for an offer at level 5, level 4 sees the locked look and
// level 5 the unlocked one. The texts are written in both cases, so either look is complete when
// shown.
void OfferPanel::ShowOffer(KQPfUISimpleButton& buy, int unlockLevel, float price) {
    const bool isLocked = Archives().Status().BusinessLevel_GetCurrentLevel() < unlockLevel;
    SetActive(_rootLocked, isLocked);
    SetActive(_rootUnLocked, !isLocked);
    SetText(_textUnlockAt, UnlockText(unlockLevel));
    const std::string priceText = PriceText(price);
    buy.SetMainTitle(priceText);
    SetText(_textPrice, Capacity(terms::TextPrice, priceText));
}

void KQPfUIBranchNotPurchased::OnCreate() {
    if (!Wired(_textBranchName) || !Wired(_imgBranchIcon) || !Wired(_btnPurchaseBranch))
        return;
    // The type is read when the button is pressed, so a card that has been given another branch
    // reports the new one.
    _btnPurchaseBranch->OnClick(this, [this] { OnButtonPurchaseBranch(*this, _branchType); });
}

// Without refreshUI only the type changes, and the card keeps its old look until RefreshUI is
// called.
void KQPfUIBranchNotPurchased::SetBranchType(KQCityType branch, bool refreshUI) {
    _branchType = branch;
    if (refreshUI)
        RefreshUI();
}

void KQPfUIBranchNotPurchased::RefreshUI() {
    if (_branchType == KQCityType::None || !_btnPurchaseBranch)
        return;
    const KQStaticDataBranch& table = Tables().Branch;
    ShowOffer(*_btnPurchaseBranch, table.UnlockBusinessLevelOf(_branchType),
              table.PriceOf(_branchType));
    SetSprite(_imgBranchIcon, table.IconOf(_branchType));
    SetText(_textBranchName, KQLocaleHandler::NameOfBranch(_branchType));
    // A branch adds to what the player already has, hence the plus sign: 2 becomes "+2". A truck's
    // card shows its figures without one, as they are the truck's own limits at level 1.
    const auto more = [](int count) { return fmt::format("+{}", count); };
    SetText(_textMaxFoodTruckCapacity,
            Capacity(terms::TextMaxFoodTruckCapacity, more(table.GetAdditionalSiteCountFor(1))));
    SetText(_textMaxCustomerCapacity,
            Capacity(terms::TextMaxCustomerCapacity, more(table.GetAdditionalCustomerCountFor(1))));
    SetText(_textMaxBusserCapacity,
            Capacity(terms::TextMaxBusser, more(table.GetAdditionalBusserCountFor(1))));
}

void KQPfUIFoodTruckNotPurchasedListItem::SetMenuType(KQMenuType menu) {
    _menuType = menu;
    // A menu without an entry in the table gets a null icon, but its name is still set.
    const auto* info = Tables().MenuInfo.MenuInfoOf(menu);
    SetSprite(_iconMenu, info ? info->MenuIconMain() : nullptr);
    SetText(_textMenuName, KQLocaleHandler::NameOf(menu));
}

// The click is hooked up only when the name, icon, list and button are all present.
void KQPfUIFoodTruckNotPurchased::OnCreate() {
    if (!Wired(_textFoodTruckName) || !Wired(_imgFoodTruckIcon) || !Wired(_listScrollView) ||
        !Wired(_btnPurchaseFoodTruck))
        return;
    _btnPurchaseFoodTruck->OnClick(this,
                                   [this] { OnButtonPurchaseFoodTruck(*this, _foodTruckType); });
}

void KQPfUIFoodTruckNotPurchased::SetFoodTruckType(KQFoodTruckType truck, bool refreshUI) {
    _foodTruckType = truck;
    if (refreshUI)
        RefreshUI();
}

void KQPfUIFoodTruckNotPurchased::RefreshUI() {
    if (_foodTruckType == KQFoodTruckType::None || !_btnPurchaseFoodTruck || !_listScrollView)
        return;
    const KQStaticDataFoodTruck& table = Tables().FoodTruck;
    ShowOffer(*_btnPurchaseFoodTruck, table.UnlockBusinessLevelOf(_foodTruckType),
              table.PriceOf(_foodTruckType));
    SetSprite(_imgFoodTruckIcon, table.IconOf(_foodTruckType));
    SetText(_textFoodTruckName, KQLocaleHandler::NameOfFoodTruck(_foodTruckType));
    SetText(_textMaxFoodTruckCrew,
            Capacity(terms::TextMaxFoodTruckCrew,
                     std::to_string(table.GetMaxCrewCountFor(_foodTruckType, 1))));
    SetText(_textMaxCapacity,
            Capacity(terms::TextMaxFoodTruckCapacity,
                     std::to_string(table.GetMaxFacilityCountForLevel(_foodTruckType, 1))));
    // Must be filled before ShowRows, because _FillMenu reads the menus from this member rather
    // than from a copy.
    _allMenuTypes = GetAllMenuTypesFor(FoodTruckKindOf(_foodTruckType));
    // Another truck starts at the top of its menus.
    _listScrollView->Initialize(0, nullptr);
    ShowRows<KQPfUIFoodTruckNotPurchasedListItem>(*_listScrollView, CountOf(_allMenuTypes),
                                                  {this, &KQPfUIFoodTruckNotPurchased::_FillMenu});
}

// The index isn't checked here; it relies on the row count having been taken from the same list,
// so a change to _allMenuTypes must be followed by showing the rows again.
void KQPfUIFoodTruckNotPurchased::_FillMenu(KQPfUIFoodTruckNotPurchasedListItem& cell, int index) {
    cell.SetMenuType(_allMenuTypes[index]);
}
