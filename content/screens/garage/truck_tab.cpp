/*
 * Builds the garage app's truck tab: a parent page with four pages under it, for licences, menu
 * prices, upgrades and crew. AddTruckTab makes the parent, gets from AddSubTabs the area its pages
 * go in, and hands that area to one function per page. Those functions create widgets and store
 * them in the fields of the page's component; no press handler is attached here, so what a button
 * does is up to the component's class. The rows of the upgrade list are registered as templates,
 * each with the function that builds one row.
 */
#include "content/screens/dialogs/menu_price.h"
#include "content/screens/garage/garage_app.h"
#include "content/screens/phone/cards.h"
#include "game/garage/pages/truck_crew.h"
#include "game/garage/pages/truck_license.h"
#include "game/garage/pages/truck_menu_price.h"
#include "game/garage/pages/truck_upgrade.h"
#include "game/ui/kit/utilities.h"
#include "game/ui/phone/staff_assignment.h"

using namespace kit;
using namespace phone;

namespace garage_app {
namespace {

using enum KQTabMenuItemType;
using MachineRow = KQPfUIGarageTruckCookingMachineItem;
using StorageRow = KQPfUIGarageTruckIngredientStorageItem;

constexpr float kTruckPanelHeight = 170;
constexpr float kFacilityRowHeight = 140;
// The picture's strip and a margin on either side of it: 16 + 108 + 16 = 140.
constexpr float kPictureRoom = 140;
// AddSide takes 30 less than this, so its strip is 260 wide. Set 16 in from the edge, it reaches
// 276 and leaves 14 free before the middle begins.
constexpr float kSideRoom = 290;
/// The most crew that a truck takes, at its highest level.
constexpr int kCrewLights = 6;
constexpr Color kSky = Color::Hex(0xcdeefb);
constexpr Tone kNextLevel = Tone::Hex(0x8fb8e8, 0x6f98c8, 0x3b5f8a);
constexpr Vec2 kSideButtonSize{250, 96};
/// Recipe and price cards side by side, in the width of the garage's phone.
constexpr int kCardsInRow = 2;
constexpr float kCrewStripHeight = 264;
/// So that a whole price card fits the page's height.
constexpr float kPriceCardScale = 0.9f;

// Holds references into the row's node tree, which owns both nodes, so it is meant to be used at
// once while the row is being built and not kept.
struct FacilityCard {
    Node& card;
    Node& middle;  ///< Between the picture and the side.
};

/// A picture, a name and a description, on a card that fills the row.
FacilityCard AddFacilityCard(TruckFacilityRow& row, Ref<Label>& name, Ref<Label>& description,
                             float descriptionBottom = 0) {
    constexpr float kNameHeight = 46;
    Node& card = AddCard(row).GetNode();
    Image& well = AddWell(card, at::LeftStrip(108, 16, 16), 22);
    row._imgIcon = AddIcon(well, at::Fill(8));
    row._centerPoint = well.GetNode();
    // Insets run left, bottom, right, top. The middle takes whatever width the picture and the
    // side leave.
    Node& middle = AddGroup(card, "Middle", at::Fill({kPictureRoom, 12, kSideRoom, 12}));
    name = AddLabel(middle, at::TopStrip(kNameHeight), style::kHeading.Sized(40).Left());
    // The bottom inset keeps room for something under the text. In a storage row of 140 the middle
    // is 116 high; less 46 for the name and 40 for the bar, 30 remain, which is one line at size
    // 28.
    description = AddLabel(middle, at::Fill({.bottom = descriptionBottom, .top = kNameHeight}),
                           style::kNote.Sized(28).Left().Top().Wrapped());
    return {card, middle};
}

// The strip is the same for every caller, so two sides on one card lie exactly over each other, as
// the locked and unlocked ones of a machine do.
Node& AddSide(Node& card, std::string name) {
    return AddGroup(card, std::move(name), at::RightStrip(kSideRoom - 30, 16, 16));
}

// Builds all the states of a machine at once: locked, for sale and installed. They share one place
// on the card, and the row gets the root of each so that it can switch between them; nothing is
// hidden here.
void BuildMachineRow(Node& root) {
    auto& row = root.Add<MachineRow>();
    Node& card = AddFacilityCard(row, row._itemName, row._itemDescription).card;

    row._rootUnlocked = AddSide(card, "Unlocked");
    row._rootUnlock_NotAcquired = AddGroup(row._rootUnlocked, "ForSale");
    row._btnPurchase = AddButton(row._rootUnlock_NotAcquired, at::Center(kSideButtonSize),
                                 {.title = "", .icon = emoji::kMoney});
    row._rootUnlock_Acquired = AddGroup(row._rootUnlocked, "Installed");
    AddDoneNote(row._rootUnlock_Acquired, at::Center({250, 72}), Term("GarageFacilityInstalled"));

    Node& locked = AddSide(card, "Locked");
    row._rootLocked = locked;
    row._textUnlockAt = AddLockNote(locked, at::Right({340, 88}));
}

void BuildStorageRow(Node& root) {
    auto& row = root.Add<StorageRow>();
    const auto [card, middle] =
        AddFacilityCard(row, row._textItemName, row._textItemDescription, 40);
    // Stands in the 40 that the description was told to leave free. The second tone gives the bar
    // a fill apart from its main one.
    row._progressBar = AddMaskBar(middle, at::BottomStrip(40), {.second = kNextLevel});

    Node& side = AddSide(card, "Upgrade");
    row._btnUpgrade =
        AddButton(side, at::Center(kSideButtonSize), {.title = "", .icon = Symbol::ArrowUp});
    // Hung on the button's pivot and not on the side, so it goes along with the button. The
    // negative offsets push it out over the button's top right corner.
    row._textAddCountOnUpgrade =
        AddTag(row._btnUpgrade->_pivot, at::TopRight({76, 40}, {-14, -18}), tone::kTeal);
    // Centred on the same point as the upgrade button, which it covers if both are active.
    row._rootObjectOnMax = AddMaxTag(side, at::Center({200, 76}));
}

// Lays a lit and an unlit picture over each other and gives both to the switch component, which
// needs the two nodes to turn one on in place of the other. Only a size is given, as the row it
// stands in sets the position.
KQUtilObjectOnOff& AddCrewLight(Parent parent) {
    auto& light = AddGroup(parent, "Light", at::Size({52, 60})).Add<KQUtilObjectOnOff>();
    Image& on = AddBox(light, at::Fill(), tone::kTeal.face, 18);
    on.backings = {{.color = tone::kTeal.lip, .grow = 3}};
    AddIcon(on, at::Fill(7), Symbol::Person);
    light._on = on.GetNode();
    Image& off = AddWell(light, at::Fill(), 18);
    AddIcon(off, at::Fill(11), Symbol::Lock, color::kLine);
    light._off = off.GetNode();
    return light;
}

void AddTruckPanel(KQPfUIGarageMenuAppPageTruck_Upgrade& page, Parent parent) {
    Node& card = AddCard(parent, at::TopStrip(kTruckPanelHeight)).GetNode();
    Image& sky = AddBox(card, at::LeftStrip(190, 14, 14), kSky, 22);
    page._imgTruckIcon = AddIcon(sky, at::Fill(8));
    page._pointEffect = sky.GetNode();
    page._textTruckLevel = AddTag(sky, at::TopLeft({96, 44}, {8, 8}), tone::kPurple);

    // The left inset clears the sky box, 14 + 190 and 18 of air; the right one clears the side, 18
    // + 290 and 8 of air.
    Node& level = AddGroup(card, "Level", at::Fill({222, 16, 316, 16}));
    page._textTruckName = AddLabel(level, at::TopStrip(58), style::kHeading.Sized(46).Left());
    Node& lights = AddRow(level, at::BottomStrip(60), {.spacing = 10, .align = anchor::kLeft});
    AddLabel(lights, at::Size({120, 60}), style::kNote.Sized(28).Left().Wrapped(),
             Term("GarageTruckCrewPlaces"));
    // The page finds its lights by their place in this list, which runs from left to right. With
    // the label, the row needs 120 + 6 * (10 + 52) = 492 in width.
    for (int light = 0; light < kCrewLights; ++light)
        page._possibleStaffSpace.emplace_back(AddCrewLight(lights));

    Node& side = AddGroup(card, "Next", at::RightStrip(290, 18, 12));
    // The group and the tag for the highest level share this side, so the page gets both roots to
    // choose from.
    page._rootUpgradeTruckNotMax = AddGroup(side, "NotMax");
    AddLabel(page._rootUpgradeTruckNotMax, at::TopStrip(40), style::kText.Sized(32),
             Term("GarageTruckNextLevel"));
    page._btnUpgradeTruck = AddButton(page._rootUpgradeTruckNotMax, at::Bottom({290, 100}),
                                      {.title = "", .icon = Symbol::ArrowUp, .fontSize = 50});
    page._rootUpgradeTruckMax = AddMaxTag(side, at::Center({220, 88}));
}

void AddUpgradePage(const PageArea& area) {
    auto& page =
        AddPage<KQPfUIGarageMenuAppPageTruck_Upgrade>(area, Garage_Main_TruckManagement_Upgrade);
    AddTruckPanel(page, page._pivotMove);
    ListView& list = AddListWell(page._pivotMove, at::Fill({.top = kTruckPanelHeight + kGap}));
    list._spacing = 12;
    list._padding = Insets::All(12);
    page._listScrollViewUpgradeMachine = list;
    // Two kinds of row live in one list, told apart by name. The names are read from the page, so
    // that the template registered here and the row it asks for cannot drift apart.
    AddRowTemplate(list, page._listScrollViewCookingMachinePrefabName, kFacilityRowHeight,
                   BuildMachineRow);
    AddRowTemplate(list, page._listScrollViewIngredientStoragePrefabName, kFacilityRowHeight,
                   BuildStorageRow);
}

void AddLicensePage(const PageArea& area) {
    auto& page =
        AddPage<KQPfUIGarageMenuAppPageTruck_License>(area, Garage_Main_TruckManagement_License);
    page._listScrollView = AddListWell(page._pivotMove);
    // Two cards make a row, so five licences would need three rows.
    AddCardRowTemplate<KQPfUIManagingAppLicenseItemList>(*page._listScrollView, kRecipeCardHeight,
                                                         kCardsInRow, AddRecipeCard);
}

void AddMenuPricePage(const PageArea& area) {
    auto& page = AddPage<KQPfUIGarageMenuAppPageTruck_MenuPrice>(
        area, Garage_Main_TruckManagement_MenuPrice);
    page._listScrollView = AddListWell(page._pivotMove);
    AddMenuPriceRow(*page._listScrollView, "Prices", kCardsInRow, kPriceCardScale, false);
}

void AddCrewPage(const PageArea& area) {
    auto& page = AddPage<KQPfUIGarageMenuAppPageTruck_AssignCrew>(
        area, Garage_Main_TruckManagement_AssignCrew);
    auto& panel = AddGroup(page._pivotMove, "Crew").Add<StaffAssignmentPanel>();
    BuildStaffPanel(panel, kCrewStripHeight);
    page._staffPanel = panel;
    // Must follow BuildStaffPanel, which is given the panel to fill: the item is dereferenced
    // here.
    page._pointEffect = panel._assignStaffItem->GetNode();
}

}  // namespace

void AddTruckTab(const PageArea& area) {
    // The upgrades fill their list only once they are in view, so they are not the first tab.
    auto& tab = AddPage<KQPfUIGarageMenuAppPageTruck>(area, Garage_Main_TruckManagement);
    // The order here is the order of the tabs. Each key has to match the one that a page below is
    // added with.
    const PageArea pages = AddSubTabs(tab, {{Garage_Main_TruckManagement_License},
                                            {Garage_Main_TruckManagement_MenuPrice},
                                            {Garage_Main_TruckManagement_Upgrade},
                                            {Garage_Main_TruckManagement_AssignCrew}});
    tab._defaultTabMenu = Garage_Main_TruckManagement_License;
    AddLicensePage(pages);
    AddMenuPricePage(pages);
    AddUpgradePage(pages);
    AddCrewPage(pages);
}

}  // namespace garage_app
