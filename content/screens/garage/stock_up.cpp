#include "content/screens/garage/garage_app.h"
#include "game/garage/pages/stock_up_page.h"
#include "game/garage/pages/stock_up_rows.h"

using namespace kit;

namespace garage_app {
namespace {

using Page = KQPfUIGarageMenuAppPageStockUp;

constexpr float kSideWidth = 440;
constexpr float kRowHeight = 150;
constexpr float kHeadingHeight = 92;
constexpr Vec2 kStepKey{96, 96};

/// The ingredient's picture and name. It is never tapped: it only shows, with a tick, that the
/// ingredient will be full.
KQPfUICheckButton& AddIngredientBadge(Parent parent, const Placement& placement) {
    auto& check = AddGroup(parent, "Ingredient", placement).Add<KQPfUICheckButton>();
    KQPfUISimpleButton& button = AddBareButton(check);
    button._showEffectOnDisableClick = false;
    button._playDefaultClickSfx = false;
    const float side = RectOf(check).Size().y;
    Image& well = AddWell(button._pivot, at::Left(Vec2{side}), 24);
    button._icon = AddIcon(well, at::Fill(10));
    // The name takes the upper half; the row's bar lies under it.
    button._textMainTitle =
        AddLabel(button._pivot, at::Fill({.left = side + 18, .bottom = side / 2}),
                 style::kHeading.Sized(40).Left());
    check._mainButton = button;
    check._rootNotChecked = AddGroup(well, "NotChecked");
    check._rootChecked = AddGroup(well, "Checked", at::TopRight({46, 46}, {-14, -12}));
    const Image& tick = AddSlab(check._rootChecked, at::Fill(), tone::kGreen, Box::kRound);
    AddOutlinedIcon(tick, at::Fill(8), Symbol::Check, tone::kGreen.rim);
    return check;
}

KQPfUISimpleContinuousButton& AddStepKey(Parent parent, const Placement& placement, Symbol symbol) {
    return AddRepeatButton(parent, placement, {.tone = tone::kCream, .icon = symbol, .radius = 28});
}

void BuildIngredientRow(Node& root) {
    auto& row = root.Add<KQPfUIGarageStockUpInventoryItem>();
    Image& card = AddCard(root, at::Fill(6, 6));
    constexpr float kStepsWidth = 540;
    constexpr float kSide = kRowHeight - 12 - 28;
    row._checkBoxButton = AddIngredientBadge(card, at::Fill({16, 14, kStepsWidth + 24, 14}));
    row._progressBar =
        AddMaskBar(card, at::Fill({16 + kSide + 18, 22, kStepsWidth + 36, kSide / 2 + 14 + 4}),
                   {.tone = tone::kGreen, .labels = 0, .second = tone::kYellow});
    row._textRetainedCount = AddLabel(row._progressBar->_pivot, at::Fill(18, -6), style::kHud);

    Node& steps = AddGroup(card, "Steps", at::RightStrip(kStepsWidth, 0, 0));
    row._btnMinus = AddStepKey(steps, at::Left(kStepKey, {0, 0}), Symbol::Minus);
    row._textCountToAdd =
        AddLabel(steps, at::LeftStrip(110, kStepKey.x + 4), style::kHud.Sized(46));
    row._btnPlus = AddStepKey(steps, at::Left(kStepKey, {kStepKey.x + 118, 0}), Symbol::Plus);
    row._textPriceToPurchase =
        AddLabel(steps, at::Fill({.left = 2 * kStepKey.x + 130, .right = 24}),
                 style::kHud.Sized(46).Right());
}

void BuildTruckHeading(Node& root) {
    auto& heading = root.Add<KQPfUIGarageStockUpInventoryItemSeparator>();
    Image& band = AddSlab(root, at::Fill({12, 6, 12, 10}), kTone, 22);
    heading._iconFoodTruck = AddIcon(band, at::Left({96, 72}, {18, 0}));
    heading._textFoodTruckName =
        AddLabel(band, at::Fill({.left = 134, .right = 24}), style::kHud.Left());
}

void AddSide(Page& page, Parent parent) {
    Image& card = AddCard(parent, at::RightStrip(kSideWidth));
    AddTitleBand(card, Term("StockUpTitle"), tone::kOrange, 84);
    Node& body = AddGroup(card, "Body", at::Fill({24, 24, 24, 100}));
    AddLabel(body, at::TopStrip(86), style::kNote.Sized(30).Wrapped(), Term("StockUpNote"));
    page._checkAllTruck = AddCheckBox(body, at::TopStrip(84, 96), Term("StockUpAllTrucks"));
    page._btnFillAllIngredient =
        AddButton(body, at::TopStrip(kButtonSize.y, 196),
                  {.title = Term("StockUpFillAll"), .tone = tone::kOrange, .icon = Symbol::Up});
    page._btnEmptyAllIngredient =
        AddButton(body, at::TopStrip(kButtonSize.y, 196 + kButtonSize.y + 16),
                  {.title = Term("StockUpEmptyAll"), .tone = tone::kCream, .icon = Symbol::Trash});
    page._btnRestockFoodTruck =
        AddButton(body, at::BottomStrip(136),
                  {.title = Term("StockUpRestock"), .icon = Symbol::Cart, .fontSize = 58});
    // The total stands over the button, where its colour reads.
    page._btnRestockFoodTruck->_textDescription1 =
        AddLabel(body, at::BottomStrip(64, 144), style::kHud.Sized(48));
    page._pointEffectOnFilling = page._btnRestockFoodTruck->GetNode();
}

}  // namespace

void AddStockUpTab(const phone::PageArea& area) {
    auto& page = phone::AddPage<Page>(area, KQTabMenuItemType::Garage_Main_StockUp);
    Node& list = AddGroup(page._pivotMove, "Stock", at::Fill({.right = kSideWidth + kGap}));
    AddLabel(list, at::TopStrip(kHeadingHeight - 16), style::kHeading.Sized(52).Left(),
             Term("UIMenu_Garage_Main_StockUp"));
    page._listIngredients = phone::AddListWell(list, at::Fill({.top = kHeadingHeight}));
    page._listIngredients->_padding = Insets::Sides(12, 10);
    AddRowTemplate(*page._listIngredients, page._listIngredientScrollItemName, kRowHeight,
                   BuildIngredientRow);
    AddRowTemplate(*page._listIngredients, page._listIngredientScrollItemSeparatorName, 96,
                   BuildTruckHeading);
    AddSide(page, page._pivotMove);
}

}  // namespace garage_app
