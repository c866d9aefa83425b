#pragma once

#include "content/screens/kit/kit.h"
#include "game/ui/phone/phone_page.h"

/// Builders for the page trees of both phones.
namespace phone {

/// A page's children, and where they show.
struct PageArea {
    PhonePage& owner;
    Node& window;  ///< It cuts off what slides out of it.
    Vec2 slide;
};

/// Gives `page` its type and its two pivots, which fill its node. Returns the one to build on.
Node& SetUpPage(PhonePage& page, KQTabMenuItemType type, Vec2 hideOffset = {0, 0});

/// Makes room for the children of `owner`, which slide through it along `axis`.
PageArea AddPageArea(PhonePage& owner, kit::Parent parent, const Placement& placement,
                     Axis axis = Axis::Horizontal);
/// Fills `page` with a row of tabs, and the room for those children under it.
PageArea AddSubTabs(PhonePage& page, const std::vector<kit::Tab>& tabs);

/// A child page that fills the area; build it under its `_pivotMove`. The first is the default.
template <class Page>
Page& AddPage(const PageArea& area, KQTabMenuItemType type) {
    Page& page = kit::AddGroup(area.window, std::string(EnumName(type))).template Add<Page>();
    SetUpPage(page, type, area.slide);
    area.owner._tabPages.emplace_back(page);
    return page;
}

/// A vertical list in a well.
ListView& AddListWell(kit::Parent parent, const Placement& placement = kit::at::Fill());

/// Gives the list its row template: a `Row`, derived from CardRow, with `count` cards side by side.
/// `addCard` takes a parent and a placement, and returns the card.
template <class Row>
void AddCardRowTemplate(ListView& list, float height, int count, auto addCard) {
    kit::AddRowTemplate(list, "Cards", height, [=](Node& root) {
        constexpr float kGap = 18;
        auto& row = root.Add<Row>();
        for (int column = 0; column < count; ++column) {
            const float from = float(column) / float(count);
            const float to = float(column + 1) / float(count);
            const Insets gaps{.left = kGap * from, .right = kGap * (1 - to)};
            row._itemList.emplace_back(addCard(root, kit::at::Columns(from, to, gaps)));
        }
    });
}

}  // namespace phone
