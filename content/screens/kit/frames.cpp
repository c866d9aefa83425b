/*
 * Builds the larger frames that screens are put into: a modal dialog, a phone and a bar of tabs.
 * The functions create the nodes, link them to the components that will drive them, and return
 * references to the parts a caller fills. Order matters within a frame, since what is added later
 * lies over what came before.
 */
#include "content/screens/kit/frames.h"

#include "content/screens/kit/buttons.h"
#include "game/ui/kit/title_band.h"

namespace kit {
namespace {

constexpr float kBandHeight = 116;
constexpr float kDialogMargin = 44;
/// The name that marks a dialog's frame, so that tools can tell dialogs from other canvases.
constexpr std::string_view kDialogPivot = "DialogPivot";

// The case without its screen. Negative offsets reach out past the edge: the two keys on top span
// 13 to 3 units above it, where they meet the metal rim of 5.
Image& AddPhoneBody(Parent parent, const Placement& placement) {
    constexpr Color kMetal = Color::Hex(0x8b90a3);
    Image& body = AddBox(parent, placement, Color::Hex(0x23242e), 88);
    body.GetNode().SetName("Phone");
    body.catchesTouches = true;
    body.backings = {{.color = color::kShadow, .offset = {0, -16}, .grow = 6, .softness = 48},
                     {.color = kMetal, .grow = 5}};
    AddBox(body, at::TopLeft({120, 10}, {260, -13}), kMetal, 4);
    AddBox(body, at::TopLeft({120, 10}, {400, -13}), kMetal, 4);
    AddBox(body, at::Left({18, 18}, {15, 0}), Color::Hex(0x3f4a70), Box::kRound);
    AddBox(body, at::Right({7, 190}, {16, 0}), Color::Hex(0x595d6e), Box::kRound);
    return body;
}

// Builds one tab with all its states on top of each other and gives the item a reference to each,
// so that it can switch between them later.
KQPfUITabMenuItem& AddTab(Parent bar, const Tab& tab, const TabBarLook& look) {
    auto& item = AddGroup(bar, "Tab", at::Size({200, 100})).Add<KQPfUITabMenuItem>();
    item._tabMenuItemType = tab.type;
    item._button = AddBareButton(item);
    // The item shares its button's pivot, so whatever is drawn under it moves along with the
    // button.
    item._pivot = item._button->_pivot;
    item._center = item._button->GetNode();
    Node& pivot = *item._pivot;

    const bool stacked = look.axis == Axis::Vertical;
    const float radius = stacked ? 30 : Box::kRound;
    item._parentNotActivated = AddBox(pivot, at::Fill(3), color::kWell, radius).GetNode();
    item._parentLocked = AddBox(pivot, at::Fill(3), Color::Hex(0xe2dbd0), radius).GetNode();
    item._parentActivated = AddGroup(pivot, "Active");
    Image& lit = AddBox(item._parentActivated, at::Fill(3), look.tone.face, radius);
    lit.bottomTint = Color::White().Shaded(0.9f);
    lit.backings = {{.color = look.tone.lip, .offset = {0, -6}}};

    const Placement icon = stacked ? at::Rows(0, 0.66f, {.top = 16}) : at::LeftStrip(52, 12, 18);
    AddIcon(item._parentLocked, stacked ? at::Rows(0.2f, 0.6f) : at::RightStrip(36, 22, 24),
            Symbol::Lock, tone::kGrey.lip);
    item._imageIcon = AddIcon(pivot, icon);
    // The shared icon is on only in a column and only for a tab that brings none. A tab's own icon
    // is added to the normal and the active state instead; the locked one has its lock.
    item._imageIcon->GetNode().SetActive(stacked && !tab.icon);
    if (tab.icon)
        for (Node* state : {item._parentNotActivated.Get(), item._parentActivated.Get()})
            AddIcon(*state, icon, *tab.icon);

    // In a row, an icon of 52 after a margin of 12 ends at 64, so the title starts at 68; without
    // an icon it has 24 on both sides.
    const Placement name =
        stacked ? at::Rows(0.64f, 1, {10, 8, 10, 0})
                : at::Fill({.left = tab.icon ? 68.0f : 24.0f, .right = tab.icon ? 10.0f : 24.0f});
    item._textItemName = AddLabel(pivot, name, style::kText.Sized(stacked ? 34 : 38));
    item._textColorActive = color::kWhite;
    item._textColorNotActive = color::kSoftInk;
    item._badge = AddBadge(pivot);
    Image& upgrade =
        AddOutlinedIcon(pivot, at::TopLeft({40, 40}, {4, -4}), Symbol::ArrowUp, tone::kGreen.rim);
    upgrade.SetColor(tone::kGreen.face);
    item._rootUpgradeText = upgrade.GetNode();
    return item;
}

}  // namespace

DialogFrame AddDialogFrame(Node& root, const DialogLook& look) {
    AddCanvas(root, look.sortOrder);
    Node& pivot = AddGroup(root, std::string(kDialogPivot));
    // Stays inactive, blocker included, until something opens the dialog.
    pivot.SetActive(false);
    AddBlocker(pivot);
    // Added after the blocker and before the panel, so that it takes taps beside the panel but not
    // those on it.
    KQPfUISimpleButton* outside = look.closesOutside ? &AddBareButton(pivot) : nullptr;
    Node& panel = AddPanel(pivot, at::Center(look.size)).GetNode();
    Label& title = AddTitleBand(panel, look.title, look.tone, kBandHeight);
    // For the default 1000 by 620 panel this leaves a body of 912 by 432.
    Node& body =
        AddGroup(panel, "Body", at::Fill({kDialogMargin, 36, kDialogMargin, kBandHeight + 36}));
    return {pivot, panel, title, body, look.closable ? &AddCloseButton(panel) : nullptr, outside};
}

// Relies on two names: the pivot's from the constant, and "Panel" for the node made by AddPanel.
// Renaming either makes this return null.
Node* DialogPanelOf(const Node& root) { return root.Find(fmt::format("{}/Panel", kDialogPivot)); }

DialogFrame AddDialog(DialogBase& dialog, const DialogLook& look) {
    const DialogFrame frame = AddDialogFrame(dialog.GetNode(), look);
    dialog._pivot = frame.pivot;
    dialog._rootScale = frame.panel;
    // This and the next may be null, depending on the look.
    dialog._btnExit = frame.close;
    dialog._btnExitForBorder = frame.outside;
    return frame;
}

Node& AddFooter(Parent body) {
    return AddRow(body, at::BottomStrip(kButtonSize.y), {.spacing = 36});
}

PhoneFrame AddPhone(Parent parent, const Tone& tone, const Placement& placement) {
    constexpr float kScreenRadius = 60;
    constexpr float kBarHeight = 124;
    Image& body = AddPhoneBody(parent, placement);
    Image& screen = AddBox(body, at::Fill({46, 22, 38, 22}), color::kPanel, kScreenRadius);
    // At the default size the screen is 1756 by 976, which leaves the page 1700 by 796 under the
    // bar.
    Node& page = AddGroup(screen, "Page", at::Fill({28, 28, 28, kBarHeight + 28}));
    Image& bar = AddBox(screen, at::TopStrip(kBarHeight, -1, -1), tone.face);
    bar.GetNode().Add<TitleBand>();
    // Rounded at the top to follow the screen's corners, square below where the page begins.
    bar.box = {.radius = kScreenRadius, .bottomRadius = 0};
    bar.bottomTint = Color::White().Shaded(0.92f);
    AddBox(bar, at::BottomStrip(6, -5, 0.5f), tone.lip);
    return {body.GetNode(), AddGroup(bar, "AppBar", at::Fill(32, 0)), page};
}

KQPfUIMyGameTabMenuHandler& AddTabBar(Parent parent, const Placement& placement,
                                      const std::vector<Tab>& tabs, const TabBarLook& look) {
    using Style = KQPfUITabMenuControl::KQLayoutStyle;
    Node& root = AddGroup(parent, "TabBar", placement);
    auto& bar = root.Add<KQPfUITabMenuControl>();
    bar._layoutStyle = look.axis == Axis::Vertical ? Style::Vertical : Style::Horizontal;
    // A length of 0 turns fixed sizes off, and the tabs then share the bar.
    bar._fixedSize = look.tabLength > 0;
    bar._fixedLength = look.tabLength;
    bar._gap = 10;
    // A row would lift a wider tab out of its line.
    bar._activeItemSizeMultiplier = {1, look.axis == Axis::Vertical ? 1.12f : 1};
    // Items keep the order of `tabs`, so a tab's index there is its index in the bar.
    for (const Tab& tab : tabs)
        bar._menuItems.emplace_back(AddTab(root, tab, look));

    auto& handler = root.Add<KQPfUIMyGameTabMenuHandler>();
    handler._tabMenu = bar;
    return handler;
}

}  // namespace kit
