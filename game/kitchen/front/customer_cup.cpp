/*
 * Shows a drink being poured into a cup and the lid that closes it. Announcing a menu picks the
 * surface for that drink and empties the cup; the fill amount then widens and lifts that surface.
 * Awake and cleanup set the amount to 0 through the virtual setter, so the derived cup's surface
 * shrinks away with it.
 */
#include "game/kitchen/front/customer_cup.h"

#include "engine/tween/tween.h"

namespace {
constexpr int kHandShowings = 3;
}

void KQPfCustomerCupBase::_OnVerifyAwake() {
    KQPfMenuObjectBase::_OnVerifyAwake();
    if (_lid)
        _lidOriginalScale = _lid->LocalScale();
}

void KQPfCustomerCupBase::_MyAwake() {
    KQPfMenuObjectBase::_MyAwake();
    SetFillAmount(0);
    SetActive(_lid, false);
}

void KQPfCustomerCupBase::Cleanup() {
    KQPfMenuObjectBase::Cleanup();
    _currentMenu = kNoMenu;
    SetFillAmount(0);
    SetActive(_lid, false);
}

void KQPfCustomerCupBase::_KillTween() {
    KQPfMenuObjectBase::_KillTween();
    if (_lid) {
        tween::Kill(*_lid);
        // A pop-in that is cut short would otherwise leave the lid at a partial size.
        _lid->SetLocalScale(_lidOriginalScale);
    }
}

void KQPfCustomerCupBase::CloseLid(float duration) {
    if (!_lid)
        return;
    // The lid's full size is read at awake, and the tween below needs it as its target.
    _VerifyAwake();
    _lid->SetActive(true);
    tween::Kill(*_lid);
    tween::Scale(*_lid, _lidOriginalScale, duration).From(Vec3{0});
}

Node& KQPfCustomerCupBase::_GetTutorialUIHandPoint() const {
    return _posTutorialUIHand ? *_posTutorialUIHand : GetNode();
}

void KQPfCustomerCupBase::TryToShowTutorialHandForClick() {
    _TryToShowTutorialTemporaryHandForClick(&_GetTutorialUIHandPoint(),
                                            TutorialID::TapDrinkToDeliver_UIHand, kHandShowings);
}

void KQPfCustomerCup::_OnVerifyAwake() {
    KQPfCustomerCupBase::_OnVerifyAwake();
    for (const auto& [recipe, surface] : _coffeeSurfaces) {
        // Entries after the first incomplete one are ignored, even complete ones, and are not
        // hidden either.
        if (recipe == kNoMenu || !surface)
            break;
        surface->SetActive(false);
        _suffaceCache[recipe] = surface;
    }
}

void KQPfCustomerCup::NotifyMenu(KQMenuType menuType) {
    _VerifyAwake();
    KQPfCustomerCupBase::NotifyMenu(menuType);
    for (const auto& [recipe, surface] : _suffaceCache)
        surface->SetActive(recipe == menuType);
    // A drink without a surface leaves them all hidden and the fill amount as it was.
    if (Node* surface = _suffaceCache.ValueOr(menuType)) {
        _sufface = surface;
        SetFillAmount(0);
    }
}

void KQPfCustomerCup::SetFillAmount(float fillAmount) {
    KQPfCustomerCupBase::SetFillAmount(fillAmount);
    if (!_sufface)
        return;
    // With the default values, half full gives a width of 1.24 and a height of 0.045. At 0 the
    // scale is zero rather than _scaleFrom, so an empty cup shows no surface.
    const float width = Lerp(_scaleFrom, _scaleTo, fillAmount);
    _sufface->SetLocalScale(fillAmount > 0 ? Vec3{width, 1, width} : Vec3{0});
    _sufface->SetLocalPosition({0, Lerp(_localPosFrom, _localPosTo, fillAmount), 0});
}
