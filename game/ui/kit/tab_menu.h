#pragma once

#include "engine/core/ordered.h"
#include "game/ui/kit/tab_menu_item.h"

class KQPfUIEffectChatDialog;

/// The tab bar of the phone apps. It lays its tabs out in a row or a column, with the active one
/// larger, and sets all their names in one size: the largest at which each fits its tab. An index
/// or a type that has no tab changes nothing, and gives null or zero.
class KQPfUITabMenuControl : public Component {
public:
    enum class KQLayoutStyle : int32_t { Horizontal, Vertical };

    // Set by the template.
    std::vector<Ref<KQPfUITabMenuItem>> _menuItems;  ///< Each of another type.
    KQLayoutStyle _layoutStyle = KQLayoutStyle::Horizontal;
    bool _fixedSize = false;  ///< Tabs are `_fixedLength` long instead of sharing the bar.
    float _fixedLength = 128;
    bool _showMenuItemName = true;
    bool _showMenuItemIcon = true;
    float _gap = 0;
    float _leftSpace = 0;
    float _rightSpace = 0;
    float _topSpace = 0;  ///< Moves the tabs up, not down.
    float _bottomSpace = 0;
    /// In a row, the active tab also rises by the width that it gains.
    Vec2 _activeItemSizeMultiplier{1.2f, 1};
    float _itemTransitionDuration = 0.2f;

    /// After a tap on an unlocked tab, also on the active one.
    Callback<void(KQPfUITabMenuItem&)> OnTabMenuClicked;

    void SetActiveMenuItem(int index, bool withChangeEffect);
    void SetActiveMenuItem(KQTabMenuItemType type, bool withChangeEffect);
    /// -1 until an owner activates a tab.
    int GetActiveMenuItemIndex() const { return _activeItemIndex; }

    KQPfUITabMenuItem* GetTabMenuItem(int index);
    KQPfUITabMenuItem* GetTabMenuItem(KQTabMenuItemType type);
    Vec3 GetTabMenuItemPosition(KQTabMenuItemType type);
    Vec2 GetTabMenuItemSize(KQTabMenuItemType type);

    /// These three take an index or a type.
    void LockTabMenuItem(auto key, bool lock) {
        if (KQPfUITabMenuItem* tab = GetTabMenuItem(key))
            tab->LockItem(lock);
    }
    void ShowTabMenuItemBadge(auto key, bool show) {
        if (KQPfUITabMenuItem* tab = GetTabMenuItem(key))
            tab->ShowBadge(show);
    }
    void ShowTabMenuItemUpgradeText(auto key, bool show) {
        if (KQPfUITabMenuItem* tab = GetTabMenuItem(key))
            tab->ShowUpgrdeText(show);
    }

protected:
    void OnCreate() override { _VerifyAwake(); }
    void OnStart() override;

private:
    void _VerifyAwake();
    int _TabCount() const { return _menuItemsCache.Count(); }
    Vec2 _NormalTabSize() const;
    void _RefreshLayout(bool withEffect);
    void _MatchNameSizes();
    void _OnTabButtonClicked(KQPfUITabMenuItem& tab);
    void _ShowComingSoon(const KQPfUITabMenuItem& tab);

    OrderedMap<KQTabMenuItemType, Ref<KQPfUITabMenuItem>> _menuItemsCache;
    /// Each tab's name as the template sets it, which is the most that it may grow back to.
    std::vector<std::pair<Ref<Label>, float>> _names;
    Ref<RectTransform> _menuControlTransform;
    int _activeItemIndex = -1;
    Lease<KQPfUIEffectChatDialog> _dlgChatCommingSoon;
    bool _awakeVerified = false;
};

/// A page's handle on its tab bar, which may be absent.
class KQPfUIMyGameTabMenuHandler : public Component {
public:
    // Set by the template.
    Ref<KQPfUITabMenuControl> _tabMenu;

    Callback<void(KQPfUITabMenuItem&)> OnTabMenuButtonClicked;

    void SetActiveTabMenuItem(KQTabMenuItemType type, bool withChangeEffect);
    int GetActiveTabMenuItemIndex() const;
    KQPfUITabMenuItem* GetTabMenuItemOf(KQTabMenuItemType type) const;
    KQPfUITabMenuItem* GetTabMenuItemAt(int index) const;
    Vec3 GetTabMenuItemPosition(KQTabMenuItemType type) const;
    Vec2 GetTabMenuItemSize(KQTabMenuItemType type) const;
    void LockTabMenuItem(KQTabMenuItemType type, bool lock);

    /// No tab's badge or lock depends on the state of the game.
    void RefreshBadge() {}
    void RefreshLockStatus() {}

protected:
    void OnCreate() override;
};
