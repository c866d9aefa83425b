/*
 * Plans, prices and carries out the purchase of ingredients for one food truck or for all the
 * trucks the player has. _BuildAllIngredientToFill turns the archive and the tables into
 * _allListItems, a flat list of headings and ingredient rows, and each ingredient row starts with
 * all its free room planned. The plus, minus, fill and empty buttons change only CountToAdd in
 * that list and then call _Refresh, so the stock in the archive stays as it is until Restock.
 * _Restock then stocks the units, charges the money and builds the list again from the new stock.
 * Nothing is planned or drawn while the current truck is None.
 */
#include "game/garage/pages/stock_up_page.h"

#include "engine/ui/controls/list_view.h"
#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/define.h"
#include "game/core/managers.h"
#include "game/core/money.h"
#include "game/core/object_pool.h"
#include "game/core/wallet.h"
#include "game/dialogs/dialog_helpers.h"
#include "game/dialogs/garage/loan.h"
#include "game/garage/pages/stock_up_rows.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/check_button.h"
#include "game/ui/kit/buttons/simple_button.h"

namespace {

using Row = KQPfUIGarageStockUpInventoryItem;
using dialogs::Colored;

// Shows the stock as it would be after the purchase. With 5 held of 20, a plan of 0 gives a white
// 5/20, a plan of 8 a yellow 13/20 because room is left, and a plan of 15 a green 20/20.
std::string HeldText(const KQFillIngredientInfo& info) {
    const int retained = info.RetainedCountForAll();
    const int maximum = info.MaxCountForAll();
    if (info.CountToAdd <= 0)
        return fmt::format("{}/{}", Colored(Define::TextTag_ColorWhite, std::to_string(retained)),
                           maximum);
    const char* tag = info.CountToAdd < info.FreeRoom() ? Define::TextTag_ColorYellow
                                                        : Define::TextTag_ColorGreen;
    return fmt::format("{}/{}", Colored(tag, std::to_string(retained + info.CountToAdd)), maximum);
}

std::string CountToAddText(int countToAdd) {
    return Colored(countToAdd <= 0 ? Define::TextTag_ColorGray : Define::TextTag_ColorGreen,
                   fmt::format("+{}", countToAdd));
}

std::string PriceToAddText(const KQFillIngredientInfo& info) {
    const float price = info.UnitPrice * float(info.CountToAdd);
    return Colored(price > 0 ? Define::TextTag_ColorGreen : Define::TextTag_ColorGray,
                   dialogs::PriceText(price));
}

}  // namespace

std::optional<KQFillIngredientInfo> KQPfUIGarageMenuAppPageStockUp::_GetIngredientFillInfo(
    KQFoodTruckType truck, KQType ingredient) {
    ArchiveFoodTruckWrapper* records = Archives().FoodTruckDataOf(truck);
    const auto* item = Tables().InventoryItemInfo().InventoryInfoItemOf(ingredient);
    if (!records || !item)
        return std::nullopt;

    KQFillIngredientInfo info{.IngredientType = ingredient,
                              .IngredientIcon = item->InventoryIconOf(KQCookingStatus::Raw),
                              .UnitPrice = item->UnitPrice};
    // Only a purchased machine that accepts this ingredient becomes a place to fill. Each one
    // brings its own tray limit, so two machines with a limit of 10 add 20 to the maximum.
    ArchiveFoodTruckStockMachine& machines = records->StockMachine();
    for (const auto& [type, machine] : machines.GetAllMachines())
        if (type != KQType::None && machine.IsMachinePurchased() && item->IsAcceptableMachine(type))
            info.FillMachines.push_back(
                {type,
                 machines.Util_GetIngredientCountInFoodTruck(type, ingredient, true, false, false),
                 item->MaxCountInPrepTray});

    const ArchiveFoodTruckStorageIngrerdients& storages = records->IngredientsStorage();
    for (const auto& [type, storage] : storages.GetAllIngredientStorages())
        if (type != KQType::None)
            info.FillIngredientStorages.push_back(
                {type, storages.Util_GetAllIngredientCount(ingredient),
                 records->Util_GetMaxIngredientCountToFill(ingredient, false, true)});

    // This has to follow both loops, because FreeRoom sums the two lists. Places that hold 7 of 40
    // in total give 33 to add; stock above the maximum gives a negative room, which is cut to 0.
    info.CountToAdd = std::max(0, info.FreeRoom());
    return info;
}

std::vector<KQType> KQPfUIGarageMenuAppPageStockUp::_GetAllIngredientTypesFor(
    KQFoodTruckType truck) {
    const std::vector<KQMenuType> recipes = Archives().Util_GetAllAcquiredMenus(truck);
    if (recipes.empty())
        return {};
    std::vector<KQType> ingredients;
    // Only the ingredient is kept; how much the recipes use of it has no influence on how much is
    // planned.
    for (const auto& [ingredient, count] : Tables().MenuInfo.Util_GetIngredientCountFor(recipes))
        ingredients.push_back(ingredient);
    return ingredients;
}

// The first part that fails its Wired check ends the wiring, so the controls after it get no
// handler. Restock also needs the list, since a purchase without visible rows would be made blind.
void KQPfUIGarageMenuAppPageStockUp::_MyAwake() {
    if (!Wired(_btnFillAllIngredient) || !Wired(_btnEmptyAllIngredient))
        return;
    _btnFillAllIngredient->OnClick(this,
                                   &KQPfUIGarageMenuAppPageStockUp::_OnButtonFillAllIngredient);
    _btnEmptyAllIngredient->OnClick(this,
                                    &KQPfUIGarageMenuAppPageStockUp::_OnButtonEmptyAllIngredient);
    if (!Wired(_checkAllTruck))
        return;
    _checkAllTruck->OnCheckButtonClicked = {this,
                                            &KQPfUIGarageMenuAppPageStockUp::_OnCheckBoxAllTruck};
    if (Wired(_btnRestockFoodTruck) && Wired(_listIngredients))
        _btnRestockFoodTruck->OnClick(this,
                                      &KQPfUIGarageMenuAppPageStockUp::_OnButtonRestockFoodTruck);
}

void KQPfUIGarageMenuAppPageStockUp::_MyStart() { StartRoutine(_CoroutineStart()); }

// The list view has to be initialized before ReBuildAll, because _ResetListViewCount does nothing
// until then. A truck chosen earlier has already filled _allListItems, and this rebuild is what
// brings its rows to the view.
Routine KQPfUIGarageMenuAppPageStockUp::_CoroutineStart() {
    co_await NextFrame();
    if (_checkAllTruck)
        _checkAllTruck->SetChecked(Archives().Option().FillAllTruckAtOnce());
    _TryToInitializeScrollView();
    ReBuildAll();
}

void KQPfUIGarageMenuAppPageStockUp::_TryToInitializeScrollView() {
    // The flag makes a second call harmless: the list view gets its row callback once. It starts
    // with 0 rows, and _ResetListViewCount sets the real number later.
    if (_isListViewInitialized || !_listIngredients)
        return;
    _isListViewInitialized = true;
    _listIngredients->Initialize(0, {this, &KQPfUIGarageMenuAppPageStockUp::_OnGetItemByIndex});
}

void KQPfUIGarageMenuAppPageStockUp::_MyOnDisable() { _TryToClearTaskTutorial(); }

void KQPfUIGarageMenuAppPageStockUp::OnHidePage() {
    KQPfUIGarageAppPageBase::OnHidePage();
    _TryToClearTaskTutorial();
}

// Reached both when the page is hidden and when it is disabled, so that the tap hint does not
// outlive the page. Clearing the flag also keeps a later press of Fill All from moving the hint on
// to Restock.
void KQPfUIGarageMenuAppPageStockUp::_TryToClearTaskTutorial() {
    _TryToClearTutorialTap();
    _isTaskTutorialShowing = false;
}

void KQPfUIGarageMenuAppPageStockUp::ReBuildAll() {
    _BuildAllIngredientToFill();
    _Refresh();
}

void KQPfUIGarageMenuAppPageStockUp::OnCurrentFoodTruckChanged(KQFoodTruckType truck) {
    KQPfUIGarageAppPageBase::OnCurrentFoodTruckChanged(truck);
    // The new truck must be stored before the rebuild, which reads this field. Counts the player
    // had changed for the previous truck are dropped.
    _currentFoodTruckType = truck;
    ReBuildAll();
}

void KQPfUIGarageMenuAppPageStockUp::_Refresh() { RefreshPage(true, Value(_currentFoodTruckType)); }

// Replaces the whole plan, so pointers obtained from _InfoAt are invalid afterwards. With no
// current truck it returns early and leaves the old list as it was.
void KQPfUIGarageMenuAppPageStockUp::_BuildAllIngredientToFill() {
    if (_currentFoodTruckType == KQFoodTruckType::None)
        return;
    _allListItems.clear();
    std::vector<KQFoodTruckType> trucks{_currentFoodTruckType};
    // The saved option, not the check box, decides which trucks are planned. When it is on, the
    // current truck has no special place and the order is that of the archive.
    if (Archives().Option().FillAllTruckAtOnce()) {
        trucks.clear();
        for (const KQFoodTruckType truck : Archives().GlobalItems().GetAllRetainedFoodTruckTypes())
            if (truck != KQFoodTruckType::None)
                trucks.push_back(truck);
    }
    for (const KQFoodTruckType truck : trucks) {
        // The heading goes in for a single truck too, and also for a truck without any recipes.
        // Two trucks with 2 and 3 known ingredients give 7 items, so a list index is not an
        // ingredient number.
        _allListItems.push_back({.IsSeparator = true, .FoodTruckType = truck});
        for (const KQType ingredient : _GetAllIngredientTypesFor(truck))
            if (auto info = _GetIngredientFillInfo(truck, ingredient))
                _allListItems.push_back({.FoodTruckType = truck, .FillIngredientInfo = info});
    }
}

void KQPfUIGarageMenuAppPageStockUp::_OnRefreshUI(const Value&, const Value&, const Value&) {
    if (_currentFoodTruckType == KQFoodTruckType::None ||
        !Archives().GlobalItems().HasFoodTruck(_currentFoodTruckType))
        return;
    _RefreshFillButtons();
    _RefreshUIPrice();
    // The view learns the new count before its shown rows are redrawn, so that it does not go on
    // asking for indexes of the previous plan.
    _ResetListViewCount();
    if (_listIngredients)
        _listIngredients->RefreshShownRows();
}

void KQPfUIGarageMenuAppPageStockUp::_RefreshFillButtons() {
    if (!_btnRestockFoodTruck)
        return;
    // Headings carry no info and are skipped. One planned unit in any row, of any listed truck, is
    // enough to enable the button.
    _btnRestockFoodTruck->SetEnabled(std::ranges::any_of(_allListItems, [](const auto& item) {
        return item.FillIngredientInfo && item.FillIngredientInfo->CountToAdd > 0;
    }));
}

void KQPfUIGarageMenuAppPageStockUp::_RefreshUIPrice() {
    if (!_btnRestockFoodTruck)
        return;
    // This is the same calculation that a press of Restock uses, so the total shown matches the
    // one charged. Red does not block the press; it means that the loan dialog will open instead
    // of an immediate purchase.
    const float total = _CalculatePriceForCurrentSetting(false);
    const char* tag = CanPay(total) ? Define::TextTag_ColorGreen : Define::TextTag_ColorRed;
    _btnRestockFoodTruck->SetDescription1(fmt::format("{}: {}", Localized(terms::TextTotalSum),
                                                      Colored(tag, dialogs::PriceText(total))));
}

void KQPfUIGarageMenuAppPageStockUp::_ResetListViewCount() {
    if (_isListViewInitialized && _listIngredients)
        _listIngredients->SetCount(CountOf(_allListItems), true);
}

// Supplies the view with a row for one list item, taken by the name of the heading or the
// ingredient template. An index outside the plan gives null; a row that lacks the expected
// component is returned unfilled.
ListRow* KQPfUIGarageMenuAppPageStockUp::_OnGetItemByIndex(ListView& listView, int index) {
    if (!IsValidIndex(_allListItems, index))
        return nullptr;
    const _KQScrollItemData& item = _allListItems[index];
    if (item.IsSeparator) {
        ListRow* row = listView.TakeRow(_listIngredientScrollItemSeparatorName);
        if (auto* separator =
                row ? row->Get<KQPfUIGarageStockUpInventoryItemSeparator>() : nullptr) {
            separator->SetFoodTruckIcon(Tables().FoodTruck.IconOf(item.FoodTruckType));
            separator->SetFoodTruckName(KQLocaleHandler::NameOfFoodTruck(item.FoodTruckType));
        }
        return row;
    }
    ListRow* listRow = listView.TakeRow(_listIngredientScrollItemName);
    Row* row = listRow ? listRow->Get<Row>() : nullptr;
    if (!row || !item.FillIngredientInfo)
        return listRow;
    // Row objects are used again for other items, and std::exchange yields the old flag, so the
    // callbacks are attached only the first time. They stay correct after that because they pass
    // the row itself and _FillRow renews its ItemIndex.
    if (!std::exchange(listRow->isSetUp, true)) {
        row->ItemIndex = index;
        row->OnButtonPlusClicked = {this, &KQPfUIGarageMenuAppPageStockUp::_OnButtonPlusClicked};
        row->OnButtonMinusClicked = {this, &KQPfUIGarageMenuAppPageStockUp::_OnButtonMinusClicked};
        row->InitializeOnce();
    }
    _FillRow(*row, index, *item.FillIngredientInfo);
    return listRow;
}

void KQPfUIGarageMenuAppPageStockUp::_FillRow(Row& row, int index,
                                              const KQFillIngredientInfo& info) {
    const int free = info.FreeRoom();
    row.ItemIndex = index;
    row.SetIngredientType(info.IngredientType);
    row.SetMainIcon(info.IngredientIcon);
    row.SetText_Main(KQLocaleHandler::NameOf(info.IngredientType));
    // A place that is already full has 0 planned and 0 free, so it counts as checked too.
    row.SetChecked(info.CountToAdd >= free);
    row.SetText_RetainedCount(HeldText(info));
    row.SetText_CountToAdd(CountToAddText(info.CountToAdd));
    row.SetText_PriceToPurchase(PriceToAddText(info));

    const int retained = info.RetainedCountForAll();
    const int maximum = info.MaxCountForAll();
    // Turns a count into a fraction of the maximum, and the test for 0 avoids a division by zero.
    // With 5 held of 20 and 10 planned, the first value is 0.25 and the second 0.75, as the second
    // includes what is held.
    const auto share = [maximum](int count) {
        return maximum > 0 ? Clamp01(float(count) / float(maximum)) : 0.0f;
    };
    row.SetProgress_Value(share(retained), true);
    row.SetProgres_SecondValue(share(retained + info.CountToAdd), true);
    row.SetPlusButtonEnabled(info.CountToAdd < free);
    row.SetMinusButtonEnabled(info.CountToAdd > 0);
}

// Gives null for a heading or an index outside the plan. The pointer leads into _allListItems, so
// use it at once and don't keep it across a rebuild.
KQFillIngredientInfo* KQPfUIGarageMenuAppPageStockUp::_InfoAt(int index) {
    if (!IsValidIndex(_allListItems, index) || !_allListItems[index].FillIngredientInfo)
        return nullptr;
    return &*_allListItems[index].FillIngredientInfo;
}

// Sums over all listed trucks, either for the planned counts or, with calculateToFillFull, for the
// entire free room whatever the plan says. Three units at 0.35 and two at 0.50 give 2.05.
float KQPfUIGarageMenuAppPageStockUp::_CalculatePriceForCurrentSetting(
    bool calculateToFillFull) const {
    float total = 0;
    for (const _KQScrollItemData& item : _allListItems) {
        if (!item.FillIngredientInfo || item.FoodTruckType == KQFoodTruckType::None)
            continue;
        const KQFillIngredientInfo& info = *item.FillIngredientInfo;
        const int count = calculateToFillFull ? info.FreeRoom() : info.CountToAdd;
        total += info.UnitPrice * float(std::max(0, count));
    }
    // What the page shows and what it charges are the same cents.
    return AfxGlobal::RoundMoney(total);
}

// Looks for room that the plan does not use yet. Right after a build there is none, since every
// row then has its free room planned.
bool KQPfUIGarageMenuAppPageStockUp::_IsThereAnySpaceToFillMore() const {
    return std::ranges::any_of(_allListItems, [](const _KQScrollItemData& item) {
        const auto& info = item.FillIngredientInfo;
        return info && info->FreeRoom() - info->CountToAdd > 0;
    });
}

void KQPfUIGarageMenuAppPageStockUp::_OnButtonPlusClicked(Row& row) {
    KQFillIngredientInfo* info = _InfoAt(row.ItemIndex);
    // The check allows a unit only while the result stays within the maximum. With 5 held of 20, a
    // plan of 14 may grow to 15, but at 15 the sum would be 21 and the press is ignored.
    if (!info || info->RetainedCountForAll() + info->CountToAdd + 1 > info->MaxCountForAll())
        return;
    ++info->CountToAdd;
    _Refresh();
}

void KQPfUIGarageMenuAppPageStockUp::_OnButtonMinusClicked(Row& row) {
    KQFillIngredientInfo* info = _InfoAt(row.ItemIndex);
    if (!info || info->CountToAdd <= 0)
        return;
    --info->CountToAdd;
    _Refresh();
}

void KQPfUIGarageMenuAppPageStockUp::_OnButtonFillAllIngredient() {
    if (_allListItems.empty() || _currentFoodTruckType == KQFoodTruckType::None)
        return;
    for (_KQScrollItemData& item : _allListItems)
        if (item.FillIngredientInfo)
            item.FillIngredientInfo->CountToAdd = std::max(0, item.FillIngredientInfo->FreeRoom());
    // Second step of the tutorial: the hint moves from Fill All to Restock. The flag is cleared so
    // that further presses don't show it again.
    if (_isTaskTutorialShowing && _btnRestockFoodTruck) {
        _TryToShowTutorialTap(_btnRestockFoodTruck->GetCenterPoint());
        _isTaskTutorialShowing = false;
    }
    _Refresh();
}

void KQPfUIGarageMenuAppPageStockUp::_OnButtonEmptyAllIngredient() {
    if (_allListItems.empty() || _currentFoodTruckType == KQFoodTruckType::None)
        return;
    for (_KQScrollItemData& item : _allListItems)
        if (item.FillIngredientInfo)
            item.FillIngredientInfo->CountToAdd = 0;
    _Refresh();
}

void KQPfUIGarageMenuAppPageStockUp::_OnCheckBoxAllTruck(KQPfUICheckButton& box) {
    ArchiveOption& option = Archives().Option();
    // The option is set before the rebuild because _BuildAllIngredientToFill reads it from the
    // archive. Changing it discards the counts the player had edited.
    option.SetFillAllTruckAtOnce(box.GetChecked());
    option.Save();
    ReBuildAll();
}

void KQPfUIGarageMenuAppPageStockUp::_OnButtonRestockFoodTruck() {
    if (_allListItems.empty() || _currentFoodTruckType == KQFoodTruckType::None)
        return;
    const float total = _CalculatePriceForCurrentSetting(false);
    if (total <= 0)
        return;
    // The balance is read before the dialog opens, so that the dialog can be given both the total
    // and the money at hand. Nothing is stocked or charged until its answer arrives.
    const float money = Archives().Items().Money();
    if (CanPay(total))
        return _Restock(total);
    auto* loan = Pool().PopupObject<KQPfUIDialogLoanFromBank>(PoolId::KQPfUIDialogLoanFromBank);
    if (!loan)
        return;
    loan->ShowDialogBox(total, money, true, {this, [this, total](bool fill, bool fillWithLoan) {
                                                 _OnLoanAnswered(total, fill, fillWithLoan);
                                             }});
}

// Refusing leaves the plan untouched. With a loan the full total goes on to _Restock; without one
// the player pays just the money at hand, yet all planned units are stocked in both cases.
void KQPfUIGarageMenuAppPageStockUp::_OnLoanAnswered(float total, bool fill, bool fillWithLoan) {
    if (!fill)
        return;
    _Restock(fillWithLoan ? total : Archives().Items().Money());
}

// Stocks the whole plan whatever the amount is; the amount only decides the charge.
void KQPfUIGarageMenuAppPageStockUp::_Restock(float amount) {
    {
        // The inner block sets the lifetime of the transaction, so that stocking and payment both
        // happen inside it and it ends before the effect and the rebuild.
        const ArchiveTransaction purchase;
        _ProcessFillIngredient();
        _ConsumeMoneyByFillIngredient(amount);
    }
    _ShowVisualEffectOnFilling();
    // The rebuild must come after stocking, because it clears the rows that stocking reads. It
    // plans all remaining room again, so after a partial purchase the units left out appear as
    // planned once more.
    _BuildAllIngredientToFill();
    _Refresh();
}

// The collected pointers lead into _allListItems, which must not change until StockIngredients
// returns.
void KQPfUIGarageMenuAppPageStockUp::_ProcessFillIngredient() {
    std::vector<std::pair<KQFoodTruckType, const KQFillIngredientInfo*>> rows;
    for (const _KQScrollItemData& item : _allListItems)
        if (item.FillIngredientInfo && item.FoodTruckType != KQFoodTruckType::None)
            rows.emplace_back(item.FoodTruckType, &*item.FillIngredientInfo);
    StockIngredients(rows);
}

void KQPfUIGarageMenuAppPageStockUp::_ConsumeMoneyByFillIngredient(float amount) {
    if (amount < 0)
        return;
    const float money = Archives().Items().Money();
    // An amount within the balance has no shortfall and is charged as it is. For an amount of 10
    // with 4 at hand the shortfall is 6, and the charge is 10 plus the interest on 6; the part
    // covered by the player's own money bears no interest.
    const float shortfall = amount > money ? AfxGlobal::RoundMoney(amount - money) : 0;
    const float charge =
        KQPfUIDialogLoanFromBank::kInterestRate * shortfall + (shortfall + (amount - shortfall));
    ChangeMoneyWithEffect(-charge);
    _ReportTask(KQTask::GarageTask_FillIngredient);
}

void KQPfUIGarageMenuAppPageStockUp::_ShowVisualEffectOnFilling() {
    const Node& point = _pointEffectOnFilling ? *_pointEffectOnFilling : GetNode();
    Hub().Util_Effect_ShowUpgradedInUGUI(point.Position(), true, false);
}

void KQPfUIGarageMenuAppPageStockUp::_InvokeIngredientFillEvents(
    KQFoodTruckType truck, const std::vector<KQFillIngredientInfo>& fillInfoList) {
    if (_evt_garageApp)
        _evt_garageApp->OnApp_StockUp_IngredientFilled(truck, fillInfoList);
}

Routine KQPfUIGarageMenuAppPageStockUp::_CoroutineTryToShowCurrentTaskTutorial(
    KQStaticTaskInfoData task) {
    co_await NextFrame();
    if (task.TaskType == KQTask::GarageTask_FillIngredient)
        _TryToStartTaskTutorial();
}

// Points at Fill All while some room is unplanned, and otherwise straight at Restock. Only the
// first case sets the flag, because only then does a second step follow.
void KQPfUIGarageMenuAppPageStockUp::_TryToStartTaskTutorial() {
    _TryToClearTutorialTap();
    _isTaskTutorialShowing = _IsThereAnySpaceToFillMore();
    Ref<KQPfUISimpleButton> target =
        _isTaskTutorialShowing ? _btnFillAllIngredient : _btnRestockFoodTruck;
    if (target)
        _TryToShowTutorialTap(target->GetCenterPoint());
}
