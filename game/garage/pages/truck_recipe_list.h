#pragma once

#include "engine/ui/controls/list_view.h"
#include "game/garage/pages/truck_page.h"
#include "game/ui/phone/card_row.h"

/// A sub-page that shows the recipes of the truck's kind on cards, in rows of `Row`, and can point
/// a guided task at the card of its recipe.
template <class Row>
class TruckRecipeListPage : public TruckSubPage {
public:
    using Card = std::remove_pointer_t<decltype(std::declval<Row&>().GetItemAt(0))>;

    // Set by the template.
    Ref<ListView> _listScrollView;

    /// In the order of the list.
    const std::vector<KQMenuType>& Recipes() const { return _recipes; }

protected:
    void _MyAwake() override { Wired(_listScrollView); }
    void _MyOnDisable() override { _targetToShowTutorial = kNoMenu; }
    void OnHidePage() override {
        TruckSubPage::OnHidePage();
        _targetToShowTutorial = kNoMenu;
    }

    virtual std::vector<KQMenuType> _GetRecipes() const = 0;
    /// Wires the row, and shows its share of Recipes().
    virtual void _FillRow(Row& row, int rowIndex) = 0;
    /// On the card of the task's recipe, as soon as it is drawn.
    virtual void _ShowHintOn(Card& card) = 0;

    /// Scrolls to the card of `recipe`, which shows the hint when it is drawn again.
    void _PointAt(KQMenuType recipe) {
        constexpr float kScrollDuration = 0.25f;
        _targetToShowTutorial = recipe;
        const auto found = std::ranges::find(_recipes, recipe);
        if (recipe == kNoMenu || found == _recipes.end() || _listScrollView->Count() == 0)
            return;
        const int row = int(found - _recipes.begin()) / CardsInRowOf<Row>(*_listScrollView);
        _listScrollView->MovePanelToItemIndex(row, 0, kScrollDuration);
        _listScrollView->RefreshShownRows();
    }

private:
    void _OnRefreshTruck() final {
        _recipes = _GetRecipes();
        ShowCardRows<Row>(*_listScrollView, CountOf(_recipes),
                          {this, &TruckRecipeListPage::_OnGetItemByIndex});
    }

    void _OnGetItemByIndex(Row& row, int rowIndex) {
        _FillRow(row, rowIndex);
        for (int column = 0; column < row.GetItemCount(); ++column) {
            Card* card = row.GetItemAt(column);
            if (_targetToShowTutorial == kNoMenu || !card->_pivot->IsActiveSelf() ||
                card->RecipeType() != _targetToShowTutorial)
                continue;
            _targetToShowTutorial = kNoMenu;
            _ShowHintOn(*card);
        }
    }

    std::vector<KQMenuType> _recipes;
    KQMenuType _targetToShowTutorial = kNoMenu;  ///< Its card shows the hint when drawn.
};
