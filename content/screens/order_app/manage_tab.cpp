#include "content/screens/dialogs/menu_price.h"
#include "content/screens/order_app/tabs.h"
#include "content/screens/phone/cards.h"
#include "game/order_app/manage_pages.h"
#include "game/order_app/recipe_item.h"
#include "game/ui/phone/branch_cards.h"

using namespace kit;
using namespace phone;

namespace order_app {
namespace {

using RecipeCard = KQPfUIOrderAppPageManageRecipeItem;

constexpr float kRecipeHeadHeight = 156;

void AddRecipeOffer(RecipeCard& card) {
    const Placement corner = at::TopRight({230, 88}, {16, 84});
    card._rootNotAcquired = AddGroup(card._rootUnlocked, "OnSale");
    card._btnAcquire = AddButton(card._rootNotAcquired, corner, {.title = ""});
    card._textRecipeAcquirePrice = card._btnAcquire->_textMainTitle;
    card._btnAcquireForFree = AddButton(card._rootNotAcquired, corner, {.title = Term("TextFree")});

    card._rootAcquired = AddGroup(card._rootUnlocked, "Owned", at::TopRight({246, 40}, {12, 126}));
    AddIcon(card._rootAcquired, at::Left({28, 28}), Symbol::Check, color::kGain);
    AddLabel(card._rootAcquired, at::Fill({.left = 34}),
             style::kNote.Sized(28).Tinted(color::kGain).Left(), Term("PhoneRecipeOwned"));
}

RecipeCard& AddRecipeCard(Parent parent, const Placement& placement) {
    auto& card = AddGroup(parent, "Recipe", placement).Add<RecipeCard>();
    card._pivot = AddCard(card).GetNode();
    const Image& well = AddWell(card._pivot, at::TopLeft({172, kRecipeHeadHeight}, {16, 16}), 22);
    card._iconRecipe = AddIcon(well, at::Fill(4));
    card._textRecipeName = AddLabel(card._pivot, at::TopRight({246, 72}, {12, 12}),
                                    style::kText.Sized(38).Left().Wrapped());

    const Placement foot = at::Fill({20, 14, 20, kRecipeHeadHeight + 24});
    card._rootUnlocked = AddGroup(card._pivot, "Unlocked");
    card._textIngredientExtended =
        AddLabel(card._rootUnlocked, foot, style::kNote.Sized(28).Left().Wrapped());
    AddRecipeOffer(card);

    card._btnForLocked = AddBareButton(card._pivot);
    card._rootLocked = card._btnForLocked->GetNode();
    card._textUnlockCondition =
        AddLockNote(card._btnForLocked->_pivot, at::BottomStrip(72, 24, 20));
    return card;
}

}  // namespace

void AddManageTab(const PageArea& area) {
    using enum KQTabMenuItemType;
    const PageArea pages =
        AddSubTabs(AddPage<KQPfUIOrderAppPageManage>(area, Play_Manage),
                   {{Play_Manage_License}, {Play_Manage_MenuPrice}, {Play_Manage_BranchExpansion}});

    auto& recipes = AddPage<KQPfUIOrderAppPageManageRecipe>(pages, Play_Manage_License);
    recipes._listViewRecipe = AddListWell(recipes._pivotMove);
    AddCardRowTemplate<KQPfUIOrderAppPageManageRecipeItemList>(*recipes._listViewRecipe, 288, 3,
                                                               AddRecipeCard);

    auto& prices = AddPage<KQPfUIOrderAppPageManageMenuPrice>(pages, Play_Manage_MenuPrice);
    prices._listViewRecipe = AddListWell(prices._pivotMove);
    AddMenuPriceRow(*prices._listViewRecipe, "Prices");

    auto& growth = AddPage<KQPfUIOrderAppPageManageGrowth>(pages, Play_Manage_BranchExpansion);
    growth._branchExpansionItem = AddGrowthCard(growth._pivotMove);
}

}  // namespace order_app
