/*
 * Builds the card on which a menu's price is set, and puts it to two uses: in a dialog for a
 * single recipe, and in list rows that hold several cards side by side. The card is stacked from
 * fixed strips, top to bottom: heading, three figures, price with its slider, and a confirm
 * button. AddMenuPriceCard creates the pivot first, and the helpers then add to it and store their
 * parts in the card's fields.
 */
#include "content/screens/dialogs/menu_price.h"

#include "content/screens/dialogs/dialog_parts.h"
#include "game/catalog/pool_id_list.h"
#include "game/dialogs/prices/menu_price_item.h"
#include "game/dialogs/prices/recipe_price.h"

using namespace kit;
using namespace dialog_parts;

namespace {

using Card = KQPfUIOrderAppPageManageMenuPriceItem;

constexpr float kInset = 22;

void AddHeading(Card& card) {
    // Reaches one unit past the card at the top and the sides to cover its edge. The top corners
    // are rounded, and the bottom ones are square where the band meets the figures.
    Image& band = AddBox(card._pivot, at::TopStrip(112, -1, -1), tone::kOrange.face);
    band.box = {.radius = 26, .bottomRadius = 0};
    card._imageFrame = band;
    card._iconMenu = AddIcon(AddBox(band, at::Left({96, 96}, {14, 0}), color::kPanel, Box::kRound),
                             at::Fill(-4));
    card._posCenter = card._iconMenu->GetNode();
    card._textMenuName =
        AddLabel(band, at::Fill({128, 6, 14, 6}), style::kHud.Sized(40).Left().Wrapped());
}

void AddFigures(Card& card) {
    constexpr float kLine = 38;
    const auto addLine = [&](int index, std::string_view term) -> Label& {
        // With a height of 38 the lines start at 118, 156 and 194, and the last ends at 232, just
        // above the price line at 238. A fourth line would run into it.
        Node& line = AddGroup(card._pivot, "Figure",
                              at::TopStrip(kLine, 118 + kLine * float(index), kInset));
        AddLabel(line, at::Columns(0, 0.6f), style::kNote.Left(), Term(term));
        return AddLabel(line, at::Columns(0.6f, 1), style::kText.Sized(32).Right());
    };
    card._textCost = addLine(0, "PriceCardCost");
    card._textMarketPrice = addLine(1, "PriceCardMarket");
    card._textProfit = addLine(2, "PriceCardProfit");
}

void AddPricePicker(Card& card) {
    // From here the strips follow closely: price 238 to 328, slider 326 to 406, range labels 404
    // to 436. The confirm button starts at 540 - 12 - 92 = 436, so there is no height to spare;
    // making one strip taller means moving those below it or raising kMenuPriceCardHeight.
    Node& line = AddGroup(card._pivot, "Price", at::TopStrip(90, 238, kInset));
    card._textCurrentPrice =
        AddLabel(AddWell(line, at::Fill(100, 4), 24), at::Fill(8, 0), style::kFigure.Sized(60));
    card._btnMinus =
        AddRepeatButton(line, at::LeftStrip(90), {.tone = tone::kOrange, .icon = Symbol::Minus});
    card._btnPlus =
        AddRepeatButton(line, at::RightStrip(90), {.tone = tone::kOrange, .icon = Symbol::Plus});

    card._sliderPrice = AddSlider(card._pivot, at::TopStrip(80, 326, kInset - 12));
    // Two empty areas that mark a drag along the slider: their middles lie at 20% and 60% of its
    // width. As children of the slider they follow its size.
    card._tutorialDragFrom = AddGroup(card._sliderPrice, "From", at::Columns(0.1f, 0.3f));
    card._tutorialDragTo = AddGroup(card._sliderPrice, "To", at::Columns(0.5f, 0.7f));
    Node& ends = AddGroup(card._pivot, "Ends", at::TopStrip(32, 404, kInset + 6));
    card._textMinPrice = AddLabel(ends, at::Columns(0, 0.5f), style::kNote.Sized(26).Left());
    card._textMaxPrice = AddLabel(ends, at::Columns(0.5f, 1), style::kNote.Sized(26).Right());
}

void BuildRow(Node& row, int cardsInRow, float scale, bool followsStoreTask) {
    constexpr float kHalfGap = 9;
    auto& cards = row.Add<KQPfUIOrderAppPageManageMenuPriceItemList>();
    // The span sticks out by half a gap on both sides and each card is inset by the same, so at
    // scale 1 the outer cards end flush with the row and neighbours are 18 apart.
    Node& span = AddGroup(row, "Cards", at::Fill(-kHalfGap, 0));
    // Enlarges the span by as much as the scale below shrinks it, so it still covers the row while
    // its cards are laid out at full size. At a scale of 0.8 the row is 432 high, and 432 / 0.8
    // gives back the 540 a card needs. The size is read from the row, so the row must have its
    // size by now, and the scale must not be zero.
    RectOf(span).SetSize(RectOf(span).Size() / scale);
    span.SetLocalScale({scale, scale, 1});
    for (int i = 0; i < cardsInRow; ++i) {
        Card& card = AddMenuPriceCard(
            span, at::Columns(float(i) / float(cardsInRow), float(i + 1) / float(cardsInRow),
                              Insets::Sides(kHalfGap, 0)));
        card._followsStoreTask = followsStoreTask;
        cards._itemList.emplace_back(card);
    }
}

void BuildRecipePrice(Node& root) {
    auto& dialog = root.Add<KQPfUIQueryRecipePrice>();
    const DialogFrame frame =
        AddDialog(dialog, {.size = {720, kMenuPriceCardHeight + 190}, .closesOutside = true});
    dialog._textTitle = frame.title;
    KeepBelowHud(frame);
    dialog._pointCenter = frame.body;
    // The card and the locked view occupy the same body, so one of them has to be hidden at a
    // time.
    dialog._menuPriceItem = AddMenuPriceCard(frame.body, at::TopStrip(kMenuPriceCardHeight));

    Node& locked = AddGroup(frame.body, "Locked");
    dialog._rootLocked = locked;
    dialog._imgeMenuIcon = AddMedallion(locked, at::Top({300, 300}, {0, 8}), {}, tone::kTeal);
    dialog._textMenuName = AddLabel(locked, at::TopStrip(80, 330), style::kHeading.Sized(56));
    dialog._btnAcquire =
        AddButton(locked, at::Bottom(kButtonSize), {.title = "", .icon = emoji::kMoney});
}

const ContentModule kRecipePrice([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfUIQueryRecipePrice, BuildRecipePrice);
});

}  // namespace

Card& AddMenuPriceCard(Parent parent, const Placement& placement) {
    auto& card = AddGroup(parent, "MenuPrice", placement).Add<Card>();
    // Must come before the helpers, which all use the pivot as their parent.
    card._pivot = AddCard(card).GetNode();
    AddHeading(card);
    AddFigures(card);
    AddPricePicker(card);
    const EnergyButton confirm =
        AddEnergyButton(card._pivot, at::BottomStrip(92, 12, kInset), Term("PriceCardConfirm"));
    card._btnConfirm = confirm.button;
    card._textEnergyPrice = confirm.price;
    return card;
}

void AddMenuPriceRow(ListView& list, std::string name, int cardsInRow, float scale,
                     bool followsStoreTask) {
    // The row height shrinks with the scale, which BuildRow relies on. The builder copies its
    // values, so it stays usable after this function has returned.
    AddRowTemplate(list, std::move(name), kMenuPriceCardHeight * scale,
                   [=](Node& row) { BuildRow(row, cardsInRow, scale, followsStoreTask); });
}
