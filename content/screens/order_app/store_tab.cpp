/*
 * Builds the store page of the order app, a list of stock beside a cart, and registers the filter
 * menu as a pooled template of its own. AddStoreTab splits the page between the two;
 * AddFurniturePage has its list rows made through AddSlot, and AddCart has its lines made through
 * BuildCartLine. The builders create nodes and store them in component fields, and some of those
 * nodes share one place as alternative states.
 */
#include "content/screens/order_app/tabs.h"
#include "content/screens/phone/cards.h"
#include "content/templates/pooled.h"
#include "game/catalog/pool_id_list.h"
#include "game/order_app/cart.h"
#include "game/order_app/filter.h"
#include "game/order_app/inventory_item.h"
#include "game/order_app/store_pages.h"

using namespace kit;
using namespace phone;

namespace order_app {
namespace {

using Slot = KQPfUIOrderAppStoreInventoryItem;

constexpr float kCartWidth = 520;
constexpr float kHeadingHeight = 72;

/// Covers the whole card, so that a tap anywhere on it says what is missing.
Node& AddLock(Slot& slot, Ref<Label>& note) {
    KQPfUISimpleButton& button = AddBareButton(slot._pivot);
    note = AddLockNote(button._pivot, at::BottomRight({350, 72}, {20, 24}));
    // The position in this list follows the order of the calls in AddSlot: index 0 is the lock for
    // a locked recipe, index 1 the one for no recipe.
    slot._btnForLocked.emplace_back(button);
    return button.GetNode();
}

// Needs `slot._iconItem`, since the unit count and unit price are laid over the picture; AddSlot
// therefore sets the icon first.
void AddSlotNotes(Slot& slot, Node& body) {
    const TextStyle note = style::kNote.Left();
    Node& line = AddGroup(body, "Notes", at::TopStrip(42, 58));
    AddLabel(line, at::LeftStrip(112), note, Term("PhoneOrderedSoFar"));
    slot._textTotalCount = AddLabel(line, at::LeftStrip(90, 112), note.Tinted(color::kInk));

    slot._rootTextStorage = AddGroup(line, "Detail", at::RightStrip(250));
    slot._textStorageTitle = AddLabel(slot._rootTextStorage, at::Columns(0, 0.66f), note.Right());
    slot._textStorage = AddLabel(slot._rootTextStorage, at::Columns(0.7f, 1), note);

    slot._rootUnitCount = AddGroup(slot._iconItem, "Units");
    slot._textUnitCount = AddTag(slot._rootUnitCount, at::TopRight({64, 44}), tone::kOrange);
    slot._textUnitPrice = AddLabel(slot._rootUnitCount, at::BottomStrip(36), style::kHudNote);
}

Slot& AddSlot(Parent parent, const Placement& placement) {
    auto& slot = AddGroup(parent, "Item", placement).Add<Slot>();
    slot._pivot = AddCard(slot).GetNode();
    slot._iconItem = AddIcon(AddWell(slot._pivot, at::LeftStrip(220, 16, 16), 22), at::Fill(4));
    Node& body = AddGroup(slot._pivot, "Body", at::Fill({260, 18, 20, 12}));
    slot._textInventoryItemName =
        AddLabel(body, at::TopStrip(60), style::kHeading.Sized(44).Left());
    AddSlotNotes(slot, body);
    slot._textTotalPrice = AddLabel(body, at::BottomLeft({240, 80}),
                                    style::kHeading.Sized(60).Tinted(color::kGain).Left());

    slot._rootRecipeUnlocked = AddGroup(body, "OnSale");
    slot._btnAddToCart = AddButton(slot._rootRecipeUnlocked, at::BottomRight({240, 104}),
                                   {.title = Term("PhoneAddToCart"), .icon = Symbol::Cart});
    // Both locks are added last and fill the card, so either one, while active, covers the
    // add-to-cart button and takes its taps.
    slot._rootRecipeLocked = AddLock(slot, slot._textUnlocked);
    slot._rootNoRecipeUnlocked = AddLock(slot, slot._textNoRecipe);
    return slot;
}

void BuildCartLine(Node& root) {
    // Minus spans 0 to 92, the count 92 to 152 and plus 152 to 244. The line's total starts at 250
    // and stops 98 from the right, 6 units clear of the delete key.
    constexpr Vec2 kKey{92, 88};
    auto& line = root.Add<KQPfUIOrderAppInventoryCartItem>();
    line._pivot = AddBox(root, at::Fill(), color::kPanel, 24).GetNode();
    line._textInventoryItemName =
        AddLabel(line._pivot, at::TopStrip(52, 4, 16), style::kText.Left());
    Node& keys = AddGroup(line._pivot, "Keys", at::BottomStrip(kKey.y, 8, 10));
    const auto addKey = [&](const Placement& placement, Symbol symbol) -> KQPfUISimpleButton& {
        return AddButton(keys, placement, {.tone = tone::kCream, .icon = symbol, .radius = 24});
    };
    line._btnMinus = addKey(at::Left(kKey), Symbol::Minus);
    line._textUnitCount = AddLabel(keys, at::LeftStrip(60, kKey.x), style::kHeading.Sized(44));
    line._btnPlus = addKey(at::Left(kKey, {kKey.x + 60, 0}), Symbol::Plus);
    line._textTotalPrice = AddLabel(keys, at::Fill({.left = 2 * kKey.x + 66, .right = kKey.x + 6}),
                                    style::kText.Tinted(color::kGain));
    line._btnDelete = addKey(at::Right(kKey), Symbol::Close);
}

KQPfUIOrderAppCart& AddCart(Parent parent, const Placement& placement) {
    constexpr float kBandHeight = 84;
    constexpr float kFootHeight = 216;
    Image& card = AddCard(parent, placement);
    auto& cart = card.GetNode().Add<KQPfUIOrderAppCart>();
    AddTitleBand(card, Term("PhoneCart"), tone::kOrange, kBandHeight);

    const Placement middle = at::Fill({.bottom = kFootHeight, .top = kBandHeight + 6});
    cart._listCart = AddList(card, middle);
    cart._listCart->_spacing = 10;
    cart._listCart->_padding = Insets::Sides(18, 10);
    AddRowTemplate(*cart._listCart, "Line", 150, BuildCartLine);
    cart._rootEmpty = AddGroup(card, "Empty", middle);
    AddIcon(cart._rootEmpty, at::Center({150, 150}, {0, 40}), Symbol::Cart, color::kWell);
    AddLabel(cart._rootEmpty, at::Center({440, 50}, {0, -80}), style::kNote.Sized(34),
             Term("PhoneCartEmpty"));

    Node& foot = AddGroup(card, "Foot", at::BottomStrip(kFootHeight, 0, 22));
    AddBox(foot, at::TopStrip(4), color::kWell, 2);
    Node& sum = AddGroup(foot, "Sum", at::TopStrip(72, 8, 6));
    AddLabel(sum, at::LeftStrip(100), style::kText.Sized(40).Left(), Term("TextTotalSum"));
    cart._textTotalUnitCount =
        AddLabel(sum, at::LeftStrip(100, 104), style::kNote.Sized(36).Left());
    cart._textTotalPrice =
        AddLabel(sum, at::Fill({.left = 210}), style::kHeading.Sized(56).Right());
    cart._btnRemoveAll = AddButton(foot, at::BottomLeft({112, 112}, {0, 20}),
                                   {.tone = tone::kRed, .icon = Symbol::Trash});
    // Inside the side insets of 22 the foot is 476 wide: 112 for the trash button, 348 for this
    // one and 16 between them.
    cart._btnBuy = AddButton(foot, at::BottomRight({kCartWidth - 172, 112}, {0, 20}),
                             {.title = Term("PhoneOrder"), .fontSize = 52});
    return cart;
}

void AddFurniturePage(const PageArea& area) {
    auto& page = AddPage<KQPfUIOrderAppPageStoreInventoryItemBase>(
        area, KQTabMenuItemType::Play_Store_Furniture);
    Node& heading = AddGroup(page._pivotMove, "Heading", at::TopStrip(kHeadingHeight - 8, 0, 12));
    AddLabel(heading, at::Columns(0, 0.4f), style::kHeading.Sized(52).Left(),
             Term("UIMenu_Play_Store_Furniture"));
    // A longer note takes a second line rather than running into the heading.
    AddLabel(heading, at::Columns(0.4f, 1), style::kNote.Right().Wrapped(), Term("PhoneShopNote"));
    page._listViewInventory = AddListWell(page._pivotMove, at::Fill({.top = kHeadingHeight}));
    // With one card to a row the column insets are both 0, so a slot gets the full width.
    AddCardRowTemplate<KQPfUIOrderAppStoreInventoryItemList>(*page._listViewInventory, 217, 1,
                                                             AddSlot);
}

KQPfUIOrderAppFilterItem& AddFilterItem(Parent menu, const Placement& placement, KQMenuKind kind) {
    KQPfUISimpleButton& button = AddBareButton(menu, placement);
    // Item and button share a node. The check takes the first 44 units and the name starts at 64,
    // so the names line up whether or not a check shows.
    auto& item = button.GetNode().Add<KQPfUIOrderAppFilterItem>();
    item._menuKind = kind;
    item._button = button;
    item._imageCheck = AddIcon(button._pivot, at::Left({44, 44}), Symbol::Check, color::kGain);
    item._textFilterName = AddLabel(button._pivot, at::Fill({.left = 64}), style::kText.Left());
    return item;
}

void BuildFilter(Node& root) {
    using enum KQMenuKind;
    constexpr KQMenuKind kKinds[] = {None, HotDog, Taco, Burger};
    constexpr float kItemHeight = 88;
    // Ten above the order app's own canvas, so the menu draws over it.
    AddCanvas(root, order::kPhone + 10);
    auto& filter = root.Add<KQPfUIOrderAppFilter>();
    // Made before the pivot, so the menu lies over it: a tap on a choice reaches the choice, and
    // one elsewhere reaches this button.
    filter._btnEmptyExit = AddBareButton(root);
    // A pivot without size is a point. The panel hangs from it by its top edge, so moving the
    // pivot moves the whole menu.
    filter._pivot = AddGroup(root, "Pivot", at::Center({0, 0}));
    // Four kinds give 352 units, plus a gap at either end.
    const Vec2 size{360, kItemHeight * std::size(kKinds) + 2 * kGap};
    filter._rootScale = AddPanel(filter._pivot, at::Pinned(anchor::kTop, size)).GetNode();
    for (const KQMenuKind kind : kKinds) {
        // The count is read before the append, so it is the index of the new item: the offsets are
        // kGap, then kGap plus 88, 176 and 264.
        const float offset = kGap + kItemHeight * float(filter._filters.size());
        filter._filters.emplace_back(
            AddFilterItem(filter._rootScale, at::TopStrip(kItemHeight, offset, 28), kind));
    }
}

const ContentModule kFilter([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfUIOrderAppFilter, BuildFilter);
});

}  // namespace

void AddStoreTab(const PageArea& area) {
    auto& tab = AddPage<KQPfUIOrderAppPageStore>(area, KQTabMenuItemType::Play_Store);
    tab._durationMove = 0;
    // The right margin of 544 leaves 24 units between the page and the cart.
    AddFurniturePage(AddPageArea(tab, tab._pivotMove, at::Fill({.right = kCartWidth + 24})));
    // The cart hangs on the tab's pivot and not in the page area, so the area's mask does not cut
    // it and it stays put when the child page slides.
    tab._cart = AddCart(tab._pivotMove, at::RightStrip(kCartWidth));
}

}  // namespace order_app
