/*
 * Sells trucks and branches from a scrolling list. The base dialog rebuilds the entries at each
 * showing, and the list view asks for rows by index, which the derived dialog binds to its
 * purchase handler and fills with a type. A tap goes from the row's button through that handler,
 * which makes all its checks before it changes the archive, takes the money and redraws the row.
 * The archive alone knows what is owned; rows and lists are only views of it.
 */
#include "game/dialogs/garage/buy_dialogs.h"

#include "engine/ui/controls/list_view.h"
#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/managers.h"
#include "game/core/object_pool.h"
#include "game/core/wallet.h"
#include "game/dialogs/dialog_helpers.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/kit/popups/ask_yes_no.h"

#include <algorithm>

namespace {

constexpr std::string_view kGoToBranchesFallback = "Go to <#ffff00>Branch Management</color>";

// Read afresh at each call, so a new level counts from the next refresh or rebuild.
int BusinessLevel() { return Archives().Status().BusinessLevel_GetCurrentLevel(); }

/// The row component of a list row, set up for the dialog the first time that it is handed out.
template <class Row>
Row* RowOf(ListRow& listRow, bool firstUse, auto bind) {
    Row* row = listRow.Get<Row>();
    // List rows are reused for other entries, so the handler is bound once per row and not once
    // per entry. It is in place before the row is initialised.
    if (row && firstUse) {
        bind(*row);
        row->InitializeOnce();
    }
    return row;
}

}  // namespace

// Returns false before binding anything if a part is missing, so the button then does nothing.
bool PurchaseRowBase::_WirePurchase(const Action& onPurchase) {
    if (!Wired(_rootPurchased) || !Wired(_rootNotPurchased) || !Wired(_btnPurchase) ||
        !Wired(_rootLocked) || !Wired(_textLocked))
        return false;
    _btnPurchase->OnClick(this, onPurchase);
    return true;
}

// Exactly one of the three states is shown, and locked wins over owned. With an unlock level of 5,
// a player at level 4 sees the lock even on something owned; at level 5 it is either purchased or
// has its price on the button.
void PurchaseRowBase::_ShowState(int unlockBusinessLevel, bool owned, float price) {
    const bool locked = BusinessLevel() < unlockBusinessLevel;
    SetActive(_rootLocked, locked);
    SetActive(_rootNotPurchased, !locked && !owned);
    SetActive(_rootPurchased, !locked && owned);
    if (locked) {
        const std::string term = Localized(terms::TextUnlockAt);
        // Without a place for the level the label is emptied, as the bare term wouldn't say which
        // level is needed.
        SetText(_textLocked, HasPlaceholders(term) ? FormatText(term, unlockBusinessLevel) : "");
    } else if (!owned && _btnPurchase) {
        _btnPurchase->SetMainTitle(dialogs::PriceText(price));
    }
}

void KQPfUIDialogBuyTruckItem::OnCreate() {
    // The lambda looks up OnButtonPurchaseFoodTruck when the button is tapped, so the dialog may
    // set or replace that callback at any time before.
    if (Wired(_iconFoodTruck) && Wired(_textFoodTruckName) && Wired(_imageFoodMain) &&
        Wired(_imageFoodSide))
        _WirePurchase({this, [this] { OnButtonPurchaseFoodTruck(*this); }});
}

void KQPfUIDialogBuyTruckItem::SetFoodTruckType(KQFoodTruckType type) {
    // Redraws only when the type changes. If ownership, price or level changes for the same type,
    // the caller has to call RefreshUI itself.
    if (std::exchange(_foodTruckType, type) != type)
        RefreshUI();
}

void KQPfUIDialogBuyTruckItem::RefreshUI() {
    const KQStaticDataFoodTruck& trucks = Tables().FoodTruck;
    SetSprite(_iconFoodTruck, trucks.IconOf(_foodTruckType));
    SetText(_textFoodTruckName, KQLocaleHandler::NameOfFoodTruck(_foodTruckType));
    _ShowMenus();
    _ShowState(trucks.UnlockBusinessLevelOf(_foodTruckType),
               Archives().GlobalItems().HasFoodTruck(_foodTruckType),
               trucks.PriceOf(_foodTruckType));
}

// Shows one main and one side dish. The first menu of each kind stands for the whole kind, and the
// first kind found fills its picture; later kinds of the same sort are passed over.
void KQPfUIDialogBuyTruckItem::_ShowMenus() {
    using namespace KQInteractableType;
    bool mainShown = false;
    bool sideShown = false;
    for (const KQMenuKind kind : GetAllMenuKindsFor(FoodTruckKindOf(_foodTruckType))) {
        const std::vector<KQMenuType>& menus = GetAllMenuTypesFor(kind);
        const auto* info = menus.empty() ? nullptr : Tables().MenuInfo.MenuInfoOf(menus.front());
        // A kind without menus, or whose first menu has no table entry, is skipped, and a later
        // kind can take its place.
        if (!info)
            continue;
        if (!mainShown && IsMenuTypeMain(menus.front()))
            mainShown = (SetSprite(_imageFoodMain, info->MenuIconMain()), true);
        else if (!sideShown && IsMenuTypeSide(menus.front()))
            sideShown = (SetSprite(_imageFoodSide, info->MenuIconMain()), true);
    }
}

void KQPfUIDialogBuyBranchItem::OnCreate() {
    if (Wired(_iconBranch) && Wired(_textBranchName))
        _WirePurchase({this, [this] { OnButtonPurchaseBranch(*this); }});
}

// As with trucks, setting the same branch again draws nothing.
void KQPfUIDialogBuyBranchItem::SetBranchType(KQCityType type) {
    if (std::exchange(_branchType, type) != type)
        RefreshUI();
}

void KQPfUIDialogBuyBranchItem::RefreshUI() {
    const KQStaticDataBranch& branches = Tables().Branch;
    SetSprite(_iconBranch, branches.IconOf(_branchType));
    SetText(_textBranchName, KQLocaleHandler::NameOfBranch(_branchType));
    _ShowState(branches.UnlockBusinessLevelOf(_branchType),
               Archives().GlobalItems().HasBranch(_branchType), branches.PriceOf(_branchType));
}

void PurchaseDialogBase::OnCreate() {
    if (!Wired(_pivot) || !Wired(_rootScale) || !Wired(_btnExit))
        return;
    _BindExitButtons({this, &PurchaseDialogBase::_ProcessExit});
    // The list view is set up once per dialog object and starts with no rows. The real count
    // arrives with each showing.
    if (_isListViewInitialized)
        return;
    _isListViewInitialized = true;
    if (Wired(_listScrollView))
        _listScrollView->Initialize(0, {this, &PurchaseDialogBase::_OnGetItemByIndex});
}

void PurchaseDialogBase::ShowDialogBox(bool withEffect,
                                       Callback<void(PurchaseDialogBase&)> onExit) {
    if (!_TakeListener(_onExit, std::move(onExit)))
        return;
    _ShowUI(true, withEffect);
    // Rebuilding here moves what was bought during an earlier showing to its new place.
    _RefreshListViewCount(_RebuildList());
}

void PurchaseDialogBase::CleanupObjectPool() {
    DialogBase::CleanupObjectPool();
    _onExit = nullptr;
}

void PurchaseDialogBase::_ProcessExit() {
    // Take() empties the callback before it runs, so it can't run twice. It gets the dialog before
    // DestroySelf, while it is still in use.
    if (_onExit)
        _onExit.Take()(*this);
    DestroySelf();
}

void PurchaseDialogBase::_RefreshListViewCount(int count) {
    if (!_isListViewInitialized || !_listScrollView)
        return;
    _listScrollView->SetCount(count, true);
    // Rows already on screen may keep their type, and then the type setter skips the redraw.
    // Refreshing them here brings their lock and purchase states up to date.
    for (int index = 0; index < count; ++index)
        if (ListRow* shown = _listScrollView->ShownRow(index))
            if (auto* row = shown->Get<PurchaseRowBase>())
                row->RefreshUI();
}

ListRow* PurchaseDialogBase::_OnGetItemByIndex(ListView& listView, int index) {
    ListRow* row = listView.TakeRow(_listScrollViewPrefabName);
    if (!row)
        return nullptr;
    // The flag stays with the row object, so the first use is reported once in the row's life,
    // however often it is handed out.
    const bool firstUse = !std::exchange(row->isSetUp, true);
    _ShowEntry(*row, index, firstUse);
    return row;
}

// Also tells the player when the money is short, so callers simply return on false.
bool PurchaseDialogBase::_CanAfford(float price) {
    if (CanPay(price))
        return true;
    Hub().UtilShowNotEnoughMoney();
    return false;
}

// Doesn't test the balance: callers go through _CanAfford first. The price is passed as a positive
// number and negated here.
void PurchaseDialogBase::_PayFor(float price, const PurchaseRowBase& row) {
    ChangeMoneyWithEffect(-price);
    Hub().Util_Effect_ShowUpgradedInUGUI(row.GetCenterPoint().Position(), true, false);
}

int KQPfUIDialogBuyTruck::_RebuildList() {
    _RebuildFoodTruckTypes();
    return CountOf(_allFoodTruckTypes);
}

void KQPfUIDialogBuyTruck::_RebuildFoodTruckTypes() {
    _allFoodTruckTypes.clear();
    const ArchiveGlobalItems& owned = Archives().GlobalItems();
    std::vector<KQFoodTruckType> ownedTrucks;
    // Trucks not yet owned go straight into the list, and owned ones wait aside to be added at its
    // end.
    for (const KQFoodTruckType truck : KQInteractableType::GetAllFoodTruckTypes())
        if (truck != KQFoodTruckType::None)
            (owned.HasFoodTruck(truck) ? ownedTrucks : _allFoodTruckTypes).push_back(truck);
    // Lowest unlock level first, which puts the trucks that can be bought now ahead of the locked
    // ones. The sort is stable, so levels 5, 2, 2 become 2, 2, 5 with both 2s in catalogue order.
    std::ranges::stable_sort(_allFoodTruckTypes, {}, [](KQFoodTruckType truck) {
        return Tables().FoodTruck.UnlockBusinessLevelOf(truck);
    });
    _allFoodTruckTypes.insert(_allFoodTruckTypes.end(), ownedTrucks.begin(), ownedTrucks.end());
}

void KQPfUIDialogBuyTruck::_ShowEntry(ListRow& listRow, int index, bool firstUse) {
    auto* row = RowOf<KQPfUIDialogBuyTruckItem>(listRow, firstUse, [this](auto& row) {
        row.OnButtonPurchaseFoodTruck = {this, &KQPfUIDialogBuyTruck::_OnButtonPurchaseFoodTruck};
    });
    if (row && IsValidIndex(_allFoodTruckTypes, index))
        row->SetFoodTruckType(_allFoodTruckTypes[index]);
}

// Checks run in the order space, money, ownership, and each one returns before anything has
// changed. Only the first failure is answered, so a player short of both space and money is asked
// about space.
void KQPfUIDialogBuyTruck::_OnButtonPurchaseFoodTruck(KQPfUIDialogBuyTruckItem& row) {
    const KQFoodTruckType truck = row.FoodTruckType();
    if (truck == KQFoodTruckType::None)
        return;
    ArchiveGlobalItems& owned = Archives().GlobalItems();
    // Each truck needs a site: with 3 trucks on 3 sites there is no room for a fourth.
    if (owned.Util_GetTotalTruckCount() >= owned.Util_GetTotalSiteCount())
        return _AskToGrowBranches();
    const float price = Tables().FoodTruck.PriceOf(truck);
    if (!_CanAfford(price))
        return;
    ArchiveFoodTruckWrapper* records = Archives().FoodTruckDataOf(truck);
    // Tested before the payment, so a truck that is already owned or has no record costs nothing.
    if (owned.HasFoodTruck(truck) || !records)
        return;

    // Lives until the method returns, so it spans the grant, the payment and the callback.
    const ArchiveTransaction purchase;
    owned.AddRetainedFoodTruckType(truck, true);
    records->Util_TryToProvideInitialMachineAndStorage(true);
    records->Util_TryToOpenDefaultFacility(true);
    owned.Util_TryToAssignFoodTruckAtDefaultLocation(truck, true);
    _PayFor(price, row);
    // The type hasn't changed, so the redraw must be asked for. The entry keeps its place until
    // the list is next rebuilt.
    row.RefreshUI();
    OnFoodTruckPurchased(truck);
}

void KQPfUIDialogBuyTruck::_AskToGrowBranches() {
    auto* box = Pool().PopupObject<KQPfUIAskYesNo>(PoolId::KQPfUIAskYesNo);
    if (!box)
        return;
    const std::string branches =
        KQLocaleHandler::StringOf(KQTabMenuItemType::Garage_Main_BranchManagement);
    const std::string goTo = Localized(terms::TextGoToFormat);
    box->SetTitle("");
    box->SetMessage(Localized(terms::TextNotEnoughSpaceForTruck));
    // A translation without "{0}" couldn't name the page, so the fixed English text is used
    // instead.
    box->SetButtonTextYes(goTo.find("{0}") != std::string::npos
                              ? FormatText(goTo, branches)
                              : std::string(kGoToBranchesFallback));
    box->SetButtonTextNo(Localized(terms::TextCANCEL));
    box->SetButtonMode(true, true);
    // The lease ties the answer to this showing of the dialog: one that comes after it has closed
    // is dropped. A no leaves the purchase list open.
    box->ShowDialogBox(true, {Lease(this), [this](bool goThere) {
                                  if (!goThere)
                                      return;
                                  // The page is requested before the dialog leaves, while its
                                  // callbacks are still set.
                                  OnGoToMainPage(
                                      KQTabMenuItemType::Garage_Main_BranchManagement,
                                      KQTabMenuItemType::Garage_Main_BranchManagement_Expansion);
                                  _ProcessExit();
                              }});
}

int KQPfUIDialogBuyBranch::_RebuildList() {
    _RebuildBranchTypes();
    return CountOf(_allBranchTypes);
}

void KQPfUIDialogBuyBranch::_RebuildBranchTypes() {
    const ArchiveGlobalItems& owned = Archives().GlobalItems();
    std::vector<KQCityType> locked;
    std::vector<KQCityType> ownedBranches;
    _allBranchTypes.clear();
    // Three groups, each in catalogue order: for sale, locked, owned. The lock is tested first, as
    // in _ShowState, so an owned branch above the player's level is listed among the locked ones.
    for (const KQCityType branch : DescriptorElement::GetAllCityTypes()) {
        if (branch == KQCityType::None)
            continue;
        if (BusinessLevel() < Tables().Branch.UnlockBusinessLevelOf(branch))
            locked.push_back(branch);
        else if (owned.HasBranch(branch))
            ownedBranches.push_back(branch);
        else
            _allBranchTypes.push_back(branch);
    }
    _allBranchTypes.insert(_allBranchTypes.end(), locked.begin(), locked.end());
    _allBranchTypes.insert(_allBranchTypes.end(), ownedBranches.begin(), ownedBranches.end());
}

void KQPfUIDialogBuyBranch::_ShowEntry(ListRow& listRow, int index, bool firstUse) {
    auto* row = RowOf<KQPfUIDialogBuyBranchItem>(listRow, firstUse, [this](auto& row) {
        row.OnButtonPurchaseBranch = {this, &KQPfUIDialogBuyBranch::_OnButtonPurchaseBranch};
    });
    if (row && IsValidIndex(_allBranchTypes, index))
        row->SetBranchType(_allBranchTypes[index]);
}

// Follows the truck purchase but needs no free site. The money is checked before ownership, so a
// player who is short sees that notice first.
void KQPfUIDialogBuyBranch::_OnButtonPurchaseBranch(KQPfUIDialogBuyBranchItem& row) {
    const KQCityType branch = row.BranchType();
    if (branch == KQCityType::None)
        return;
    const float price = Tables().Branch.PriceOf(branch);
    if (!_CanAfford(price))
        return;
    ArchiveGlobalItems& owned = Archives().GlobalItems();
    // Stops a repeated tap from paying for the same branch twice.
    if (owned.HasBranch(branch))
        return;
    // Kept until the method returns, so it also covers the payment and OnBranchPurchased.
    const ArchiveTransaction purchase;
    owned.AddRetainedBranch(branch, true);
    _PayFor(price, row);
    row.RefreshUI();
    OnBranchPurchased(branch);
}
