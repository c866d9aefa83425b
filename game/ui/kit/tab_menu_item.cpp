/*
 * Holds the look and the placement of one tab. The active and locked flags both lead to one
 * refresh that sets the state roots, the icon and the name colour together, while the bar decides
 * position and size and hands them to DoLayoutMenuItem.
 */
#include "game/ui/kit/tab_menu_item.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "game/ui/kit/buttons/simple_button.h"

void KQPfUITabMenuItem::OnCreate() {
    if (!Wired(_tabMenuItemType != KQTabMenuItemType::None) || !Wired(_pivot) || !Wired(_button))
        return;
    _button->OnButtonClicked = {this, [this](auto&) { OnTabMenuButtonClicked(*this); }};
    if (!Wired(_parentNotActivated) || !Wired(_parentActivated) || !Wired(_parentLocked))
        return;
    _movePivot = GetNode().Get<RectTransform>();
    if (!Wired(_movePivot))
        return;
    // The bar gives positions from its top left corner, so anchors and pivot must be there for
    // them to land right.
    _movePivot->SetAnchorsAndPivot(anchor::kTopLeft);
    if (!_imageIcon || !_textItemName)
        return;
    _RefreshUIForActiveState();
    ShowBadge(false);
    ShowUpgrdeText(false);
}

void KQPfUITabMenuItem::ShowItemName(bool show) {
    if (_textItemName)
        _textItemName->SetEnabled(show);
}

void KQPfUITabMenuItem::ShowItemIcon(bool show) {
    // The wish is remembered because a lock also hides the icon; unlocking brings it back only if
    // it was wanted.
    _showIcon = show;
    if (_imageIcon)
        _imageIcon->SetEnabled(show);
}

void KQPfUITabMenuItem::ShowBadge(bool show) {
    if (_badge)
        _badge->ShowBadge(show);
}

void KQPfUITabMenuItem::SetBadgeCount(int count) {
    if (_badge)
        _badge->SetBadgeCount(count);
}

void KQPfUITabMenuItem::SetActiveMenuItem(bool active) {
    // The exchange stores the new state and yields the old one, so a repeated call skips the
    // refresh.
    if (std::exchange(_isActiveItem, active) != active)
        _RefreshUIForActiveState();
}

void KQPfUITabMenuItem::LockItem(bool lock) {
    if (std::exchange(_isLocked, lock) != lock)
        _RefreshUIForActiveState();
}

Vec2 KQPfUITabMenuItem::GetItemSize() const { return _button ? _button->GetButtonSize() : Vec2{0}; }

void KQPfUITabMenuItem::DoLayoutMenuItem(Vec2 moveTo, Vec2 sizeTo, float duration) {
    if (!_movePivot)
        return;
    // A transition still under way would pull the tab back towards its old target, also after a
    // jump.
    tween::Kill(GetNode());
    if (duration > 0) {
        tween::MoveAnchored(*_movePivot, moveTo, duration);
        tween::SizeDelta(*_movePivot, sizeTo, duration);
    } else {
        _movePivot->SetAnchoredPosition(moveTo);
        _movePivot->SetSizeDelta(sizeTo);
    }
}

void KQPfUITabMenuItem::_RefreshUIForActiveState() {
    // A lock outranks the active state: a tab that is both shows just the locked root and has the
    // colour of an inactive name.
    const bool lit = _isActiveItem && !_isLocked;
    SetActive(_parentLocked, _isLocked);
    SetActive(_parentActivated, lit);
    SetActive(_parentNotActivated, !lit && !_isLocked);
    if (_imageIcon)
        _imageIcon->SetEnabled(_showIcon && !_isLocked);
    if (_textItemName)
        _textItemName->SetColor(lit ? _textColorActive : _textColorNotActive);
}
