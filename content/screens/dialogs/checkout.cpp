/*
 * Builds the two pooled checkout panels, a keypad for cards and a drawer for cash. Both get their
 * slab and title from AddBody and place their buttons with Cell, as shares of a grid. Each key or
 * compartment is a button with an item component on the same node, and the panel's component
 * collects these items in a list next to its confirm and reset buttons.
 */
#include "content/screens/hud/widgets.h"
#include "game/catalog/pool_id_list.h"
#include "game/dialogs/checkout/checkout_card.h"
#include "game/dialogs/checkout/checkout_cash.h"

namespace {

using namespace kit;
using Key = KQPfUICheckoutCard::Key;

constexpr Vec2 kPanelSize{600, 648};
constexpr float kTitleHeight = 72;
// Cell takes half of this off each side, so neighbouring keys stand 12 apart and the outer ones 6
// from the edge of the grid.
constexpr float kKeyGap = 12;

constexpr Tone kTerminal = Tone::Hex(0x3d4f73, 0x27334d, 0x161d2e);
constexpr Tone kTill = Tone::Hex(0xa8693a, 0x7a4623, 0x452611);
constexpr Color kDisplay = Color::Hex(0xd9f5d0);

/// A thick body on the right third of the screen. Returns the room under its title.
Node& AddBody(KQPfUICheckoutMethodBase& panel, const Tone& tone, const Icon& icon,
              std::string_view title) {
    AddCanvas(panel.GetNode(), order::kPanels);
    // Slab, title and body all hang from this node, while the canvas sits on the root, so moving
    // the pivot moves the whole panel within its canvas.
    panel._pivot = RectOf(
        AddGroup(hud::AddAboveLeaveButton(AddSafeArea(panel)), "Pivot",
                 at::BottomRight(kPanelSize, {kMargin, hud::kLeaveBand - hud::kLeaveButtonTop})));
    Image& face = AddSlab(panel._pivot, at::Fill(), tone, 44);
    // A touch that lands between the keys stops at the slab instead of going on to what lies
    // behind it.
    face.catchesTouches = true;
    Node& line = AddGroup(face, "Title", at::TopStrip(kTitleHeight, 4, 28));
    AddOutlinedIcon(line, at::Left({56, 56}), icon, tone.rim);
    AddLabel(line, at::Fill({.left = 72}), style::kText.Sized(42).On(tone).Left(), title);
    return AddGroup(face, "Body", at::Fill({14, 10, 14, kTitleHeight}));
}

/// In a grid that fills the parent, counted from its top left.
Placement Cell(Vec2 grid, Vec2 first, Vec2 span = {1, 1}) {
    Placement cell = at::Fill(kKeyGap / 2);
    // Rows count down but anchors count up, so y is turned over. In a 4 by 4 grid, first {3, 2}
    // with span {1, 2} gives x from 0.75 to 1 and y from 0 to 0.5, the lower half of the last
    // column.
    cell.anchorMin = {first.x / grid.x, 1 - (first.y + span.y) / grid.y};
    cell.anchorMax = {(first.x + span.x) / grid.x, 1 - first.y / grid.y};
    return cell;
}

ButtonLook ClearLook() {
    return {.title = Term("CheckoutClear"), .tone = tone::kRed, .fontSize = 36, .radius = 24};
}

/// Its owner plays the sound and the effect, and only for a press that it takes.
void Hush(KQPfUISimpleButton& button) {
    button._playDefaultClickSfx = false;
    button._showEffectOnNormalClick = false;
}

void AddKey(KQPfUICheckoutCard& keypad, Node& keys, const Placement& placement, Key key) {
    ButtonLook look{.tone = tone::kCream, .fontSize = 60, .radius = 24};
    // Back replaces the whole look. A digit's caption is its enum value, so the digits in Key must
    // keep their own numbers as values.
    if (key == Key::Back)
        look = {.tone = tone::kYellow, .icon = Symbol::Backspace, .radius = 24};
    else
        look.title = key == Key::Dot ? "." : std::to_string(static_cast<int>(key));
    KQPfUISimpleButton& button = AddButton(keys, placement, look);
    Hush(button);
    auto& item = button.GetNode().Add<KQPfUICheckoutCardItem>();
    item._digitType = key;
    keypad._cardButtons.emplace_back(item);
}

void BuildKeypad(Node& root) {
    auto& keypad = root.Add<KQPfUICheckoutCard>();
    keypad._paymentType = KQPaymentType::CreditCard;
    Node& body = AddBody(keypad, kTerminal, "💳", Term("CheckoutTypeTotal"));

    Image& display = AddBox(body, at::TopStrip(100, 6, 10), kDisplay, 22);
    display.backings = {{.color = kTerminal.rim, .grow = 4}};
    const TextStyle figures = style::kFigure.Tinted(tone::kGreen.rim);
    // The sign is a label of its own, so the value label holds just the figures, which are aligned
    // right and grow towards it.
    AddLabel(display, at::LeftStrip(60, 16), figures.Sized(60), "$");
    keypad._textCurrentValue = AddLabel(display, at::Fill({80, 0, 24, 0}), figures.Right());

    constexpr Vec2 kGrid{4, 4};
    Node& keys = AddGroup(body, "Keys", at::Fill({.top = 118}));
    // Digits run from the top left, three to a row: 5 gives column 1, row 1. The bottom row holds
    // a zero two cells wide and the dot, which leaves the fourth column to Back, Clear and OK.
    for (int digit = 1; digit <= 9; ++digit)
        AddKey(keypad, keys, Cell(kGrid, {(digit - 1) % 3, (digit - 1) / 3}), Key{digit});
    AddKey(keypad, keys, Cell(kGrid, {0, 3}, {2, 1}), Key::Digit0);
    AddKey(keypad, keys, Cell(kGrid, {2, 3}), Key::Dot);
    AddKey(keypad, keys, Cell(kGrid, {3, 0}), Key::Back);
    keypad._btnReset = AddButton(keys, Cell(kGrid, {3, 1}), ClearLook());
    keypad._btnConfirm =
        AddButton(keys, Cell(kGrid, {3, 2}, {1, 2}),
                  {.title = Term("TextOK"), .icon = Symbol::Check, .stacked = true, .radius = 24});
}

void AddCompartment(KQPfUICheckoutCash& drawer, Node& tray, const Placement& placement,
                    KQCashType type) {
    KQPfUISimpleButton& button = AddButton(tray, placement, {.tone = tone::kCream, .radius = 22});
    button._playDefaultClickSfx = false;
    auto& item = button.GetNode().Add<KQPfUICheckoutCashItem>();
    // The text starts at this width plus 24 and the icon ends at this width plus 18, so the gap is
    // 6 for both: a bill's icon ends at 154 and its text starts at 160, a coin's at 90 and 96.
    const float iconWidth = IsCashTypeBill(type) ? 136 : 72;
    item._cashType = type;
    item._textMoneyAmount =
        AddLabel(button._pivot, at::Fill({iconWidth + 24, 10, 12, 0}), style::kHeading);
    item._iconMoney = AddIcon(button._pivot, at::Left({iconWidth, 66}, {18, 4}));
    item._clickEffectMoveOffset = {-520, 60, 0};
    drawer._cashItems.emplace_back(item);
}

void BuildDrawer(Node& root) {
    auto& drawer = root.Add<KQPfUICheckoutCash>();
    drawer._paymentType = KQPaymentType::Cash;
    Node& body = AddBody(drawer, kTill, emoji::kMoney, Term("CheckoutGiveChange"));

    constexpr Vec2 kGrid{9, 5};
    Image& tray = AddBox(body, at::Fill({.bottom = 102}), kTill.rim, 28);
    // Counted apart, so that each kind fills its own side from the top, bills five columns wide
    // and coins four. There are five rows: a sixth bill or coin would get a lower anchor of -0.2
    // and hang out of the tray.
    int bills = 0;
    int coins = 0;
    for (KQCashType type : DescriptorElement::GetAllCashTypes()) {
        Placement cell = IsCashTypeBill(type) ? Cell(kGrid, {0, bills++}, {5, 1})
                                              : Cell(kGrid, {5, coins++}, {4, 1});
        // Rows are closer than columns: the cell is stretched between its anchors, so this leaves
        // 4 units between rows in place of the 12 from Cell.
        cell.sizeDelta.y = -4;
        AddCompartment(drawer, tray.GetNode(), cell, type);
    }

    Node& footer = AddGroup(body, "Footer", at::BottomStrip(102, -2));
    // The three buttons span 2, 3 and 4 of the nine columns and so fill the footer.
    drawer._btnBack = AddButton(footer, Cell({9, 1}, {0, 0}, {2, 1}),
                                {.tone = tone::kYellow, .icon = Symbol::Undo, .radius = 24});
    drawer._btnReset = AddButton(footer, Cell({9, 1}, {2, 0}, {3, 1}), ClearLook());
    drawer._btnConfirm = AddButton(footer, Cell({9, 1}, {5, 0}, {4, 1}),
                                   {.title = Term("TextOK"), .icon = Symbol::Check, .radius = 24});
}

const ContentModule kCheckout([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfUICheckoutCard, BuildKeypad);
    AddPooled(resources, PoolId::KQPfUICheckoutCash, BuildDrawer);
});

}  // namespace
