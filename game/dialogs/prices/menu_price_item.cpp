/*
 * Lets the player set a menu's price on a card with a slider, two cent buttons and a confirm
 * button. Once SetItemType has loaded the stored price, the slider leads: the buttons and
 * RefreshUI move it, and its change event sets _currentPrice and from that the profit and the
 * energy to pay. Confirming saves nothing by itself but tells the owner, who can call
 * TryToSavePrice. Tutorial hands go along with this, first one for the drag, then one on the
 * confirm button. The list passes on its cards' confirmations and fills them a row at a time.
 */
#include "game/dialogs/prices/menu_price_item.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/archive/archive_manager.h"
#include "game/archive/format/file_archive.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/asset_managers.h"
#include "game/core/managers.h"
#include "game/core/object_pool.h"
#include "game/dialogs/dialog_helpers.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/continuous_button.h"
#include "game/ui/tutorial/tutorial_drag.h"
#include "game/ui/tutorial/tutorial_tap.h"

using dialogs::PriceText;

namespace {

constexpr float kCent = 0.01f;
// Far below a cent, so a step from 2.50 to 2.51 counts as a change while float noise does not.
constexpr float kSamePrice = 0.0001f;

/// The store's current guided task if it is about that menu; else None.
KQTask TaskAbout(KQMenuType menu) {
    const auto* task =
        Tables().TaskInfo.TaskOf(Archives().PlayerTask().Play_GetCurrentWorkingTaskIndex());
    return task && task->TargetRecipeType == menu ? task->TaskType : KQTask::None;
}

void CountShowing(TutorialID id) {
    Archives().Tutorial().AddTutorialShowCountForTutorialID(id, 1, true);
}

}  // namespace

void KQPfUIOrderAppPageManageMenuPriceItem::OnCreate() {
    if (!_IsWired())
        return;
    _sliderPrice->onValueChanged.Add(this, [this](float value) { _OnSliderChanged(value); });
    _btnConfirm->OnClick(this, [this] { _OnButtonConfirm(); });
    // A step only moves the slider, and _OnSliderChanged then takes the price from it. Rounding
    // keeps the target on whole cents, which 0.01f can't hold exactly.
    _btnMinus->OnButtonClicked = {
        this, [this](auto&) { _MoveSliderTo(AfxGlobal::RoundMoney(_currentPrice - kCent)); }};
    _btnPlus->OnButtonClicked = {
        this, [this](auto&) { _MoveSliderTo(AfxGlobal::RoundMoney(_currentPrice + kCent)); }};
}

bool KQPfUIOrderAppPageManageMenuPriceItem::_IsWired() const {
    return Wired(_pivot) && Wired(_imageFrame) && Wired(_iconMenu) && Wired(_textMenuName) &&
           Wired(_textCurrentPrice) && Wired(_textCost) && Wired(_textMarketPrice) &&
           Wired(_textProfit) && Wired(_textMinPrice) && Wired(_textMaxPrice) &&
           Wired(_textEnergyPrice) && Wired(_sliderPrice) && Wired(_btnConfirm) &&
           Wired(_btnMinus) && Wired(_btnPlus) && Wired(_tutorialDragFrom) &&
           Wired(_tutorialDragTo);
}

void KQPfUIOrderAppPageManageMenuPriceItem::SetItemType(KQMenuType menu) {
    _RemoveHints();
    // Cleared before RefreshUI moves the slider, or that move could bring up the confirm hand for
    // the new menu.
    _dragTutorialInvoked = false;
    _isGuidedByOwner = false;
    _recipeType = menu;
    // A menu that has no price yet answers one that is not in whole cents.
    _currentPrice = AfxGlobal::RoundMoney(Archives().FoodTruckMenuPrice().GetPriceOf(menu));
    // Also set ahead of RefreshUI: _OnSliderChanged compares with it, and the last menu's price
    // would make a freshly loaded one look edited.
    _previousPrice = _currentPrice;
    RefreshUI();
    _TryToShowTutorialDragSlider();
}

void KQPfUIOrderAppPageManageMenuPriceItem::RefreshUI() {
    const auto* menu = Tables().MenuInfo.MenuInfoOf(_recipeType);
    if (!menu)
        return;
    const KQStaticDataMenuPriceOption& prices = Tables().MenuPriceOption;
    _totalCost = Tables().MenuInfo.Util_AllIngredientPriceFor(_recipeType);
    _marketPrice = prices.MarketPriceOf(_recipeType, _totalCost);
    _minPrice = prices.MinPriceOf(_recipeType, _totalCost);
    _maxPrice = prices.MaxPriceOf(_recipeType, _totalCost);

    _textMenuName->SetText(KQLocaleHandler::NameOf(_recipeType));
    _imageFrame->SetColor(Hub().Colors->ColorOfMenuKindFrame(MenuKindOf(_recipeType)));
    _iconMenu->SetSprite(menu->MenuIconMain());
    _textCost->SetText(PriceText(_totalCost));
    _textMarketPrice->SetText(PriceText(_marketPrice));
    _textMinPrice->SetText(PriceText(_minPrice));
    _textMaxPrice->SetText(PriceText(_maxPrice));
    _MoveSliderTo(_currentPrice);
    // Wanted even after the slider call: two menus can put the slider at the same position, so the
    // texts must not depend on a change being reported.
    _UpdateUIByCurrentPrice();
}

bool KQPfUIOrderAppPageManageMenuPriceItem::TryToSavePrice() {
    // Checked before anything is written, so a refusal leaves price and energy as they were.
    if (Archives().Items().Energy() < _currentEnergyPrice)
        return false;
    {
        // The price and the energy that pays for it reach the disk together.
        const ArchiveTransaction purchase;
        ArchiveFoodTruckMenuPrice& record = Archives().FoodTruckMenuPrice();
        record.SetPriceOf(_recipeType, _currentPrice, false);
        record.AddPaidEnergyOf(_recipeType, _currentEnergyPrice, true);
        if (_currentEnergyPrice > 0)
            dialogs::AddEnergy(-_currentEnergyPrice);
    }
    // Sent after the block, when the transaction's scope has ended.
    if (_currentEnergyPrice > 0)
        dialogs::BroadcastEnergy();
    return true;
}

/// The price follows the slider, and so stays within its range.
void KQPfUIOrderAppPageManageMenuPriceItem::_MoveSliderTo(float price) {
    // With a range of 2 to 6, a price of 3 gives 1 - (6 - 3) / 4 = 0.25, and _OnSliderChanged
    // turns that back into 2 + 0.25 * 4 = 3. An empty range would divide by zero, so it gives 0.
    _sliderPrice->SetValue(_minPrice < _maxPrice ? 1 - (_maxPrice - price) / (_maxPrice - _minPrice)
                                                 : 0);
}

void KQPfUIOrderAppPageManageMenuPriceItem::_OnSliderChanged(float value) {
    _currentPrice = AfxGlobal::RoundMoney(_minPrice + value * (_maxPrice - _minPrice));
    _UpdateUIByCurrentPrice();
    if (!AfxGlobal::IsTwoFloatSame(_previousPrice, _currentPrice, kSamePrice))
        _btnConfirm->SetEnabled(true);
    _TryToShowTutorialTapConfirm();
}

void KQPfUIOrderAppPageManageMenuPriceItem::_UpdateUIByCurrentPrice() {
    const int due =
        Tables().EnergyPriceInfo.EnergyForMoney(_recipeType, _currentPrice - _marketPrice);
    const int paid = Archives().FoodTruckMenuPrice().GetPreviousMaxPaidEnergy(_recipeType);
    // Energy paid before counts towards what is due: 8 due with 5 paid costs 3 more, while 4 due
    // costs 0 and gives nothing back.
    _currentEnergyPrice = std::max(due - paid, 0);
    _textCurrentPrice->SetText(PriceText(_currentPrice));
    _textProfit->SetText(PriceText(AfxGlobal::RoundMoney(_currentPrice - _totalCost)));
    _textEnergyPrice->SetText(std::to_string(_currentEnergyPrice));
}

void KQPfUIOrderAppPageManageMenuPriceItem::_OnButtonConfirm() {
    _RemoveHints();
    OnButtonConfirmMenuPrice(*this);
}

bool KQPfUIOrderAppPageManageMenuPriceItem::_IsCurrentTaskToShowTutorial() const {
    const KQTask task = TaskAbout(_recipeType);
    return _followsStoreTask &&
           (task == KQTask::Task_SetPriceOfMenuInApp || task == KQTask::Task_SetPriceOfMenuInStore);
}

void KQPfUIOrderAppPageManageMenuPriceItem::_TryToShowTutorialDragSlider() {
    if (!_IsCurrentTaskToShowTutorial())
        return;
    ReturnToPool(_tutorialDrag);
    // A card whose pivot is inactive gets no hand, and no showing is counted for it.
    if (_pivot->IsActiveInHierarchy())
        _StartTutorialDrag(0);
}

void KQPfUIOrderAppPageManageMenuPriceItem::ShowTurorialGuide(float invisibleTime) {
    _RemoveHints();
    _isGuidedByOwner = true;
    _StartTutorialDrag(invisibleTime);
}

void KQPfUIOrderAppPageManageMenuPriceItem::_StartTutorialDrag(float invisibleTime) {
    // Set even when the pool then gives no hand, so the confirm hand can still follow.
    _dragTutorialInvoked = true;
    _tutorialDrag = Pool().CreateObject<KQPfUITutorialDrag>(PoolId::KQPfUITutorialDrag);
    if (!_tutorialDrag)
        return;
    _tutorialDrag->SetIsTargetInWorld(false);
    _tutorialDrag->SetDestroyOnMouseTouch(true);
    // Clearing the pointer when the hand leaves is what lets _TryToShowTutorialTapConfirm pass on
    // a later slider change.
    _tutorialDrag->OnExit = {this, [this] { _tutorialDrag = nullptr; }};
    _tutorialDrag->SetInitialInvisibleTime(invisibleTime);
    _tutorialDrag->SetDragTarget(_tutorialDragFrom, _tutorialDragTo);
    _tutorialDrag->StartTutorial(0);
    if (_followsStoreTask)
        CountShowing(TutorialID::SetPriceDragSlider);
}

void KQPfUIOrderAppPageManageMenuPriceItem::_TryToShowTutorialTapConfirm() {
    // Narrower than the test for the drag hand: Task_SetPriceOfMenuInStore can bring the drag
    // hand, but the confirm hand only if the owner guides.
    const bool isAskedFor =
        _isGuidedByOwner || TaskAbout(_recipeType) == KQTask::Task_SetPriceOfMenuInApp;
    // This runs at each slider change, so a confirm hand that is already up must not be doubled.
    if (!_dragTutorialInvoked || _tutorialDrag || _tutorialTap || !isAskedFor)
        return;
    if (!_followsStoreTask) {
        _tutorialTap = ShowTapHand(_btnConfirm->GetCenterPoint());
        return;
    }
    // In the store the hand waits for the confirmation, however the player touches the slider.
    _tutorialTap = ShowTapHand(_btnConfirm->GetCenterPoint(), {.endsOnPress = false});
    CountShowing(TutorialID::SetPriceConfirmButton);
}

void KQPfUIOrderAppPageManageMenuPriceItem::_RemoveHints() {
    ReturnToPool(_tutorialDrag);
    ReturnToPool(_tutorialTap);
}

void KQPfUIOrderAppPageManageMenuPriceItemList::OnCreate() {
    if (!Wired(_itemList))
        return;
    // The lambda reads the list's own callback at the moment a card confirms, so the owner may set
    // it later.
    for (Item* item : _itemList)
        item->OnButtonConfirmMenuPrice = {this,
                                          [this](Item& card) { OnButtonConfirmMenuPrice(card); }};
}

auto KQPfUIOrderAppPageManageMenuPriceItemList::GetItemAt(int index) const -> Item* {
    // Null for an index out of range, which ShowItemAt and SetItemTypeAt then ignore.
    return IsValidIndex(_itemList, index) ? _itemList[index].Get() : nullptr;
}

void KQPfUIOrderAppPageManageMenuPriceItemList::ShowItemAt(int index, bool show) {
    if (Item* item = GetItemAt(index))
        item->ShowItem(show);
}

void KQPfUIOrderAppPageManageMenuPriceItemList::SetItemTypeAt(int index, KQMenuType menu) {
    if (Item* item = GetItemAt(index))
        item->SetItemType(menu);
}

void KQPfUIOrderAppPageManageMenuPriceItemList::ShowMenus(const std::vector<KQMenuType>& allMenus,
                                                          int rowIndex) {
    for (int slot = 0; slot < GetItemCount(); ++slot) {
        // With 3 cards, row 2 covers indexes 6 to 8; of 8 menus the last index is 7, so the third
        // card is hidden.
        const int index = rowIndex * GetItemCount() + slot;
        // Comes before the menu is set, because SetItemType starts the drag hand only where the
        // card's pivot is active.
        ShowItemAt(slot, IsValidIndex(allMenus, index));
        if (IsValidIndex(allMenus, index))
            SetItemTypeAt(slot, allMenus[index]);
    }
}
