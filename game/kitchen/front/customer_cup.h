#pragma once

#include "game/kitchen/food/menu_object.h"

/// The cup that stands for a drink.
class KQPfCustomerCupBase : public KQPfMenuObjectBase {
public:
    // Set by the template; each is optional.
    Ref<Node> _posTop;
    Ref<Node> _posPouring;  ///< Where a stream meets it.
    Ref<Node> _lid;         ///< Hidden until it is closed.
    Ref<Node> _posTutorialUIHand;

    Vec3 GetPositionTop() const { return (_posTop ? *_posTop : GetNode()).Position(); }
    Vec3 GetPositionPouring() const { return (_posPouring ? *_posPouring : GetNode()).Position(); }

    /// In 0..1.
    float GetFillAmount() const { return _fillAmount; }
    virtual void SetFillAmount(float fillAmount) { _fillAmount = fillAmount; }
    /// The drink that is being poured into it.
    KQMenuType CurrentMenu() const { return _currentMenu; }
    virtual void NotifyMenu(KQMenuType menuType) { _currentMenu = menuType; }

    bool HasLid() const override { return _lid; }
    /// The lid pops in.
    void CloseLid(float duration) override;
    void TryToShowTutorialHandForClick() override;
    /// At once, whatever the times.
    void DestroySelf(float = 0, float = 0) override { KQObjectPoolItemBase::DestroySelf(); }
    /// Empty and open.
    void Cleanup() override;

protected:
    void _MyAwake() override;
    void _OnVerifyAwake() override;
    void _KillTween() override;
    Node& _GetTutorialUIHandPoint() const override;

private:
    Vec3 _lidOriginalScale{1};
    KQMenuType _currentMenu = kNoMenu;
    float _fillAmount = 0;
};

/// A cup in which the drink is seen to rise.
class KQPfCustomerCup : public KQPfCustomerCupBase {
public:
    struct Surface {
        KQMenuType Recipe = kNoMenu;
        Ref<Node> Sufface;
    };

    // Set by the template.
    std::vector<Surface> _coffeeSurfaces;  ///< An incomplete entry ends the list.
    float _scaleFrom = 1;                  ///< The surface's width, empty and full.
    float _scaleTo = 1.48f;
    float _localPosFrom = 0;  ///< Its height in metres, empty and full.
    float _localPosTo = 0.09f;

    void SetFillAmount(float fillAmount) override;
    /// Shows that drink's surface, empty, and hides the others.
    void NotifyMenu(KQMenuType menuType) override;

protected:
    void _OnVerifyAwake() override;

private:
    OrderedMap<KQMenuType, Ref<Node>> _suffaceCache;
    Ref<Node> _sufface;
};
