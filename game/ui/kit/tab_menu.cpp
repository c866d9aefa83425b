/*
 * Runs a tab bar: it checks and indexes its tabs once, gives them icons and names, and places them
 * by hand from the size of the bar. Taps and calls from owners meet in SetActiveMenuItem, which
 * moves the active state and lays the bar out again. Lookups run the check themselves, so they
 * also work before OnCreate. The page handler at the end forwards to a bar and answers for one
 * that is absent.
 */
#include "game/ui/kit/tab_menu.h"

#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/asset_managers.h"
#include "game/core/managers.h"
#include "game/core/object_pool.h"
#include "game/effects/chat_bubble.h"
#include "game/tables/locale_handler.h"

namespace {
constexpr Vec3 kBubbleOffset{0, 64, 0};
}

void KQPfUITabMenuControl::_VerifyAwake() {
    if (_awakeVerified || !Wired(_menuItems))
        return;
    for (int index = 0; KQPfUITabMenuItem * tab : _menuItems) {
        const KQTabMenuItemType type = tab ? tab->TabMenuItemType() : KQTabMenuItemType::None;
        // An empty entry counts as type None, so it stops the setup just as a repeated type does.
        // Tabs that passed before it stay in the cache.
        if (!Wired(type != KQTabMenuItemType::None && !_menuItemsCache.Contains(type)))
            return;
        tab->ShowItemName(_showMenuItemName);
        tab->ShowItemIcon(_showMenuItemIcon);
        tab->ItemIndex = index++;
        tab->OnTabMenuButtonClicked = {this, &KQPfUITabMenuControl::_OnTabButtonClicked};
        _menuItemsCache[type] = tab;
        if (Label* name = tab->_textItemName) {
            // The size is recorded before _MatchNameSizes can shrink it, since later passes start
            // again from this value.
            _names.emplace_back(name, name->FontSize());
            name->GetNode().Get<RectTransform>()->onResized.Add(this,
                                                                [this] { _MatchNameSizes(); });
        }
    }
    _menuControlTransform = GetNode().Get<RectTransform>();
    if (!Wired(_menuControlTransform))
        return;
    _awakeVerified = true;
    _menuControlTransform->onResized.Add(this, [this] { _RefreshLayout(false); });
    RebuildLayoutNow(GetNode());
}

void KQPfUITabMenuControl::OnStart() {
    for (KQPfUITabMenuItem* tab : _menuItems) {
        if (!tab)
            continue;
        tab->SetItemIcon(Hub().Sprites->IconOfOrderApp(tab->TabMenuItemType()));
        tab->SetItemName(KQLocaleHandler::StringOf(tab->TabMenuItemType()));
    }
    // Sizes come before names, because the font size that fits depends on the room a tab has. The
    // names must already be set too, as empty ones are not measured.
    _RefreshLayout(false);
    _MatchNameSizes();
}

void KQPfUITabMenuControl::SetActiveMenuItem(int index, bool withChangeEffect) {
    KQPfUITabMenuItem* tab = GetTabMenuItem(index);
    // Choosing the active tab again stops here, so it does not restart a transition.
    if (!tab || index == _activeItemIndex)
        return;
    if (KQPfUITabMenuItem* previous = GetTabMenuItem(_activeItemIndex))
        previous->SetActiveMenuItem(false);
    // The index changes before the layout, which reads it to decide which tab gets the larger
    // size.
    _activeItemIndex = index;
    tab->SetActiveMenuItem(true);
    _RefreshLayout(withChangeEffect);
}

void KQPfUITabMenuControl::SetActiveMenuItem(KQTabMenuItemType type, bool withChangeEffect) {
    if (const KQPfUITabMenuItem* tab = GetTabMenuItem(type))
        SetActiveMenuItem(tab->ItemIndex, withChangeEffect);
}

KQPfUITabMenuItem* KQPfUITabMenuControl::GetTabMenuItem(int index) {
    _VerifyAwake();
    // The cache holds the leading tabs that passed the check, so its count is also the limit for
    // positions in _menuItems.
    return index >= 0 && index < _TabCount() ? _menuItems[index].Get() : nullptr;
}

KQPfUITabMenuItem* KQPfUITabMenuControl::GetTabMenuItem(KQTabMenuItemType type) {
    _VerifyAwake();
    return _menuItemsCache.ValueOr(type);
}

Vec3 KQPfUITabMenuControl::GetTabMenuItemPosition(KQTabMenuItemType type) {
    const KQPfUITabMenuItem* tab = GetTabMenuItem(type);
    return tab ? tab->GetCenterPosition() : Vec3{0};
}

Vec2 KQPfUITabMenuControl::GetTabMenuItemSize(KQTabMenuItemType type) {
    const KQPfUITabMenuItem* tab = GetTabMenuItem(type);
    return tab ? tab->GetItemSize() : Vec2{0};
}

// Finds the size of a tab that is not active by counting the active one as several shares. In a
// row with 450 left after the side spaces, 4 tabs, a gap of 10 and a multiplier of 1.2, it is (450
// - 30) / 4.2 = 100. The active tab then gets 120, and 300 + 120 + 30 fills the 450. Across the
// bar, a tab takes what the spaces leave.
Vec2 KQPfUITabMenuControl::_NormalTabSize() const {
    const int along = _layoutStyle == KQLayoutStyle::Horizontal ? 0 : 1;
    const auto others = static_cast<float>(_TabCount() - 1);
    // Until a tab is active, they all count as one share.
    const float shares = others + (_activeItemIndex >= 0 ? _activeItemSizeMultiplier[along] : 1);
    Vec2 size = _menuControlTransform->Size() -
                Insets{_leftSpace, _bottomSpace, _rightSpace, _topSpace}.Total();
    size[along] = _fixedSize ? _fixedLength : (size[along] - _gap * others) / shares;
    return size;
}

void KQPfUITabMenuControl::_RefreshLayout(bool withEffect) {
    // A bar with a single tab is not laid out and keeps the placement it has.
    if (_TabCount() < 2 || !_menuControlTransform)
        return;
    const bool isRow = _layoutStyle == KQLayoutStyle::Horizontal;
    const Vec2 normalSize = _NormalTabSize();
    Vec2 cursor{_leftSpace, _topSpace};
    for (KQPfUITabMenuItem* tab : _menuItems) {
        if (!tab)
            continue;
        const bool active = tab->ItemIndex == _activeItemIndex;
        const Vec2 size = active ? normalSize * _activeItemSizeMultiplier : normalSize;
        // In the row of the example above, the active tab grows from 100 to 120 and so starts 20
        // higher. The shift is not added to the cursor, so the tabs after it stay on the line.
        const Vec2 rise{0, isRow ? size.x - normalSize.x : 0};
        tab->DoLayoutMenuItem(cursor + rise, size, withEffect ? _itemTransitionDuration : 0);
        // Y grows upwards here, so a column advances by subtracting.
        cursor += isRow ? Vec2{size.x + _gap, 0} : Vec2{0, -size.y - _gap};
    }
}

// Works in two passes. The first puts the names back to their recorded size and finds the smallest
// size that the label layout settles on; the second lowers the larger ones to it. If names set at
// 30, 30 and 24 fit at 30, 22 and 24, all three become 22. With no text to measure, common stays
// infinite and nothing changes.
void KQPfUITabMenuControl::_MatchNameSizes() {
    float common = kInfinity;
    for (auto& [name, designed] : _names)
        if (name && !name->Text().empty()) {
            // Without this reset a name would be measured at its earlier reduced size and could
            // not grow back when the bar gets wider.
            name->SetFontSize(designed);
            common = std::min(common, name->Layout().fontSize);
        }
    for (auto& [name, designed] : _names)
        if (name && common < designed)
            name->SetFontSize(common);
}

void KQPfUITabMenuControl::_OnTabButtonClicked(KQPfUITabMenuItem& tab) {
    // A locked tab neither becomes active nor reaches the owner's callback.
    if (tab.IsLocked()) {
        _ShowComingSoon(tab);
        return;
    }
    // The tab is made active before the callback, so a handler that asks for the active index gets
    // the new one.
    SetActiveMenuItem(tab.ItemIndex, true);
    OnTabMenuClicked(tab);
}

void KQPfUITabMenuControl::_ShowComingSoon(const KQPfUITabMenuItem& tab) {
    // The previous bubble goes back first, so repeated taps on locked tabs leave one bubble for
    // this bar.
    ReturnToPool(_dlgChatCommingSoon);
    auto* bubble = Pool().PopupObject<KQPfUIEffectChatDialog>(PoolId::KQPfUIEffectChatDialog);
    if (!bubble)
        return;
    _dlgChatCommingSoon = bubble;
    bubble->SetMessage(KQLocaleHandler::GetLocalizedString("TextCOMINGSOON"));
    bubble->SetPositionInUGUI(tab.GetCenterPosition() + kBubbleOffset);
    bubble->StartEffect(0, nullptr);
}

void KQPfUIMyGameTabMenuHandler::OnCreate() {
    // The lambda looks up the handler's own callback at the time of the tap, so an owner may set
    // it after this point.
    if (_tabMenu)
        _tabMenu->OnTabMenuClicked = {this, [this](auto& tab) { OnTabMenuButtonClicked(tab); }};
}

void KQPfUIMyGameTabMenuHandler::SetActiveTabMenuItem(KQTabMenuItemType type,
                                                      bool withChangeEffect) {
    if (_tabMenu)
        _tabMenu->SetActiveMenuItem(type, withChangeEffect);
}

int KQPfUIMyGameTabMenuHandler::GetActiveTabMenuItemIndex() const {
    // -1 is also what a bar reports before a tab is active, so callers need no separate case for
    // an absent bar.
    return _tabMenu ? _tabMenu->GetActiveMenuItemIndex() : -1;
}

KQPfUITabMenuItem* KQPfUIMyGameTabMenuHandler::GetTabMenuItemOf(KQTabMenuItemType type) const {
    return _tabMenu ? _tabMenu->GetTabMenuItem(type) : nullptr;
}

KQPfUITabMenuItem* KQPfUIMyGameTabMenuHandler::GetTabMenuItemAt(int index) const {
    return _tabMenu ? _tabMenu->GetTabMenuItem(index) : nullptr;
}

Vec3 KQPfUIMyGameTabMenuHandler::GetTabMenuItemPosition(KQTabMenuItemType type) const {
    return _tabMenu ? _tabMenu->GetTabMenuItemPosition(type) : Vec3{0};
}

Vec2 KQPfUIMyGameTabMenuHandler::GetTabMenuItemSize(KQTabMenuItemType type) const {
    return _tabMenu ? _tabMenu->GetTabMenuItemSize(type) : Vec2{0};
}

void KQPfUIMyGameTabMenuHandler::LockTabMenuItem(KQTabMenuItemType type, bool lock) {
    if (_tabMenu)
        _tabMenu->LockTabMenuItem(type, lock);
}
