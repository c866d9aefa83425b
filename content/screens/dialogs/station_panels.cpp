/*
 * Builds the panels used while working at a station: the menu picker, the recipe, the two menu
 * tools and the offer to fill a tray. The first two share AddListFrame, which hangs an empty
 * titled list under the HUD; their rows are given to the panel as builders for it to run. The
 * other two share AddSlidingPart, which puts the content on a node that can move. Each builder
 * fills the fields of one component, and kStationPanels registers it under its pool id.
 */
#include "content/screens/hud/widgets.h"
#include "game/catalog/pool_id_list.h"
#include "game/dialogs/kitchen/cooking_panels.h"
#include "game/dialogs/kitchen/machine_panels.h"

namespace {

using namespace kit;

constexpr float kListMargin = 12;
// Row heights are used twice, by the row to size itself and by the panel as _itemHeight. Sharing
// the constant keeps the two equal.
constexpr float kMenuRow = 102;
constexpr float kRecipeRow = 60;
constexpr float kToolsHeight = 108;

/// A list that hangs from under the HUD at the right edge. Returns its title.
Label& AddListFrame(CookingPanelBase& panel, const Tone& tone, float titleHeight, float rowHeight) {
    AddCanvas(panel.GetNode(), order::kPanels);
    panel._pivot = AddSafeArea(panel);
    Node& place = AddGroup(hud::AddAboveLeaveButton(panel._pivot), "Place",
                           at::Pinned(anchor::kTopRight, {0, 0}, {kMargin, hud::kTopBand}));
    // Made with no height. The panel gets the frame's rect and the numbers below, from which a
    // height for its rows can be worked out.
    Image& frame = AddPanel(place, at::Pinned(anchor::kTopRight, {hud::kSideWidth, 0}));
    panel._pivotFrame = frame.GetRect();
    panel._itemHeight = rowHeight;
    // What the frame needs besides its rows: title, margin above and below, and 8 to spare. That
    // is 96 + 24 + 8 = 128 for the menus and 68 + 24 + 8 = 100 for the recipe.
    panel._itemHeightPadding = titleHeight + 2 * kListMargin + 8;
    // The rows' parent starts below the title band and stacks from the top, so rows keep their
    // place when the frame grows downwards.
    panel._parentItem = AddColumn(
        frame, at::Fill({kListMargin, kListMargin, kListMargin, titleHeight + kListMargin}),
        {.align = anchor::kTop, .fillBreadth = true});

    Label& title = AddTitleBand(frame, "", tone, titleHeight);
    // Replaces the placement and style that came with the band, as these titles are smaller and
    // may wrap. It has to follow AddTitleBand, or the band's own settings would win.
    title.GetRect().Place(at::Fill(20, 2));
    ApplyStyle(title, style::kText.Sized(38).On(tone).Wrapped());
    return title;
}

void BuildMenuRow(Node& root) {
    // The row is built on its own, outside the list, so it must set its own size.
    RectOf(root).SetSize({hud::kSideWidth, kMenuRow});
    auto& row = root.Add<KQPfUIChooseMenuToCookItem>();
    row._button = AddButton(root, at::Fill(0, 3), {.tone = tone::kCream, .radius = 28});
    Node& face = *row._button->_pivot;
    row._iconMenu = AddIcon(face, at::Left({96, 96}, {10, 5}));
    row._textMenuName = AddLabel(face, at::Fill({112, 12, 10, 2}), style::kText.Left().Wrapped());
    row._tutorialHandPoint = row._iconMenu->GetNode();
}

void BuildMenuPicker(Node& root) {
    auto& picker = root.Add<KQPfUIChooseMenuToCook>();
    picker._textTitle = AddListFrame(picker, tone::kOrange, 96, kMenuRow);
    // A name and a builder. No row exists yet when the picker has been built.
    picker._prefabItem = {"Menu", BuildMenuRow};
}

void BuildRecipeRow(Node& root) {
    RectOf(root).SetSize({hud::kSideWidth, kRecipeRow});
    auto& row = root.Add<KQPfUICookingMenuRecipeItem>();
    Image& ground = AddBox(root, at::Fill(0, 3), color::kWell, 22);
    row._iconIngredient = AddIcon(ground, at::Left({64, 64}, {6, 0}));
    // Clear of both neighbours: the icon ends at 6 + 64 = 70 and the text starts at 78; the socket
    // reaches 50 from the right and the text stops at 56.
    row._textIngredient = AddLabel(ground, at::Fill({78, 0, 56, 0}), style::kText.Sized(32).Left());
    Image& socket = AddBox(ground, at::Right({40, 40}, {10, 0}), color::kCard, Box::kRound);
    socket.backings = {{.color = color::kLine, .grow = 2}};
    // Check and cross lie on top of each other in one socket. The row gets both, to show the one
    // that fits.
    row._iconCheck = hud::AddMark(socket, true);
    row._iconX = hud::AddMark(socket, false);
}

void BuildRecipe(Node& root) {
    auto& recipe = root.Add<KQPfUICookingMenuRecipe>();
    recipe._textMenuName = AddListFrame(recipe, tone::kTeal, 68, kRecipeRow);
    recipe._prefabItem = {"Unit", BuildRecipeRow};
}

// Fills both pivots of the panel: _pivotShow covers the safe area, _pivotMove is the placed part
// inside it. Content must go under the returned node, or it would stay behind when the part
// slides.
Node& AddSlidingPart(SlideInPanel& panel, const Placement& placement) {
    AddCanvas(panel.GetNode(), order::kPanels);
    panel._pivotShow = AddSafeArea(panel);
    panel._pivotMove = RectOf(AddGroup(panel._pivotShow, "Moving", placement));
    return panel._pivotMove->GetNode();
}

void BuildMenuTools(Node& root) {
    auto& tools = root.Add<KQPfUIMenuInMachine>();
    Node& row = AddEvenRow(AddSlidingPart(tools, at::BottomRight({hud::kSideWidth, kToolsHeight},
                                                                 {kMargin, hud::kLeaveBand - 12})),
                           at::Fill(), 12);
    // The return type needs its reference: a lambda without it would deduce a plain value and try
    // to copy the button, and the fields below would not refer to the one in the row.
    const auto addTool = [&](std::string_view title, Symbol symbol) -> auto& {
        return AddButton(row, at::Size({152, kToolsHeight}),
                         {.title = Term(title),
                          .tone = tone::kOrange,
                          .icon = symbol,
                          .stacked = true,
                          .fontSize = 28});
    };
    tools._btnClearSelectedMenu = addTool("StationOtherMenu", Symbol::Menu);
    tools._btnRefreshMakingMenu = addTool("StationStartOver", Symbol::Undo);
}

void BuildFillOffer(Node& root) {
    auto& offer = root.Add<KQPfUIFillTrayByRV>();
    // The x is negative because this card sits at the left edge and so leaves to the left.
    offer._posMainUIHide = {-1080, 0};
    // The sliding part is made first, as the parent of the card. The card's parts are then passed
    // on to the offer's fields.
    const hud::OfferCard card =
        hud::AddOfferCard(AddSlidingPart(offer, at::BottomLeft(hud::kOfferSize, {kMargin, 44})),
                          Term("HudFillOffer"), Term("HudFill"));
    offer._iconIngredient = card.icon;
    offer._textIngredientName = card.caption;
    offer._btnFillTrayByRV = card.button;
}

const ContentModule kStationPanels([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfUIChooseMenuToCook, BuildMenuPicker);
    AddPooled(resources, PoolId::KQPfUICookingMenuRecipe, BuildRecipe);
    AddPooled(resources, PoolId::KQPfUIMenuInMachine, BuildMenuTools);
    AddPooled(resources, PoolId::KQPfUIFillTrayByRV, BuildFillOffer);
});

}  // namespace
