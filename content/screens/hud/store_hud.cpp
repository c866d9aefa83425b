/*
 * Builds the HUD shown while the store is played and returns its KQPfUIMenuPlaying component.
 * AddHud supplies the frame with its top, right, left and bottom layouts, and the functions here
 * fill those and store each widget in the component's fields. Several widgets start out hidden,
 * because they matter only at certain times: the pending orders, the tip, the button that closes
 * the branch and the level's name. Places are worked out from the shared sizes in the hud
 * namespace, so that neighbours do not overlap.
 */
#include "content/screens/hud/store_hud.h"

#include "content/screens/hud/widgets.h"
#include "game/core/asset_managers.h"
#include "game/core/managers.h"
#include "game/dialogs/kitchen/video_offers.h"
#include "game/ui/hud/current_order.h"
#include "game/ui/hud/day_and_time.h"
#include "game/ui/hud/game_tip.h"
#include "game/ui/hud/menu_playing.h"
#include "game/ui/hud/pending_customer_order.h"

namespace {

using namespace kit;

constexpr float kTop = hud::kTopRowInset;
constexpr Vec2 kAppButtonSize{128, 124};
// Counted back from the line where the buttons end, so a taller button grows upwards.
constexpr float kAppButtonsTop = hud::kAppButtonsEnd - kAppButtonSize.y;

constexpr float kOrdersTop = 176;
constexpr float kOrdersHeader = 60;
constexpr float kOrderRow = 72;
constexpr float kOrdersFooter = 8;
constexpr float kMostOrderRows = 4.4f;  ///< Part of one more shows that the list scrolls.
// The height is 0 as it is worked out from the number of rows; only the widths of these two sizes
// count at the start.
constexpr Vec2 kOrdersNarrow{208, 0};
constexpr Vec2 kOrdersWide{440, 0};

void BuildPendingRow(Node& row) {
    auto& item = row.Add<KQPfUIPendingCustomerOrderItem>();
    AddBox(row, at::Fill(8, 3), color::kWhite.WithAlpha(0.1f), 20);
    item._imgIcon = AddIcon(row, at::Left({76, 76}, {14, 0}));
    item._text = AddLabel(row, at::Left({104, 64}, {92, 0}), style::kHud);
    // Begins 4 beyond the narrow panel's edge, at 212, and ends at 424, within the wide panel's
    // 440. The name thus has its place only when the panel is expanded, while the icon and the
    // text before it end by 196 and fit both.
    item._textMenuName =
        AddLabel(row, at::Left({212, 64}, {kOrdersNarrow.x + 4, 0}), style::kHud.Sized(32).Left());
}

KQPfUIPendingCustomerOrder& AddPendingOrders(Parent parent) {
    auto& orders = AddGroup(parent, "PendingOrders").Add<KQPfUIPendingCustomerOrder>();
    Image& glass = hud::AddGlass(
        orders, at::Pinned(anchor::kTopLeft, kOrdersNarrow, {kMargin, kOrdersTop}), 28);
    // Only the glass is hidden; the node with the component stays active.
    glass.GetNode().SetActive(false);
    orders._pivot = glass.GetRect();
    orders._sizeShrinken = kOrdersNarrow;
    orders._sizeExpanded = kOrdersWide;
    orders._colorTextCanServe = Color::Hex(0x7dff5c);
    orders._colorTextCantServe = Color::Hex(0xff7466);
    // Fits the panel's height to its rows: 3 rows give 60 + 216 + 8 = 284, while 10 rows stop at
    // 60 + 316.8 + 8 = 384.8 and scroll. The present width is kept, so a change of rows does not
    // undo expanding or shrinking. The callback holds the glass's frame by reference and is
    // therefore tied to the glass.
    orders.OnRowCountChanged = {
        glass, [&frame = glass.GetRect()](int rows) {
            const float list = std::min(float(rows), kMostOrderRows) * kOrderRow;
            frame.SetSize({frame.Size().x, kOrdersHeader + list + kOrdersFooter});
        }};

    // Starts 16 above the glass and ends where the list begins, which gives the finger a taller
    // target than the visible header.
    auto& header = AddBareButton(glass, at::TopStrip(kOrdersHeader + 16, -16));
    AddLabel(header._pivot, at::Fill({20, 0, 56, 18}), style::kHud.Sized(34).Left(),
             Term("HudOrders"));
    header._icon = AddIcon(header._pivot, at::Right({32, 32}, {18, -9}), {}, color::kGold);
    orders._btnExpandOrShrink = header;
    orders._buttonIconExpand = Icon(Symbol::Right);
    orders._buttonIconShrink = Icon(Symbol::Left);

    ListView& list = AddList(glass, at::Fill({.bottom = kOrdersFooter, .top = kOrdersHeader}));
    list._spacing = 0;
    list._padding = {};
    AddRowTemplate(list, "Order", kOrderRow, BuildPendingRow);
    orders._listView = list;
    // Has to be the name that the row template was registered under.
    orders._scrollViewPrefabItemName = "Order";
    return orders;
}

KQPfUICurrentOrder& AddCurrentOrder(Parent parent, const Placement& placement) {
    // The outer group holds the place on the screen, and the widget within it fills that group.
    auto& order =
        AddGroup(AddGroup(parent, "Delivery", placement), "Widget").Add<KQPfUICurrentOrder>();
    Image& glass = hud::AddGlass(order, at::Fill(), 28);
    order._pivot = glass.GetNode();
    AddLabel(glass, at::TopLeft({132, 40}, {14, 8}), style::kHudNote, Term("HudDelivery"));
    order._textRemainedTime = AddLabel(glass, at::BottomLeft({132, 54}, {14, 6}),
                                       style::kHud.Tinted(color::kGold), "00:00");
    // Stands left of the video button: 10 + 96 and a gap of 8 make 114. In a width of 420 it
    // begins at 150, just clear of the labels, which end at 146.
    order._btnSpeedUp =
        AddButton(glass, at::Right({156, 88}, {114, 0}),
                  {.title = "0", .icon = emoji::kEnergy, .fontSize = 42, .radius = 22});
    order._btnSpeedUpByAD = AddButton(glass, at::Right({96, 88}, {10, 0}),
                                      {.tone = tone::kBlue, .icon = Symbol::Video, .radius = 22});
    return order;
}

KQPfUIGameTip& AddGameTip(Parent parent, const Placement& placement) {
    Image& pill = hud::AddGlass(parent, placement, Box::kRound);
    // The component sits on this same node, so showing the tip means turning the pill itself on.
    pill.GetNode().SetActive(false);
    auto& tip = pill.GetNode().Add<KQPfUIGameTip>();
    AddOutlinedIcon(pill, at::Left({44, 44}, {14, 0}), "💡");
    tip._textGameTip = AddLabel(pill, at::Fill({62, 0, 22, 0}), style::kHudNote);
    return tip;
}

/// The hire offer stands in the top band, beside the close and phone buttons, between the task and
/// the counters: it covers nothing of the view, where the truck's menu, the pantry and the stations
/// are read. It comes out from under those buttons.
KQPfUIHireStaffByRV& AddHireOffer(Parent parent) {
    constexpr Vec2 kSize{300, 140};
    constexpr float kTitleHeight = 34;
    auto& offer = AddGroup(parent, "HireOffer").Add<KQPfUIHireStaffByRV>();
    // Two pivots, so that showing the offer and sliding its card can be handled apart.
    offer._pivotShow = AddGroup(offer, "Shown");
    offer._pivotMove =
        RectOf(AddGroup(offer._pivotShow, "Card",
                        at::TopRight(kSize, {hud::kAppButtonsWidth + kGap, hud::kWalletsEnd + 2})));
    Image& panel = AddPanel(offer._pivotMove, at::Fill());
    AddLabel(panel, at::TopLeft({190, kTitleHeight}, {14, 6}), style::kText.Sized(28).Left(),
             Term("HudHireOffer"));
    offer._textRemainedTime =
        AddLabel(panel, at::TopRight({90, kTitleHeight}, {12, 6}),
                 style::kText.Sized(28).Tinted(color::kLoss).Right(), "00:00");
    offer._iconStaff = AddIcon(panel, at::BottomLeft({84, 84}, {10, 10}));
    // Begins 44 below the card's top, under the title that ends at 40, and 10 to the right of the
    // staff icon.
    offer._btnFillTrayByRV =
        AddVideoButton(panel, at::BottomRight({186, 88}, {10, 8}), Term("HudHire"));
    return offer;
}

KQPfUISimpleButton& AddAppButton(Parent parent, float fromRight, std::string title,
                                 const Tone& tone, const Icon& icon) {
    return AddButton(parent, at::TopRight(kAppButtonSize, {fromRight, kAppButtonsTop}),
                     {.title = std::move(title),
                      .tone = tone,
                      .icon = icon,
                      .stacked = true,
                      .badge = true,
                      .fontSize = 28});
}

void FillTop(KQPfUIMenuPlaying& hud, Node& top) {
    // The settings button comes with the frame from AddHud, so it exists before this runs.
    hud._btnSettings->_playDefaultClickSfx = false;
    hud._uiNextTask = hud::AddNextTask(top, at::Top(hud::kNextTaskSize, {0, kTop}),
                                       KQPfUINextTask::_KQTaskKind::PlayScene);
    hud._uiGameTip = AddGameTip(top, at::Top({660, 60}, {0, 168}));

    const hud::Wallets wallets = hud::AddWallets(top, hud::kWalletsTop);
    hud._uiMoney = wallets.money;
    hud._uiEnergy = wallets.energy;
}

void FillRight(KQPfUIMenuPlaying& hud, Node& right) {
    // Added before the phone and close buttons, so that it lies beneath them when it slides out.
    hud._uiHireStaffByRV = AddHireOffer(right);
    hud._btnPhoneForOrder = AddAppButton(right, kMargin, Term("HudPhone"), tone::kTeal,
                                         Hub().Sprites->IconButtonOrderApp);
    hud._btnCloseBranch =
        AddAppButton(right, kMargin + kAppButtonSize.x + kGap, Term("HudCloseBranch"),
                     tone::kPurple, Hub().Sprites->IconButtonCloseBranch);
    hud._btnCloseBranch->ShowObject(false, false);
}

void BuildStoreHud(Node& root) {
    auto& hud = hud::AddHud<KQPfUIMenuPlaying>(root);
    FillTop(hud, hud._layoutTop->GetNode());
    FillRight(hud, hud._layoutRight->GetNode());
    hud._uiPendingCustomerOrder = AddPendingOrders(hud._layoutLeft);
    // The orders panel above reaches 176 + 384.8 = 560.8 at its tallest, so 570 keeps this clear
    // of it. More visible order rows would need this moved down.
    hud._uiCurrentOrder = AddCurrentOrder(hud._layoutLeft, at::TopLeft({420, 108}, {kMargin, 570}));

    // Only the level mode has levels to name.
    hud._textLevel = AddLabel(hud._layoutBottom, at::Bottom({400, 60}, {0, kMargin}), style::kHud);
    // Made but turned off, so the field always has a label to point to.
    SetActive(hud._textLevel, false);
}

}  // namespace

KQPfUIMenuPlaying& AddStoreHud(Node& parent) {
    // Get finds the component because BuildStoreHud puts the HUD together on the instantiated
    // root.
    return *Instantiate({"StoreHud", BuildStoreHud}, &parent).Get<KQPfUIMenuPlaying>();
}
