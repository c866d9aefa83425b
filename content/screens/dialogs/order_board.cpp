/*
 * Builds the board that lists open orders, together with its rows and the menu cells within them,
 * which are pooled as separate pieces. The board provides four points for rows to sit at, and a
 * row provides an even row for its cells. When the row count changes, the board's callback tweens
 * the panel to the height that BoardSize gives. A boost offer is placed beside the moving part of
 * the board, under the same safe area.
 */
#include "game/dialogs/kitchen/order_board.h"

#include "content/screens/hud/widgets.h"
#include "engine/ui/ui_tweens.h"
#include "game/catalog/pool_id_list.h"
#include "game/dialogs/kitchen/video_offers.h"

namespace {

using namespace kit;

constexpr float kBoardWidth = 860;
constexpr float kResizeDuration = 0.75f;
constexpr float kTitleHeight = 104;
constexpr int kRowCount = 4;
constexpr Vec2 kRowSize{812, 148};
// A row's height of 148 plus a gap of 14.
constexpr float kRowPitch = 162;

/// Rows and their menus are pooled apart from the board, but live on its canvas.
void MakeBoardPiece(Node& root, Vec2 size) {
    // The pieces have no canvas of their own and are built without a parent to fill, so layer and
    // size are set here.
    root.SetLayer(kUiLayer);
    RectOf(root).SetSize(size);
}

/// The name has the cell's whole height beside the icon, so that it still reads in two lines when
/// three menus share a row.
void BuildMenuCell(Node& root) {
    constexpr float kIcon = 80;
    MakeBoardPiece(root, {200, 100});
    auto& cell = root.Add<KQPfUIMenuServeTableAppItemOneMenu>();
    cell._iconMenu = AddIcon(root, at::TopLeft({kIcon, 68}));
    // Both marks are put in the same socket, so a cell should show one of them at most. The socket
    // ends at 4 + 30 = 34, just before the count at 40.
    Node& socket = AddGroup(root, "Mark", at::BottomLeft({30, 30}, {4, 1}));
    cell._imageMarkCheck = hud::AddMark(socket, true);
    cell._imageMarkX = hud::AddMark(socket, false);
    cell._textMenuCount =
        AddLabel(root, at::BottomLeft({44, 34}, {40, 0}), style::kText.Sized(30).Left());
    cell._textMenuName =
        AddLabel(root, at::Fill({.left = kIcon + 6}), style::kText.Sized(30).Left().Wrapped());
}

void BuildOrderRow(Node& root) {
    MakeBoardPiece(root, kRowSize);
    auto& row = root.Add<KQPfUIMenuServeTableAppItem>();
    Image& card = AddCard(root);
    row._pivot = card.GetNode();
    row._imgFrame = card;
    row._textOrderID = AddLabel(card, at::TopLeft({400, 38}, {22, 4}), style::kNote.Left());
    // The insets leave 148 - 8 - 40 = 100 in height, that of a cell, and 812 - 14 - 184 = 614 in
    // width, about 200 for each of three menus. The right inset clears the button, which takes 14
    // + 160 = 174.
    row._parentItems = AddEvenRow(card, at::Fill({14, 8, 184, 40}), 8);
    row._btnServe = AddButton(card, at::Right({160, 112}, {14, 0}), {.title = Term("BoardServe")});
    row._posCenter = row._btnServe->GetNode();
}

KQPfUIXPBoostByRV& AddBoostOffer(Parent parent) {
    auto& offer = AddGroup(parent, "BoostOffer").Add<KQPfUIXPBoostByRV>();
    offer._pivotShow = AddGroup(offer, "Shown");
    offer._pivotMove =
        RectOf(AddGroup(offer._pivotShow, "Card", at::BottomLeft(hud::kOfferSize, {kMargin, 44})));
    offer._posMainUIHide = {-1080, 0};
    const hud::OfferCard card =
        hud::AddOfferCard(offer._pivotMove, Term("HudBoostOffer"), Term("HudBoost"));
    card.icon.SetSprite(Icon("🚀"));
    card.caption.SetText(Term("HudBoostGain"));
    offer._btnApplyXPBoost = card.button;
    return offer;
}

void AddRowPoints(KQPfUIMenuServeTableApp& board, Node& body) {
    // Clips the rows, so that those below the panel's edge stay hidden while the panel grows or
    // shrinks.
    Node& window = AddGroup(body, "Window", at::Fill({.bottom = 8}));
    window.Add<RectMask>();
    // A zero-sized node at the top edge: the points hang from it at 12, 174, 336 and 498, and a
    // change of the panel's height does not move them.
    board._rootItems = AddGroup(window, "Rows", at::Pinned(anchor::kTop, {0, 0}));
    for (int i = 0; i < kRowCount; ++i)
        board._points.emplace_back(
            AddGroup(board._rootItems, "Point", at::Top(kRowSize, {0, 12 + kRowPitch * float(i)})));
}

/// No higher than its rows need, so that the customers and the table stay in sight.
Vec2 BoardSize(int rows) {
    // One row gives 104 + 28 + 162 = 294 and four give 780. Without rows the height is that for
    // two, 456, which leaves room for the message that there are no orders.
    return {kBoardWidth, kTitleHeight + 28 + kRowPitch * float(rows > 0 ? rows : 2)};
}

void BuildOrderBoard(Node& root) {
    AddCanvas(root, order::kPanels);
    auto& board = root.Add<KQPfUIMenuServeTableApp>();
    board._pivotShow = AddSafeArea(root);
    // This area is as high as a full board. The panel is pinned to its top and resizes inside it,
    // starting at the height without orders, so its upper edge stays in place.
    board._pivotMove = RectOf(AddGroup(
        board._pivotShow, "Moving", at::TopRight(BoardSize(kRowCount), {kMargin, hud::kTopBand})));
    Image& panel = AddPanel(board._pivotMove, at::Pinned(anchor::kTop, BoardSize(0)));
    board.OnRowCountChanged = {
        panel, [&frame = panel.GetRect()](int rows) {
            // Ends a resize that is still running; otherwise two tweens would set the size of the
            // same panel at once when counts change within 0.75 seconds.
            tween::Kill(frame.GetNode());
            tween::SizeDelta(frame, BoardSize(rows), kResizeDuration).SetEase(Ease::Linear);
        }};
    board._textNotHandledOrder = AddTitleBand(panel, "", tone::kOrange, kTitleHeight);
    board._btnExit = AddCloseButton(panel, at::TopRight({88, 92}, {14, 6}));

    Node& body = AddGroup(panel, "Body", at::Fill({.top = kTitleHeight + 6}));
    board._rootHasOrders = AddGroup(body, "Orders");
    AddRowPoints(board, body);
    board._rootNoOrders = AddGroup(body, "NoOrders");
    AddIcon(board._rootNoOrders, at::Center({150, 150}, {0, 50}), "🛎");
    AddLabel(board._rootNoOrders, at::Center({700, 70}, {0, -80}),
             style::kParagraph.Tinted(color::kSoftInk), Term("BoardNoOrders"));
    // Hangs from the shown group and not from the moving one, so moving the board does not carry
    // the offer along.
    board._uiXPBoostByRV = AddBoostOffer(board._pivotShow);
}

const ContentModule kOrderBoard([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfUIMenuServeTableApp, BuildOrderBoard);
    AddPooled(resources, PoolId::KQPfUIMenuServeTableAppItem, BuildOrderRow);
    AddPooled(resources, PoolId::KQPfUIMenuServeTableAppItemOneMenu, BuildMenuCell);
});

}  // namespace
