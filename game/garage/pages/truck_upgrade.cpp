/*
 * Draws the truck's level panel and the list of its facilities, and sells levels, machines, racks
 * and storage room. A refresh loads the facility types first, then draws the panel and the rows,
 * which the list asks for one by one through _OnGetItemByIndex. The three purchases share one
 * path: check the records and the level or ownership, check the money, write the record and the
 * payment in one ArchiveTransaction, redraw, then tell the listener and the task. A guided task on
 * a facility leaves its type in _targetToShowTutorial until the matching row is drawn.
 */
#include "game/garage/pages/truck_upgrade.h"

#include "engine/ui/controls/list_view.h"
#include "game/archive/archive_manager.h"
#include "game/core/managers.h"
#include "game/core/wallet.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"
#include "game/ui/kit/bars/gliding_bars.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/kit/utilities.h"
#include "game/ui/phone/price_text.h"

namespace {

/// Seconds before a hint shows on a row that has just been drawn.
constexpr float kRowHintDelay = 0.3f;
constexpr float kScrollDuration = 0.25f;

void Celebrate(Vec3 position) { Hub().Util_Effect_ShowUpgradedInUGUI(position, true, false); }

// Null for a type without an inventory entry, and the row is then given no icon.
SpritePtr IconOfFacility(KQType type) {
    const auto* info = Tables().InventoryItemInfo().InventoryInfoItemOf(type);
    return info ? info->InventoryIconOf(KQCookingStatus::None) : nullptr;
}

// A type that is neither machine nor rack counts as not owned, so a caller that sells must check
// the kind as well, as _OnButtonPurchaseMachineOrRack does.
bool IsFacilityOwned(ArchiveFoodTruckWrapper& records, KQType type) {
    if (IsInteractableKindMachine(type))
        return records.StockMachine().IsMachinePurchased(type);
    if (IsInteractableKindStorageRack(type))
        return records.StorageRack().HasStorageRack(type);
    return false;
}

/// Takes a row of `Row` from `list`, for the facility `type` at `index`, with its icon and name.
/// Null when the row lacks that part; `taken` is then what the list gave.
template <class Row>
Row* TakeFacilityRow(ListView& list, const std::string& prefabName, int index, KQType type,
                     ListRow*& taken) {
    // Set before the part is looked up, so the caller can still return the list's row to it when
    // this method gives null.
    taken = list.TakeRow(prefabName);
    auto* row = taken ? taken->Get<Row>() : nullptr;
    if (!row)
        return nullptr;
    row->ItemIndex = index;
    // The press handlers read this type back to learn what to sell. It must be set on each draw,
    // or a row used before would still stand for its earlier facility.
    row->SetIngredientType(type);
    row->SetMainIcon(IconOfFacility(type));
    row->SetItemName(KQLocaleHandler::NameOf(type));
    return row;
}

}  // namespace

// A row without a button still gives the hint a place: its own node.
Node& TruckFacilityRow::GetCenterPointOfButton() const {
    const KQPfUISimpleButton* button = _Button();
    return button ? button->GetCenterPoint() : GetNode();
}

void KQPfUIGarageTruckCookingMachineItem::OnCreate() {
    // The click is connected only when all these parts are wired. The lambda looks up
    // OnButtonClickPurchase at the press, so the page can assign the callback after the row is
    // created.
    if (Wired(_imgIcon) && Wired(_itemName) && Wired(_itemDescription) && Wired(_rootLocked) &&
        Wired(_rootUnlocked) && Wired(_rootUnlock_Acquired) && Wired(_rootUnlock_NotAcquired) &&
        Wired(_textUnlockAt) && Wired(_btnPurchase))
        _btnPurchase->OnClick(this, [this] { OnButtonClickPurchase(*this); });
}

void KQPfUIGarageTruckCookingMachineItem::SetPrice(float price) {
    _btnPurchase->SetMainTitle(PriceText(price));
}

void KQPfUIGarageTruckCookingMachineItem::SetUnlockLevel(int level) {
    const std::string format = Localized(terms::TextFoodTruckLevelFormat);
    // Looking for "{0" without the closing brace also accepts a placeholder with a format, such as
    // "{0:N0}". A text with no placeholder would lose the number, so the bare level is shown:
    // level 2 then reads "UNLOCK: 2", with the 2 in red.
    const std::string truckLevel = format.find("{0") != std::string::npos
                                       ? Localized(terms::TextFoodTruckLevelFormat, level)
                                       : std::to_string(level);
    SetText(_textUnlockAt,
            fmt::format("{}: <#ff0000>{}</color>", Localized(terms::TextUNLOCK), truckLevel));
}

void KQPfUIGarageTruckCookingMachineItem::SetLockedState(bool isLocked) {
    SetActive(_rootLocked, isLocked);
    SetActive(_rootUnlocked, !isLocked);
}

void KQPfUIGarageTruckCookingMachineItem::SetAcquiredState(bool isAcquired) {
    SetActive(_rootUnlock_Acquired, isAcquired);
    SetActive(_rootUnlock_NotAcquired, !isAcquired);
}

void KQPfUIGarageTruckIngredientStorageItem::OnCreate() {
    if (Wired(_imgIcon) && Wired(_textItemName) && Wired(_textItemDescription) &&
        Wired(_progressBar) && Wired(_btnUpgrade) && Wired(_rootObjectOnMax))
        _btnUpgrade->OnClick(this, [this] { OnButtonUpgradeClicked(*this); });
}

void KQPfUIGarageTruckIngredientStorageItem::SetUpgradePrice(float price) {
    _btnUpgrade->SetMainTitle(PriceText(price));
}

void KQPfUIGarageTruckIngredientStorageItem::SetAdditionalCountOnUpgrade(int count) {
    SetText(_textAddCountOnUpgrade, fmt::format("+{}", count));
}

void KQPfUIGarageTruckIngredientStorageItem::SetIngredientSpaceInfo(int currentSpaceCount,
                                                                    int maxSpaceCount,
                                                                    int additionalCountOnUpgrade) {
    // The bar runs to the room of the highest level, not of the current one. With 8 units now, 20
    // at most and 4 more on upgrade, the text is "8 / 20", the first value 0.4 and the second 0.6.
    // A maximum of zero or less fills both values instead of dividing by it.
    const float room = float(maxSpaceCount);
    _progressBar->SetCustomText(fmt::format("{} / {}", currentSpaceCount, maxSpaceCount));
    _progressBar->SetValue(room <= 0 ? 1 : Clamp01(float(currentSpaceCount) / room), true);
    _progressBar->SetSecondValue(
        room <= 0 ? 1 : Clamp01(float(currentSpaceCount + additionalCountOnUpgrade) / room), true);
}

void KQPfUIGarageTruckIngredientStorageItem::SetModeUpgradeLevelIsMax(bool isMax) {
    // Button and mark exclude each other: at the highest level the mark takes the button's place.
    _btnUpgrade->ShowObject(!isMax, false);
    SetActive(_rootObjectOnMax, isMax);
}

void KQPfUIGarageMenuAppPageTruck_Upgrade::_MyAwake() {
    if (Wired(_btnUpgradeTruck) && Wired(_listScrollViewUpgradeMachine) &&
        Wired(_listScrollViewCookingMachinePrefabName) &&
        Wired(_listScrollViewIngredientStoragePrefabName))
        _btnUpgradeTruck->OnClick(this,
                                  &KQPfUIGarageMenuAppPageTruck_Upgrade::_OnButtonUpgradeFoodTruck);
}

// May run before a truck is chosen: the panel is skipped without records, and the rows are skipped
// until the list is initialized.
void KQPfUIGarageMenuAppPageTruck_Upgrade::_MyOnEnable() { _RefreshAll(); }

void KQPfUIGarageMenuAppPageTruck_Upgrade::_RefreshAll() {
    _RefreshFoodTruckSelf();
    _RefreshListView();
}

void KQPfUIGarageMenuAppPageTruck_Upgrade::OnHidePage() {
    TruckSubPage::OnHidePage();
    // Drops a hint that was not shown yet, so it does not appear when the page is opened again for
    // another reason.
    _targetToShowTutorial = KQType::None;
}

// Null when no truck is chosen or the player does not own it; the methods here then draw and sell
// nothing. It is looked up anew for each use, so a change of truck leaves no old pointer behind.
ArchiveFoodTruckWrapper* KQPfUIGarageMenuAppPageTruck_Upgrade::_Records() const {
    if (_currentFoodTruckType == KQFoodTruckType::None ||
        !Archives().GlobalItems().HasFoodTruck(_currentFoodTruckType))
        return nullptr;
    return Archives().FoodTruckDataOf(_currentFoodTruckType);
}

void KQPfUIGarageMenuAppPageTruck_Upgrade::_OnRefreshTruck() {
    // Must come before the count is set, because the row callback finds its facility by index in
    // this vector.
    _allItems = Tables().FoodTruck.GetAllFoodTruckFacilities(_currentFoodTruckType);
    _RefreshListViewCount();
    _RefreshAll();
}

void KQPfUIGarageMenuAppPageTruck_Upgrade::_RefreshListViewCount() {
    ListView& list = *_listScrollViewUpgradeMachine;
    // The callback is handed over once; later refreshes change just the count. Cleanup lowers the
    // flag, so the next refresh initializes the list again.
    if (_isListViewInitialized) {
        list.SetCount(CountOf(_allItems), true);
        return;
    }
    _isListViewInitialized = true;
    list.Initialize(CountOf(_allItems),
                    {this, &KQPfUIGarageMenuAppPageTruck_Upgrade::_OnGetItemByIndex});
}

void KQPfUIGarageMenuAppPageTruck_Upgrade::_RefreshFoodTruckSelf() {
    ArchiveFoodTruckWrapper* records = _Records();
    if (!records)
        return;
    const KQStaticDataFoodTruck& table = Tables().FoodTruck;
    const int level = records->GlobalData().GetFoodTruckUpgradeLevel();
    const int maxLevel = table.GetMaxFoodTruckUpgradeLevel();
    // The crew limit depends on the level, so an upgrade can switch on more lights.
    const int crew = table.GetMaxCrewCountFor(_currentFoodTruckType, level);
    SetActive(_rootUpgradeTruckMax, level >= maxLevel);
    SetActive(_rootUpgradeTruckNotMax, level < maxLevel);
    SetSprite(_imgTruckIcon, table.IconOf(_currentFoodTruckType));
    SetText(_textTruckName, KQLocaleHandler::NameOfFoodTruck(_currentFoodTruckType));
    SetText(_textTruckLevel, fmt::format("LV {}", level));
    // Lights below the limit are on: a crew limit of 2 with four lights gives on, on, off, off.
    // Empty entries are skipped but keep their place in the count.
    for (int light = 0; light < CountOf(_possibleStaffSpace); ++light)
        if (KQUtilObjectOnOff* space = _possibleStaffSpace[light])
            space->SetIsOn(light < crew);
    // The price belongs to the next level, so it is asked for only when there is one.
    if (level < maxLevel)
        _btnUpgradeTruck->SetMainTitle(
            PriceText(table.PriceForUpgrade(_currentFoodTruckType, level + 1)));
}

// Redraws the rows in view from the records and leaves _allItems as it is. That is enough after
// buying a facility or storage room, which changes a row's state and not the list.
void KQPfUIGarageMenuAppPageTruck_Upgrade::_RefreshListView() {
    if (_isListViewInitialized && _Records())
        _listScrollViewUpgradeMachine->RefreshShownRows();
}

ListRow* KQPfUIGarageMenuAppPageTruck_Upgrade::_OnGetItemByIndex(ListView& list, int index) {
    // Null tells the list that there is no row here, for an index out of range as for an empty
    // type.
    if (!IsValidIndex(_allItems, index) || _allItems[index] == KQType::None)
        return nullptr;
    const KQType type = _allItems[index];
    return IsInteractableTypeIngredientStorage(type)
               ? _OnGetItemByIndexIngredientStorage(list, index, type)
               : _OnGetItemByIndexCookingMachineOrStorageRack(list, index, type);
}

ListRow* KQPfUIGarageMenuAppPageTruck_Upgrade::_OnGetItemByIndexCookingMachineOrStorageRack(
    ListView& list, int index, KQType type) {
    ArchiveFoodTruckWrapper* records = _Records();
    if (!records)
        return nullptr;
    ListRow* taken = nullptr;
    auto* row = TakeFacilityRow<MachineRow>(list, _listScrollViewCookingMachinePrefabName, index,
                                            type, taken);
    // The row was already taken from the list, so it goes back as it is, without texts or a
    // handler from this page.
    if (!row)
        return taken;
    // Assigned on each draw; this replaces the earlier callback, so a redrawn row does not buy
    // twice on one press.
    row->OnButtonClickPurchase = {
        this, &KQPfUIGarageMenuAppPageTruck_Upgrade::_OnButtonPurchaseMachineOrRack};

    const KQStaticDataFoodTruck& table = Tables().FoodTruck;
    const int unlockLevel = table.Facility_AvailableFoodTruckLevel(_currentFoodTruckType, type);
    // The unlock level itself is enough: a facility of level 3 is locked on a level 2 truck and
    // open on a level 3 one.
    const bool isLocked = records->GlobalData().GetFoodTruckUpgradeLevel() < unlockLevel;
    row->SetItemDescriptioon(KQLocaleHandler::DescriptionOfFoodTruckFacility(type));
    row->SetPrice(table.Facility_PriceOf(_currentFoodTruckType, type));
    row->SetUnlockLevel(unlockLevel);
    row->SetLockedState(isLocked);
    // While the row is locked, the bought and for-sale parts keep their last state; they are set
    // on the first draw after the unlock.
    if (!isLocked)
        row->SetAcquiredState(IsFacilityOwned(*records, type));
    // Last, so the hint's target is checked against a row that already shows its type, price and
    // state.
    _TryToShowTutorialAt(type, *row);
    return taken;
}

ListRow* KQPfUIGarageMenuAppPageTruck_Upgrade::_OnGetItemByIndexIngredientStorage(ListView& list,
                                                                                  int index,
                                                                                  KQType type) {
    ArchiveFoodTruckWrapper* records = _Records();
    if (!records)
        return nullptr;
    ListRow* taken = nullptr;
    auto* row = TakeFacilityRow<StorageRow>(list, _listScrollViewIngredientStoragePrefabName, index,
                                            type, taken);
    if (!row)
        return taken;
    row->OnButtonUpgradeClicked = {
        this, &KQPfUIGarageMenuAppPageTruck_Upgrade::_OnButtonUpgradeIngredientStorage};

    const KQStaticDataFoodTruck& table = Tables().FoodTruck;
    const int level = records->IngredientsStorage().GetIngredientStorageLevel(type);
    const int maxLevel = table.IngredientStorage_GetMaxUpgradeLevel();
    const int room = table.IngredientStorage_GetMaxSpaceCountFor(level, type);
    // The extra units of the next level: room for 8 now and 12 after it gives 4. At the highest
    // level it is 0, so the bar's two values match and no room is looked up beyond the last level.
    const int gain =
        level < maxLevel ? table.IngredientStorage_GetMaxSpaceCountFor(level + 1, type) - room : 0;
    row->SetItemDescription(KQLocaleHandler::DescriptionOfFoodTruckFacility(type));
    row->SetUpgradePrice(table.IngredientStorage_GetUpgradePrice(level + 1));
    row->SetAdditionalCountOnUpgrade(gain);
    row->SetIngredientSpaceInfo(room, table.IngredientStorage_GetMaxSpaceCountFor(maxLevel, type),
                                gain);
    row->SetModeUpgradeLevelIsMax(level >= maxLevel);
    _TryToShowTutorialAt(type, *row);
    return taken;
}

void KQPfUIGarageMenuAppPageTruck_Upgrade::_TryToShowTutorialAt(KQType type,
                                                                const TruckFacilityRow& row) {
    if (_targetToShowTutorial == KQType::None || _targetToShowTutorial != type)
        return;
    // Cleared before the hint starts, so later redraws of the same row, such as the one after a
    // purchase, do not show it again.
    _targetToShowTutorial = KQType::None;
    _TryToShowTutorialTap(row.GetCenterPointOfButton(), kRowHintDelay);
}

// Checks and tells, but takes nothing; the caller pays inside its transaction.
bool KQPfUIGarageMenuAppPageTruck_Upgrade::_HasMoneyFor(float price) {
    if (CanPay(price))
        return true;
    _TellNotEnoughMoney();
    return false;
}

void KQPfUIGarageMenuAppPageTruck_Upgrade::_OnButtonUpgradeFoodTruck() {
    ArchiveFoodTruckWrapper* records = _Records();
    if (!records)
        return;
    // Kept in a local because the refresh below writes _currentFoodTruckType again; the listener
    // and the task then name the truck that was paid for.
    const KQFoodTruckType truck = _currentFoodTruckType;
    const int level = records->GlobalData().GetFoodTruckUpgradeLevel();
    // A press at the highest level gets a message and costs nothing, since this comes before the
    // price and the money check.
    if (level >= Tables().FoodTruck.GetMaxFoodTruckUpgradeLevel()) {
        Hub().UtilShowInformMessageWithLocalizedKey(terms::TextReachedMaxLevel, 1);
        return;
    }
    const float price = Tables().FoodTruck.PriceForUpgrade(truck, level + 1);
    if (!_HasMoneyFor(price))
        return;
    {
        // Level and payment belong to one transaction. The inner braces end it before the redraw,
        // so the page, the listener and the task come after both changes.
        const ArchiveTransaction purchase;
        records->GlobalData().SetFoodTruckUpgradeLevel(level + 1, true);
        ChangeMoneyWithEffect(-price);
    }
    // A full refresh rather than a redraw of the rows: the new level changes the panel and can
    // unlock facilities, and the facility list is loaded again too.
    RefreshPage(true, truck);
    Celebrate((_pointEffect ? *_pointEffect : GetNode()).Position());
    if (_evt_garageApp)
        _evt_garageApp->OnApp_Truck_Upgrade_FoodTruckUpgraded(truck);
    // Reports the level reached, not the one left: an upgrade from 2 to 3 sends 3.
    _ReportTask(KQTask::GarageTask_UpgradeFoodTruck, {.foodTruck = truck, .number = level + 1});
}

void KQPfUIGarageMenuAppPageTruck_Upgrade::_OnButtonPurchaseMachineOrRack(MachineRow& row) {
    ArchiveFoodTruckWrapper* records = _Records();
    const KQType type = row.IngredientType();
    const bool isForSale = IsInteractableKindMachine(type) || IsInteractableKindStorageRack(type);
    // The ownership check makes a further press on a bought facility do nothing, so it is neither
    // added nor paid for twice.
    if (!records || !isForSale || IsFacilityOwned(*records, type))
        return;
    const KQFoodTruckType truck = _currentFoodTruckType;
    const float price = Tables().FoodTruck.Facility_PriceOf(truck, type);
    if (!_HasMoneyFor(price))
        return;
    {
        const ArchiveTransaction purchase;
        // The type is known to be a machine or a rack by now, so the else branch can only mean a
        // rack.
        if (IsInteractableKindMachine(type))
            records->StockMachine().AddEmptyMachine(type, true, true);
        else
            records->StorageRack().AddStorageRack(type, true);
        ChangeMoneyWithEffect(-price);
    }
    _RefreshListView();
    Celebrate(row.GetCenterPosition());
    if (_evt_garageApp)
        _evt_garageApp->OnApp_Truck_Upgrade_FacilityPurchased(truck, type);
    _ReportTask(KQTask::GarageTask_InstallFacilityInTruck,
                {.foodTruck = truck, .interactable = type, .number = 0});
}

void KQPfUIGarageMenuAppPageTruck_Upgrade::_OnButtonUpgradeIngredientStorage(StorageRow& row) {
    ArchiveFoodTruckWrapper* records = _Records();
    const KQType type = row.IngredientType();
    if (!records || !IsInteractableTypeIngredientStorage(type))
        return;
    ArchiveFoodTruckStorageIngrerdients& storages = records->IngredientsStorage();
    const int level = storages.GetIngredientStorageLevel(type);
    // Checked before the price, so no price is looked up for a level above the highest.
    if (level >= Tables().FoodTruck.IngredientStorage_GetMaxUpgradeLevel()) {
        Hub().UtilShowInformMessageWithLocalizedKey(terms::TextReachedMaxLevel, 1);
        return;
    }
    const float price = Tables().FoodTruck.IngredientStorage_GetUpgradePrice(level + 1);
    if (!_HasMoneyFor(price))
        return;
    {
        const ArchiveTransaction purchase;
        // A level that could not be set leaves here before the payment, and without effect,
        // listener call or task report.
        if (!storages.SetIngredientStorageLevel(type, level + 1, true))
            return;
        ChangeMoneyWithEffect(-price);
    }
    _RefreshListView();
    Celebrate(row.GetCenterPosition());
    const KQFoodTruckType truck = _currentFoodTruckType;
    if (_evt_garageApp)
        _evt_garageApp->OnApp_Truck_Upgrade_IngredientsStorageUpgraded(truck, type);
    _ReportTask(KQTask::GarageTask_UpgradeIngredientStorage,
                {.foodTruck = truck, .interactable = type, .number = level + 1});
}

Routine KQPfUIGarageMenuAppPageTruck_Upgrade::_CoroutineTryToShowCurrentTaskTutorial(
    KQStaticTaskInfoData task) {
    co_await NextFrame();
    switch (task.TaskType) {
    case KQTask::GarageTask_UpgradeIngredientStorage:
    case KQTask::GarageTask_InstallFacilityInTruck:
        // The target is set before the list moves, so a row drawn on the way can already take it.
        // The redraw afterwards covers a target row that was in view from the start and would
        // otherwise not be drawn again.
        _targetToShowTutorial = task.TargetInteractableType;
        _Tutorial_TryToMovePane(_targetToShowTutorial);
        _RefreshListView();
        break;
    case KQTask::GarageTask_UpgradeFoodTruck:
        // This button is part of the panel and not of a list row, so the hint can point at it at
        // once.
        _TryToShowTutorialTap(_btnUpgradeTruck->GetCenterPoint());
        break;
    default: break;
    }
}

void KQPfUIGarageMenuAppPageTruck_Upgrade::_Tutorial_TryToMovePane(KQType target) {
    if (target == KQType::None || !_isListViewInitialized)
        return;
    // The index in _allItems is also the list's index, so the third facility scrolls to 2. A
    // target that is not in the list moves nothing; it stays set until the page is hidden or
    // disabled, or another task or a matching row replaces or clears it.
    const auto found = std::ranges::find(_allItems, target);
    if (found != _allItems.end())
        _listScrollViewUpgradeMachine->MovePanelToItemIndex(int(found - _allItems.begin()), 0,
                                                            kScrollDuration);
}
