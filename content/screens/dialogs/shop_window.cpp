/*
 * Builds the shop as a scrolling row of two video offers, one for cash and one for energy.
 * AddShopWindow makes the window component and its scroll view, then has AddTile build both cards
 * and keeps the returned tiles in the window's fields. The tiles differ just in the TileLook
 * passed in.
 */
#include "content/screens/dialogs/shop_window.h"

#include "game/dialogs/shop_window.h"

using namespace kit;

namespace {

constexpr Vec2 kTileSize{500, 580};

struct TileLook {
    KQShopItem item;
    const char* title;
    const char* picture;
    Tone tone;
    // A pointer to member, so that AddTile can fill a different label field for each offer: cash
    // goes to _textGainedMoney, energy to _textGainedEnergy.
    Ref<Label> KQPfUIWindowShopButton::* amount;
};

KQPfUIWindowShopButtonRV& AddTile(Parent row, const TileLook& look) {
    Image& card = AddCard(row, at::Size(kTileSize));
    auto& tile = card.GetNode().Add<KQPfUIWindowShopButtonRV>();
    tile._shopItemType = look.item;
    card.GetNode().Add<KQPfUIWindowShopTitle>()._textTitle =
        AddTitleBand(card, Term(look.title), look.tone, 96);
    AddIcon(AddWell(card, at::TopStrip(210, 116, 24)), at::Fill(20), look.picture);
    tile.*look.amount = AddLabel(card, at::TopStrip(100, 330, 24), style::kFigure);

    tile._buttonTile = AddVideoButton(card, at::BottomStrip(112, 26, 50), Term("TextShopFree"));
    tile._rootAD = tile._buttonTile->GetNode();
    // Takes the same strip as the video button. Each has its own root, so one can be shown in
    // place of the other.
    tile._textRemainedTime = AddLabel(card, at::BottomStrip(112, 26, 50), style::kHeading);
    tile._rootRemainedTime = tile._textRemainedTime->GetNode();
    return tile;
}

}  // namespace

KQPfUIWindowShop& AddShopWindow(Parent parent, const Placement& placement) {
    auto& shop = AddGroup(parent, "Shop", placement).Add<KQPfUIWindowShop>();
    shop._scrollRect = AddScrollView(shop, at::Fill());
    RectTransform& content = shop._scrollRect->Content();
    // One tile plus a gap above and below: 580 + 2 * kGap.
    content.SetSizeDelta({0, kTileSize.y + 2 * kGap});
    Node& row = AddRow(content, at::Fill(), {.spacing = 3 * kGap});
    shop._btnMoneyPackRV = AddTile(row, {KQShopItem::MoneyPackRV, "TextShopCash", "💰",
                                         tone::kGreen, &KQPfUIWindowShopButton::_textGainedMoney});
    shop._btnEnergyPackRV =
        AddTile(row, {KQShopItem::EnergyPackRV, "TextShopEnergy", emoji::kEnergy, tone::kOrange,
                      &KQPfUIWindowShopButton::_textGainedEnergy});
    return shop;
}
