/*
 * Builds the page where ingredients are bought: a tool bar at the top, a scrolling list, and a
 * checkout at the bottom. The list has two row templates, one for an ingredient and one for the
 * heading of a truck, and the page picks them by name. The builders only lay widgets out and store
 * them in the fields of the page or row component; the counts, prices and truck names are filled
 * in elsewhere. Sizes in the ingredient row depend on each other, so a change to the row's height
 * moves the badge, the name and the bar together.
 */
#include "content/screens/garage/garage_app.h"
#include "game/garage/pages/stock_up_page.h"
#include "game/garage/pages/stock_up_rows.h"

using namespace kit;

namespace garage_app {
namespace {

using Page = KQPfUIGarageMenuAppPageStockUp;

constexpr float kBarHeight = 84;
constexpr float kFootHeight = 100;
constexpr float kRowHeight = 122;
constexpr Vec2 kStepKey{84, 84};

/// The ingredient's picture and name. It is never tapped: it only shows, with a tick, that the
/// ingredient will be full.
KQPfUICheckButton& AddIngredientBadge(Parent parent, const Placement& placement) {
    auto& check = AddGroup(parent, "Ingredient", placement).Add<KQPfUICheckButton>();
    KQPfUISimpleButton& button = AddBareButton(check);
    // This and the next line keep a tap on the badge from giving any effect or sound, since it is
    // a display built out of a button.
    button._showEffectOnDisableClick = false;
    button._playDefaultClickSfx = false;
    // The picture is a square as high as the badge, so the placement has to give the badge its
    // height before this line reads it.
    const float side = RectOf(check).Size().y;
    Image& well = AddWell(button._pivot, at::Left(Vec2{side}), 24);
    button._icon = AddIcon(well, at::Fill(10));
    // The name takes the upper half; the row's bar lies under it.
    button._textMainTitle =
        AddLabel(button._pivot, at::Fill({.left = side + 18, .bottom = side / 2}),
                 style::kHeading.Sized(40).Left());
    check._mainButton = button;
    check._rootNotChecked = AddGroup(well, "NotChecked");
    // The negative offsets push the tick out over the corner of the picture's well, by 14 and 12.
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
    Image& card = AddCard(root, at::Fill(6, 5));
    constexpr float kStepsWidth = 460;
    // The badge's height worked out in advance: 122 less 5 above and below the card, less 12 above
    // and below the badge, is 88. It has to match the side that AddIngredientBadge measures, or
    // the bar no longer lines up with the name.
    constexpr float kSide = kRowHeight - 10 - 24;
    row._checkBoxButton = AddIngredientBadge(card, at::Fill({14, 12, kStepsWidth + 20, 12}));
    // Starts at 14 + 88 + 16 = 118, just right of the picture. Its top is 44 + 12 + 4 = 60 down
    // the card, 4 below the name's half, which leaves it 112 - 60 - 18 = 34 high.
    row._progressBar =
        AddMaskBar(card, at::Fill({14 + kSide + 16, 18, kStepsWidth + 28, kSide / 2 + 12 + 4}),
                   {.tone = tone::kGreen, .labels = 0, .second = tone::kYellow});
    // The bar is made without labels of its own, so the count is laid over it here, once the bar
    // exists.
    row._textRetainedCount = AddLabel(row._progressBar->_pivot, at::Fill(18, -6), style::kHud);

    // From the left of the 460 units: minus up to 84, the count from 86 to 182, plus from 184 to
    // 268, and the price from 276 to 442.
    Node& steps = AddGroup(card, "Steps", at::RightStrip(kStepsWidth, 0, 0));
    row._btnMinus = AddStepKey(steps, at::Left(kStepKey), Symbol::Minus);
    row._textCountToAdd = AddLabel(steps, at::LeftStrip(96, kStepKey.x + 2), style::kHud.Sized(44));
    row._btnPlus = AddStepKey(steps, at::Left(kStepKey, {kStepKey.x + 100, 0}), Symbol::Plus);
    row._textPriceToPurchase =
        AddLabel(steps, at::Fill({.left = 2 * kStepKey.x + 108, .right = 18}),
                 style::kHud.Sized(44).Right());
}

void BuildTruckHeading(Node& root) {
    auto& heading = root.Add<KQPfUIGarageStockUpInventoryItemSeparator>();
    // A heading row is 74 high, so the band is 74 - 11 = 63, which just holds the icon's 58.
    Image& band = AddSlab(root, at::Fill({10, 5, 10, 6}), kTone, 22);
    heading._iconFoodTruck = AddIcon(band, at::Left({80, 58}, {16, 0}));
    heading._textFoodTruckName =
        AddLabel(band, at::Fill({.left = 124, .right = 24}), style::kHud.Left());
}

/// Above the list: every truck at once, and the counts of all rows.
void AddToolBar(Page& page, Parent parent) {
    Node& bar = AddGroup(parent, "Tools", at::TopStrip(kBarHeight));
    page._checkAllTruck = AddCheckBox(bar, at::Left({330, 80}), Term("StockUpAllTrucks"));
    page._btnFillAllIngredient = AddButton(bar, at::Right({270, kBarHeight - 4}),
                                           {.title = Term("StockUpFillAll"),
                                            .tone = tone::kOrange,
                                            .icon = Symbol::Up,
                                            .fontSize = 42});
    // Shifted in from the right by the width of the fill button plus a gap, so the two stand side
    // by side.
    page._btnEmptyAllIngredient = AddButton(bar, at::Right({270, kBarHeight - 4}, {270 + kGap, 0}),
                                            {.title = Term("StockUpEmptyAll"),
                                             .tone = tone::kCream,
                                             .icon = Symbol::Trash,
                                             .fontSize = 42});
}

/// Under the list: what it all costs, and the button that pays.
void AddCheckout(Page& page, Parent parent) {
    Node& foot = AddGroup(parent, "Checkout", at::BottomStrip(kFootHeight));
    // Has to be stored first, because the lines below write into the button's own fields through
    // it. The price label is one of those fields, though its node belongs to the foot.
    page._btnRestockFoodTruck =
        AddButton(foot, at::Right({380, kFootHeight}),
                  {.title = Term("StockUpRestock"), .icon = Symbol::Cart, .fontSize = 56});
    // Beside the button, where its colour reads.
    page._btnRestockFoodTruck->_textDescription1 =
        AddLabel(foot, at::Fill({.left = 12, .right = 380 + kGap}), style::kHud.Sized(50).Right());
    page._pointEffectOnFilling = page._btnRestockFoodTruck->GetNode();
}

}  // namespace

void AddStockUpTab(const phone::PageArea& area) {
    auto& page = phone::AddPage<Page>(area, KQTabMenuItemType::Garage_Main_StockUp);
    AddToolBar(page, page._pivotMove);
    // The insets follow the bar and the foot: 84 + 12 = 96 at the top and 100 + 16 = 116 at the
    // bottom, so the list scrolls clear of both.
    page._listIngredients = phone::AddListWell(
        page._pivotMove, at::Fill({.bottom = kFootHeight + 16, .top = kBarHeight + 12}));
    page._listIngredients->_padding = Insets::Sides(10, 8);
    // The template names are read from the page itself, so they can't drift from the names it
    // holds.
    AddRowTemplate(*page._listIngredients, page._listIngredientScrollItemName, kRowHeight,
                   BuildIngredientRow);
    AddRowTemplate(*page._listIngredients, page._listIngredientScrollItemSeparatorName, 74,
                   BuildTruckHeading);
    AddCheckout(page, page._pivotMove);
}

}  // namespace garage_app
