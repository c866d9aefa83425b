/*
 * Shows one recipe on a card as locked, on sale or acquired, and passes the wish to acquire it
 * upwards. SetItemType gives the card its recipe, draws it and then decides whether the tutorial
 * hand belongs on it. The state is read from the archive and the tables at each drawing, so
 * RefreshUI has to run again after a purchase. A click travels from the card to its list and on to
 * the list's owner; nothing is bought or paid for here.
 */
#include "game/order_app/recipe_item.h"

#include "game/archive/archive_manager.h"
#include "game/core/managers.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/phone/guided_task.h"
#include "game/ui/phone/price_text.h"
#include "game/ui/tutorial/hand_click.h"

namespace {

using MenuInfo = KQStaticDataMenuInfo::KQStaticMenuInfoData;

bool IsAboveStoreLevel(const MenuInfo& menu) {
    return Archives().Status().BusinessLevel_GetCurrentLevel() < menu.UnlockStoreLevel;
}

std::string IngredientsOf(const MenuInfo& menu) {
    std::string names;
    for (const KQDataTypeIngredientType& entry : menu.Ingredients)
        if (entry.IsValid())
            names += (names.empty() ? "" : ", ") + KQLocaleHandler::NameOf(entry.IngredientType);
    return names;
}

std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == text.npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

}  // namespace

// Compares with a tolerance of 0.0001, because the price is a float. RefreshUI uses this to choose
// which of the two acquire buttons is active.
bool IsRecipeFree(const MenuInfo& menu) {
    return AfxGlobal::IsTwoFloatSame(menu.MenuAcquiringPrice, 0, 0.0001f);
}

void KQPfUIOrderAppPageManageRecipeItem::OnCreate() {
    if (!Wired(_btnAcquire) || !Wired(_btnAcquireForFree) || !Wired(_btnForLocked))
        return;
    _btnAcquire->OnClick(this, &KQPfUIOrderAppPageManageRecipeItem::_OnButtonAcquire);
    _btnAcquireForFree->OnClick(this, &KQPfUIOrderAppPageManageRecipeItem::_OnButtonAcquire);
    _btnForLocked->OnClick(this, &KQPfUIOrderAppPageManageRecipeItem::_OnButtonForLocked);
}

// The hand is on loan from the pool, so it goes back when the card is disabled.
void KQPfUIOrderAppPageManageRecipeItem::OnDisable() { ReturnToPool(_handClick); }

void KQPfUIOrderAppPageManageRecipeItem::SetItemType(KQMenuType menu) {
    _recipeType = menu;
    RefreshUI();
    _TryToShowHand();
}

void KQPfUIOrderAppPageManageRecipeItem::RefreshUI() {
    const MenuInfo* menu = Tables().MenuInfo.MenuInfoOf(_recipeType);
    if (!menu)
        return;
    const bool isAcquired = Archives().FoodTruckMenuPrice().IsMenuAcquired(_recipeType);
    // An acquired recipe never counts as locked, whatever the store level. Otherwise, with an
    // unlock level of 5, the card is locked at level 4 and on sale from level 5.
    const bool isLocked = !isAcquired && IsAboveStoreLevel(*menu);
    SetText(_textRecipeName, KQLocaleHandler::NameOf(_recipeType));
    SetSprite(_iconRecipe, menu->MenuIconMain());
    SetActive(_rootLocked, isLocked);
    SetActive(_rootUnlocked, !isLocked);
    if (isLocked) {
        SetText(_textUnlockCondition, Localized(terms::TextUnlockAt, menu->UnlockStoreLevel));
        // The labels and buttons under the unlocked root keep their former content here, which
        // does no harm while that root is inactive.
        return;
    }
    SetText(_textIngredientExtended, IngredientsOf(*menu));
    SetText(_textRecipeAcquirePrice, PriceText(menu->MenuAcquiringPrice));
    SetActive(_btnAcquire, !IsRecipeFree(*menu));
    SetActive(_btnAcquireForFree, IsRecipeFree(*menu));
    SetActive(_rootAcquired, isAcquired);
    SetActive(_rootNotAcquired, !isAcquired);
}

void KQPfUIOrderAppPageManageRecipeItem::_TryToShowHand() {
    // Taken back before the checks, so that a card given another recipe, or one acquired
    // meanwhile, doesn't keep a hand from before.
    ReturnToPool(_handClick);
    const KQStaticTaskInfoData* task = StoreTaskToPointAt(KQTask::Task_AcquireLicence);
    if (!task || task->TargetRecipeType != _recipeType ||
        FoodTruckKindForMenu(MenuKindOf(_recipeType)) == KQFoodTruckKind::None ||
        Archives().FoodTruckMenuPrice().IsMenuAcquired(_recipeType))
        return;
    Node& point = _parentArrowTutorial ? *_parentArrowTutorial : _btnAcquire->GetCenterPoint();
    PointHandAt(_handClick, point, &point);
}

void KQPfUIOrderAppPageManageRecipeItem::_OnButtonAcquire() {
    ReturnToPool(_handClick);
    OnButtonAcquireRecipe(*this);
}

void KQPfUIOrderAppPageManageRecipeItem::_OnButtonForLocked() {
    const MenuInfo* menu = Tables().MenuInfo.MenuInfoOf(_recipeType);
    // The level is compared again at the click, so a card drawn before the store level rose shows
    // no outdated message.
    if (menu && IsAboveStoreLevel(*menu))
        Hub().UtilShowInformMessageRaiseStoreLevel(menu->UnlockStoreLevel);
}

std::pair<std::string, std::string> KQPfUIOrderAppPageManageRecipeItem::_SplitStrings(
    std::string_view input, size_t splitCharacterCount) {
    size_t split = 0;
    while (split < input.size()) {
        // The end lies just after the separator, or at the end of the text if none is left. For
        // "Egg, Milk" and a limit of 5 the ends are 4, 5 and 9; 9 is too far, so the result is
        // "Egg," and "Milk". An empty text never gets here, which keeps size() - 1 from wrapping
        // round.
        const size_t end = std::min(input.find_first_of(", ", split), input.size() - 1) + 1;
        // The first piece is taken whatever its length, so the loop always advances.
        if (split > 0 && end > splitCharacterCount)
            break;
        split = end;
    }
    return {Trimmed(input.substr(0, split)), Trimmed(input.substr(split))};
}

void KQPfUIOrderAppPageManageRecipeItemList::OnCreate() {
    // The lambda reads the list's own callback at the click, so the owner may set it after the
    // cards are wired.
    for (KQPfUIOrderAppPageManageRecipeItem* card : _itemList)
        card->OnButtonAcquireRecipe = {this, [this](auto& item) { OnButtonAcquireRecipe(item); }};
}
