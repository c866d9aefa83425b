/*
 * Draws one shop card for an inventory item and handles its buttons. SetItemType stores the type,
 * redraws the card from the tables and the archive, and then decides whether the tutorial hand
 * points at it. A press on the add button travels from the card to its row and on to the row's own
 * callback, while the buttons of a locked card explain what is lacking.
 */
#include "game/order_app/inventory_item.h"

#include "game/archive/archive_manager.h"
#include "game/core/game_state.h"
#include "game/core/managers.h"
#include "game/order_app/cart.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/phone/guided_task.h"
#include "game/ui/phone/price_text.h"
#include "game/ui/tutorial/hand_click.h"

namespace {

bool IsLocked(const KQStaticInventoryItemData& item) {
    // An item with unlock level 5 is locked at level 4 and open at level 5.
    return Archives().Status().BusinessLevel_GetCurrentLevel() < item.UnlockStoreLevel;
}

bool LacksRecipe(KQType type) {
    // Only ingredients can lack a recipe; other goods pass whatever the player has acquired.
    return IsInteractableKindIngredient(type) &&
           !Tables().MenuInfo.Util_HasRecipeUsingIngredient(type);
}

}  // namespace

KQType ItemToPointAt() {
    const KQStaticTaskInfoData* task = StoreTaskToPointAt(KQTask::Task_OrderInventory);
    // A task without a target item does not end the search: the lesson's ingredient is used
    // instead, and that may be None as well.
    if (task && task->TargetInteractableType != KQType::None)
        return task->TargetInteractableType;
    return GameState::Current().TempTutorial_OrderApp_IngredientToOrder;
}

void KQPfUIOrderAppStoreInventoryItem::OnCreate() {
    if (!Wired(_btnAddToCart))
        return;
    _btnAddToCart->OnClick(this, &KQPfUIOrderAppStoreInventoryItem::_OnButtonAddToCart);
    for (KQPfUISimpleButton* button : _btnForLocked)
        button->OnClick(this, &KQPfUIOrderAppStoreInventoryItem::_OnButtonForLocked);
}

// The hand is on loan from the pool, so a card that goes out of sight must not keep it.
void KQPfUIOrderAppStoreInventoryItem::OnDisable() { ReturnToPool(_handClick); }

void KQPfUIOrderAppStoreInventoryItem::SetItemType(KQType type) {
    _inventoryItemType = type;
    _UpdateUI();
    _TryToShowHand();
}

void KQPfUIOrderAppStoreInventoryItem::_UpdateUI() {
    // _ShowOrderCount uses the branch data without a check of its own and relies on this one.
    if (_inventoryItemType == KQType::None || !Archives().CurrentBranchData())
        return;
    SetText(_textInventoryItemName, KQLocaleHandler::NameOf(_inventoryItemType));
    const auto* item = Tables().InventoryItemInfo().InventoryInfoItemOf(_inventoryItemType);
    if (!item)
        return;
    SetSprite(_iconItem, item->InventoryIconOf(KQCookingStatus::None));
    _ShowOrderCount(*item);
    _ShowLock(*item);
    _ShowDetail(*item);
    const int unitsInBox = ContainableCountOf(item->SpaceType);
    SetText(_textUnitCount, std::to_string(unitsInBox));
    // The count is of use only for a box of several: 6 is shown, 1 is hidden.
    SetActive(_rootUnitCount, unitsInBox > 1);
    SetText(_textUnitPrice, PriceText(item->UnitPrice));
    SetText(_textTotalPrice, PriceText(item->BoxPrice()));
}

void KQPfUIOrderAppStoreInventoryItem::_ShowOrderCount(const KQStaticInventoryItemData& item) {
    const int ordered = Archives().CurrentBranchData()->Order().LogOrderCount_Get(item.Inventory);
    // A maximum of 0 or less means no limit, which leaves the text empty and the button on. With a
    // maximum of 3, two ordered gives "2/3" and an enabled button, three gives "3/3" and a
    // disabled one.
    const bool isLimited = item.MaximumCount > 0;
    SetText(_textTotalCount, isLimited ? fmt::format("{}/{}", ordered, item.MaximumCount) : "");
    _btnAddToCart->SetEnabled(!isLimited || ordered < item.MaximumCount);
}

void KQPfUIOrderAppStoreInventoryItem::_ShowLock(const KQStaticInventoryItemData& item) {
    const bool isLocked = IsLocked(item);
    // The level lock takes precedence over the missing recipe, so exactly one of the three roots
    // is active.
    const bool lacksRecipe = !isLocked && LacksRecipe(item.Inventory);
    SetActive(_rootRecipeLocked, isLocked);
    SetActive(_rootNoRecipeUnlocked, lacksRecipe);
    SetActive(_rootRecipeUnlocked, !isLocked && !lacksRecipe);
    SetText(_textUnlocked, Localized(terms::TextUnlockAt, item.UnlockStoreLevel));
    SetText(_textNoRecipe, Localized(terms::TextAcquireRecipeFirst));
}

void KQPfUIOrderAppStoreInventoryItem::_ShowDetail(const KQStaticInventoryItemData& item) {
    // One pair of labels serves two purposes. An item with machines to store it gets the storage
    // title and an empty text; otherwise a tip of 2.5 gives the tip title and "2.5%". With
    // neither, the whole root is hidden.
    const bool isStored = item.HasAcceptableMachines();
    SetActive(_rootTextStorage, isStored || item.CustomerAdditionalTip > 0);
    SetText(_textStorageTitle,
            Localized(isStored ? terms::TextStorageColon : terms::TextAdditionalTipColon));
    SetText(_textStorage, isStored ? "" : FormatText("{0:0.##}%", item.CustomerAdditionalTip));
}

void KQPfUIOrderAppStoreInventoryItem::_TryToShowHand() {
    // Given back first, since the card may now show an item that needs no hand.
    ReturnToPool(_handClick);
    const GameState& state = GameState::Current();
    // ItemToPointAt prefers the task's item, so the lesson's ingredient is compared separately.
    // When the two differ, the cards of both are wanted.
    const bool isWanted = _inventoryItemType == ItemToPointAt() ||
                          _inventoryItemType == state.TempTutorial_OrderApp_IngredientToOrder;
    const auto* cart = As<KQPfUIOrderAppCart>(state.TempOrderAppCartRef);
    // Without a task or a lesson, ItemToPointAt returns None, which would match an empty card;
    // hence the test for None. An item already in the cart needs no hand either.
    if (_inventoryItemType == KQType::None || !isWanted ||
        (cart && cart->HasItemInCart(_inventoryItemType)))
        return;
    Node& point = _parentArrowTutorial ? *_parentArrowTutorial : _btnAddToCart->GetCenterPoint();
    PointHandAt(_handClick, point, &point);
}

void KQPfUIOrderAppStoreInventoryItem::_OnButtonAddToCart() {
    ReturnToPool(_handClick);
    OnButtonAddToCartClicked(_inventoryItemType);
}

void KQPfUIOrderAppStoreInventoryItem::_OnButtonForLocked() {
    const auto* item = Tables().InventoryItemInfo().InventoryInfoItemOf(_inventoryItemType);
    // The lock is worked out afresh at the press, in the same order as in _ShowLock. If neither
    // reason holds any more, no message appears.
    if (item && IsLocked(*item))
        Hub().UtilShowInformMessageRaiseStoreLevel(item->UnlockStoreLevel);
    else if (LacksRecipe(_inventoryItemType))
        Hub().UtilShowInformMessage(Localized(terms::TextAcquireRecipeFirst));
}

void KQPfUIOrderAppStoreInventoryItemList::OnCreate() {
    // Each slot looks up the row's callback at the press, so the page may set it after the row has
    // been created.
    for (KQPfUIOrderAppStoreInventoryItem* slot : _itemList)
        slot->OnButtonAddToCartClicked = {this,
                                          [this](KQType type) { OnButtonAddToCartClicked(type); }};
}
