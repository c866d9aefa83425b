/*
 * Builds the main scene's interface: a plain camera background, and a canvas with a header of
 * counters, a stack of pages and a tab bar. Two controllers sit on the canvas's node, one given
 * the pages and the other the header and tabs. `AddPage` makes the frame that the shop and the
 * poster pages share.
 */
#include "game/level_mode/main_scene.h"

#include "content/screens/dialogs/shop_window.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "game/dialogs/shop_window.h"
#include "game/flow/scene_manager.h"

using namespace kit;

namespace {

constexpr float kHeaderHeight = 140;
constexpr float kTabsHeight = 150;

template <class Panel>
Panel& AddPage(Node& pages) {
    auto& panel = AddGroup(pages, "Panel").Add<Panel>();
    // Content goes under the pivot rather than the panel itself, so callers must add to `_pivot`,
    // as the shop and posters do.
    panel._pivot = RectOf(AddGroup(panel, "Pivot"));
    return panel;
}

/// A panel that has only its name and a picture.
template <class Panel>
Panel& AddPosterPage(Node& pages, const char* title, const char* picture) {
    // The panel type is the only thing that differs in kind from page to page; `title` is a key
    // passed through `Term`, not the text shown.
    Panel& panel = AddPage<Panel>(pages);
    Image& poster = AddPanel(panel._pivot, at::Center({760, 560}));
    AddTitleBand(poster, Term(title));
    AddIcon(poster, at::Center({280, 280}, {0, -50}), picture);
    return panel;
}

void AddHeader(ControllerGameMainScene& controller, Node& area) {
    controller._btnSetting = AddButton(area, at::TopLeft(kIconButtonSize, {kMargin, 16}),
                                       {.tone = tone::kOrange, .icon = Symbol::Gear});
    Node& counters = AddRow(area, at::TopStrip(kHeaderHeight), {.spacing = 2 * kGap});
    controller._uiEnergy = AddCounter(counters, at::Size(kCounterSize), "❤️");
    // The energy counter differs from the other two: it has this flag set and carries an extra
    // line of text, in a strip 36 high shifted by -38 from its bottom edge.
    controller._uiEnergy->_updateMoneyManually = true;
    controller._uiEnergy->_textCustom =
        AddLabel(controller._uiEnergy, at::BottomStrip(36, -38), style::kHudNote);
    controller.UIMoney = AddCounter(counters, at::Size(kCounterSize), emoji::kMoney);
    controller.UIGem = AddCounter(counters, at::Size(kCounterSize), emoji::kGem);
}

void BuildMainScene(Node& scene) {
    scene.AddChild("Camera").Add<Camera>().background = Color::Hex(0x58b6f5);
    Node& screen = AddCanvas(scene.AddChild("Menu"), order::kHud).GetNode();
    Node& area = AddSafeArea(screen);
    // The panels' controller first: its first frame shows the battle panel, and the scene's then
    // opens the shop's in its place.
    auto& ui = screen.Add<ControllerUIMainScene>();
    auto& controller = screen.Add<ControllerGameMainScene>();

    // The pages leave out the heights of the header and the tabs, so neither covers them.
    // `AddHeader` uses the same `kHeaderHeight`, so both move together.
    Node& pages = AddGroup(area, "Panels", at::Fill({.bottom = kTabsHeight, .top = kHeaderHeight}));
    ui.MenuShop = AddPage<KQPfUIMainSceneShop>(pages);
    ui.MenuShop->_shop = AddShopWindow(ui.MenuShop->_pivot, at::Center({1200, 640}));
    ui.MenuCharacters =
        AddPosterPage<KQPfUIMainSceneCharacters>(pages, "TextLevelCharacters", "🧑");
    ui.MenuBattle = AddPosterPage<KQPfUIMainSceneBattle>(pages, "TextLevelBattle", "🥊");
    ui.MenuEquipment = AddPosterPage<KQPfUIMainSceneEquipment>(pages, "TextLevelEquipment", "🧰");
    ui.MenuChallenge = AddPosterPage<KQPfUIMainSceneChallenge>(pages, "TextLevelChallenge", "🏆");

    AddHeader(controller, area);
    using enum KQTabMenuItemType;
    // The tabs' order here is their order in the list handed to the bar, and the bar has to fit
    // within `kTabsHeight` together with its margin.
    controller.TabMainMenu = AddTabBar(area, at::Bottom({1300, 88}, {0, kMargin}),
                                       {{Play_Store}, {Play_Manage}, {Play_Staff}, {Play_Bank}});
}

const ContentModule kMainScene([](Resources& resources) {
    resources.AddScene(std::string(KQSceneManager::kMain), BuildMainScene);
});

}  // namespace
