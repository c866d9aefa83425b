/*
 * Lays out page nodes and the masked windows that they slide through; SetUpPage gives a page its
 * pivots, which AddSubTabs and AddPageArea can then build on.
 */
#include "content/screens/phone/pages.h"

using namespace kit;

namespace phone {
namespace {

constexpr float kSlideDuration = 0.22f;
/// What the window lets through around a page: its shadows and rims.
constexpr float kOverhang = 14;
constexpr float kTabsHeight = 88;

}  // namespace

Node& SetUpPage(PhonePage& page, KQTabMenuItemType type, Vec2 hideOffset) {
    page._tabpageType = type;
    page._pivotShow = AddGroup(page, "Show");
    page._pivotMove = AddGroup(page._pivotShow, "Move");
    page._hideLocalPos = {hideOffset, 0};
    page._durationMove = kSlideDuration;
    return *page._pivotMove;
}

PageArea AddPageArea(PhonePage& owner, Parent parent, const Placement& placement, Axis axis) {
    Node& mask = AddGroup(AddGroup(parent, "Area", placement), "Mask", at::Fill(-kOverhang));
    mask.Add<RectMask>();
    // Taken from the mask, so the overhang counts: an area 1000 wide has a mask of 1028, and a
    // page moved by -1028 takes even its 14 units of shadow out of view. The enclosing nodes need
    // their final size by now.
    const Vec2 size = RectOf(mask).Size();
    return {owner, AddGroup(mask, "Pages", at::Fill(kOverhang)),
            axis == Axis::Horizontal ? Vec2{-size.x, 0} : Vec2{0, size.y}};
}

PageArea AddSubTabs(PhonePage& page, const std::vector<Tab>& tabs) {
    page._tabMainMenu = AddTabBar(page._pivotMove, at::TopStrip(kTabsHeight), tabs);
    return AddPageArea(page, page._pivotMove, at::Fill({.top = kTabsHeight + kGap}));
}

ListView& AddListWell(Parent parent, const Placement& placement) {
    return AddList(AddWell(parent, placement), at::Fill());
}

}  // namespace phone
