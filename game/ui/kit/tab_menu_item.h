#pragma once

#include "game/catalog/tab_types.h"
#include "game/ui/kit/optional_parts.h"

class KQPfUIBadge;
class KQPfUISimpleButton;
class RectTransform;

/// One tab of a KQPfUITabMenuControl: active, not active or locked.
class KQPfUITabMenuItem : public Component {
public:
    // Set by the template; all down to the three state roots are required.
    KQTabMenuItemType _tabMenuItemType = KQTabMenuItemType::None;
    Ref<Node> _pivot;
    Ref<KQPfUISimpleButton> _button;
    Ref<Node> _parentNotActivated;
    Ref<Node> _parentActivated;
    Ref<Node> _parentLocked;
    Ref<Node> _center;
    Ref<Image> _imageIcon;
    Ref<Label> _textItemName;
    Color _textColorActive;
    Color _textColorNotActive;
    Ref<KQPfUIBadge> _badge;
    Ref<Node> _rootUpgradeText;

    // Set by the bar.
    int ItemIndex = 0;
    Callback<void(KQPfUITabMenuItem&)> OnTabMenuButtonClicked;

    KQTabMenuItemType TabMenuItemType() const { return _tabMenuItemType; }

    void SetItemIcon(SpritePtr icon) { SetSprite(_imageIcon, std::move(icon)); }
    void SetItemName(std::string_view name) { SetText(_textItemName, name); }
    void ShowItemName(bool show);
    void ShowItemIcon(bool show);
    void ShowMenuItem(bool show) { GetNode().SetActive(show); }
    void ShowBadge(bool show);
    void SetBadgeCount(int count);
    void ShowUpgrdeText(bool show) { SetActive(_rootUpgradeText, show); }

    void SetActiveMenuItem(bool active);
    void LockItem(bool lock);
    bool IsLocked() const { return _isLocked; }

    Node& GetCenterPoint() const { return _center ? *_center : GetNode(); }
    Vec3 GetCenterPosition() const { return GetCenterPoint().Position(); }
    Vec2 GetItemSize() const;

    /// `moveTo` is of its top left corner, from the bar's. A duration of 0 or less jumps.
    void DoLayoutMenuItem(Vec2 moveTo, Vec2 sizeTo, float duration);

protected:
    void OnCreate() override;

private:
    void _RefreshUIForActiveState();

    Ref<RectTransform> _movePivot;
    bool _isActiveItem = false;
    bool _isLocked = false;
    bool _showIcon = true;
};
