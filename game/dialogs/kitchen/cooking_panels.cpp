/*
 * Fills and shows two lists, the menus to choose from and the ingredients of the chosen one. Both
 * draw their rows from the base, which reuses the children of `_parentItem`: the first `_rowCount`
 * are in use and the rest are hidden spares. A fill clears the rows, takes one for each entry and
 * then fits the frame to their number. Showing is a separate step. The recipe list must be filled
 * before its marks are updated, since the marks are worked out from its rows.
 */
#include "game/dialogs/kitchen/cooking_panels.h"

#include <map>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"
#include "game/ui/hud/panel_passing.h"
#include "game/ui/kit/buttons/simple_button.h"

namespace {

using Mark = KQPfUICookingMenuRecipeItem::_KQCheckMarkType;
using Units = std::vector<KQDataTypeIngredientType>;

constexpr Vec3 kSlideFrom{0, -512, 0};
constexpr float kSlideDuration = 0.5f;

std::string PickerTitleFor(KQMenuType menu) {
    const std::string format = Localized(terms::TextChoosePizzaToCookFormat);
    // A format without a placeholder could not take the name, so it gets the fixed title too.
    if (menu == kNoMenu || !HasPlaceholders(format))
        return "Select a menu to cook";
    return FormatText(format, KQLocaleHandler::NameOf(MenuKindOf(menu)));
}

Mark MarkInOrder(KQType wanted, const Units& placed, int row) {
    // A row past the end of what is placed is still open, not wrong: with two units in, rows 0 and
    // 1 are judged and row 2 stays blank.
    if (!IsValidIndex(placed, row))
        return Mark::None;
    return placed[row].IngredientType == wanted ? Mark::Check : Mark::X;
}

/// The `nth` row of its type, from 0, is ticked once that many and one more of the type are in:
/// one sausage of a double dog's two ticks one row, so that the last row left shows what is
/// missing. What is missing counts as wrong only once the wrapper is full.
Mark MarkInAnyOrder(KQType wanted, int nth, const Units& placed, int rowCount) {
    if (std::ranges::count(placed, wanted, &KQDataTypeIngredientType::IngredientType) > nth)
        return Mark::Check;
    // With three rows and two units in, an unmet row stays blank. A third unit that does not fit
    // turns it to X.
    return CountOf(placed) < rowCount ? Mark::None : Mark::X;
}

}  // namespace

void CookingPanelBase::OnCreate() {
    // _ShowUI uses the pivot and the frame without a check, so it runs only once they are known to
    // be set.
    if (Wired(_pivot) && Wired(_pivotFrame) && Wired(_prefabItem) && Wired(_parentItem))
        _ShowUI(false, false);
}

void CookingPanelBase::CleanupObjectPool() {
    _ClearRows();
    _ShowUI(false, false);
}

void CookingPanelBase::_ShowUI(bool show, bool withEffect) {
    Node& frame = _pivotFrame->GetNode();
    _pivot->SetActive(show);
    // A slide that still runs would go on moving the frame after its position is set below.
    tween::Kill(frame);
    // Only showing is animated. Hiding takes effect at once, whatever `withEffect` says, and
    // leaves the frame at its resting place.
    if (show && withEffect) {
        panel_passing::Begin(kSlideDuration);
        tween::MoveLocal(frame, Vec3{0}, kSlideDuration).From(kSlideFrom).SetEase(Ease::OutBack);
    } else
        frame.SetLocalPosition(Vec3{0});
}

Node& CookingPanelBase::_TakeRowNode() {
    // When every child is in use, one more is made. It has to become the last child, because the
    // next line reaches it by index: with three in use, the new one is child 3.
    if (_rowCount == _parentItem->ChildCount())
        Instantiate(_prefabItem, _parentItem);
    Node& row = _parentItem->Child(_rowCount++);
    row.SetActive(true);
    return row;
}

void CookingPanelBase::_ClearRows() {
    // Rows are hidden rather than destroyed, and keep their content until _TakeRowNode hands them
    // out again.
    while (_rowCount > 0)
        _parentItem->Child(--_rowCount).SetActive(false);
}

void CookingPanelBase::_FitFrame() {
    // With the default sizes three rows give 72 + 56 * 3 = 240. The width stays as it is. Call
    // this after the last row is taken.
    _pivotFrame->SetSize(
        {_pivotFrame->Size().x, _itemHeightPadding + _itemHeight * float(_rowCount)});
}

void KQPfUIChooseMenuToCookItem::OnCreate() {
    // The callback is looked up at the tap, so the list may set it after the row is created, and
    // replace it on each fill.
    if (Wired(_iconMenu) && Wired(_textMenuName) && Wired(_button))
        _button->OnClick(this, [this] { OnButtonMenuItemClicked(*this); });
}

void KQPfUIChooseMenuToCookItem::SetMenuType(KQMenuType menuType) {
    _menuType = menuType;
    const auto* info = Tables().MenuInfo.MenuInfoOf(menuType);
    SetSprite(_iconMenu, info ? info->MenuIconSecond() : nullptr);
    SetText(_textMenuName, KQLocaleHandler::NameOf(menuType));
}

Node& KQPfUIChooseMenuToCookItem::GetTutorialHandPoint() const {
    return _tutorialHandPoint ? *_tutorialHandPoint : GetNode();
}

void KQPfUIChooseMenuToCook::SetAllPossibleMenuTypes(const std::vector<KQMenuType>& menus) {
    _ClearRows();
    // An empty list leaves no rows, and the title and the frame's height stay as they were.
    if (menus.empty())
        return;
    // The first menu alone names the kind for the title, so the menus of one list should be of one
    // kind.
    SetText(_textTitle, PickerTitleFor(menus.front()));
    for (KQMenuType menu : menus) {
        if (menu == kNoMenu)
            continue;
        auto& row = _TakeRow<KQPfUIChooseMenuToCookItem>();
        row.SetMenuType(menu);
        // The menu is read from the row at the tap, so a reused row reports what it shows now.
        row.OnButtonMenuItemClicked = {
            this, [this](auto& tapped) { OnButtonClickMenuToCook(tapped.MenuType()); }};
    }
    _FitFrame();
}

Node* KQPfUIChooseMenuToCook::GetTutorialHandPointFor(KQMenuType menuType) const {
    for (const auto* row : _Rows<KQPfUIChooseMenuToCookItem>())
        if (row->MenuType() == menuType)
            return &row->GetTutorialHandPoint();
    return nullptr;
}

void KQPfUICookingMenuRecipeItem::OnCreate() {
    // Brings both icons in line with the stored mark, whatever the template had switched on.
    if (Wired(_iconCheck) && Wired(_iconX) && Wired(_iconIngredient) && Wired(_textIngredient))
        SetMark(_checkMarkType);
}

void KQPfUICookingMenuRecipeItem::SetIngredientType(KQType ingredientType,
                                                    KQCookingStatus cookingStatus) {
    _ingredientType = ingredientType;
    _cookingStatus = cookingStatus;
    const auto* item = Tables().InventoryItemInfo().InventoryInfoItemOf(ingredientType);
    SetSprite(_iconIngredient, item ? item->InventoryIconOf(cookingStatus) : nullptr);
    SetText(_textIngredient, KQLocaleHandler::NameOf(ingredientType));
}

void KQPfUICookingMenuRecipeItem::SetMark(_KQCheckMarkType mark) {
    _checkMarkType = mark;
    SetActive(_iconCheck, mark == _KQCheckMarkType::Check);
    SetActive(_iconX, mark == _KQCheckMarkType::X);
}

void KQPfUICookingMenuRecipe::SetAllIngredients(KQMenuType menuType, const Units& allIngredients,
                                                bool answerShoudBeOrdered) {
    _ClearRows();
    if (allIngredients.empty())
        return;
    for (const KQDataTypeIngredientType& unit : allIngredients) {
        auto& row = _TakeRow<KQPfUICookingMenuRecipeItem>();
        row.SetIngredientType(unit.IngredientType, unit.CookingStatus);
        // A reused row may still carry the mark of an earlier recipe.
        row.SetMark(Mark::None);
    }
    SetText(_textMenuName, KQLocaleHandler::NameOf(menuType));
    _answerShouldBeOrdered = answerShoudBeOrdered;
    _FitFrame();
}

// Every mark is worked out again from the full list, so a unit that is taken out loses its tick,
// and a repeated call changes nothing.
void KQPfUICookingMenuRecipe::UpdateCompleteIngredient(const Units& units) {
    const auto rows = _Rows<KQPfUICookingMenuRecipeItem>();
    std::map<KQType, int> rowsOfType;
    for (int i = 0; i < CountOf(rows); ++i) {
        const KQType wanted = rows[i]->IngredientType();
        // Numbers the rows within their type: for bun, sausage, sausage this gives 0, 0, 1. Only
        // the comparison in any order needs it.
        const int nth = rowsOfType[wanted]++;
        rows[i]->SetMark(_answerShouldBeOrdered
                             ? MarkInOrder(wanted, units, i)
                             : MarkInAnyOrder(wanted, nth, units, CountOf(rows)));
    }
}
