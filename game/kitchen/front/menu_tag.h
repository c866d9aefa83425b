#pragma once

#include "engine/render/sprite.h"
#include "game/kitchen/interactable.h"

class Image;
class Label;
class SpriteRenderer;

/// One face of a price sign, in the world or on the screen.
class KQPfMenuTagScreen : public SceneObjectProperty {
public:
    // Set by the template; each is optional.
    Ref<SpriteRenderer> _spriteMenuIcon;
    Ref<Label> _tmProMenuName;
    Ref<Image> _imgMenuIcon;
    Ref<Label> _textMenuName;
    Ref<Node> _rootLocked;
    Color _colIconLocked = Color::White();
    Ref<Node> _rootUnlocked;
    Color _colIconUnlocked = Color::White();
    Ref<Label> _tmProPrice;
    Ref<Label> _textPrice;

    void SetMenuIcon(const SpritePtr& sprite);
    void SetMenuName(std::string_view text);
    void SetPriceString(std::string_view text);
    void SetAcquired(bool acquired);
};

/// The price sign of one menu. It reads its menu on its first frame, and again when it is told to.
class KQPfMenuTag : public KQPfInteractableObjectBase {
public:
    // Set by the template.
    std::vector<Ref<KQPfMenuTagScreen>> _menuScreen;
    KQMenuType _menuType = kNoMenu;

    KQMenuType MenuType() const { return _menuType; }
    void RefreshPrice();
    void RefreshUnlockStatus();

    /// It never falls.
    void EnableGravity(bool) override { KQPfInteractableObjectBase::EnableGravity(false); }

protected:
    void _MyStart() override;

private:
    void _RefreshDescription();
};
