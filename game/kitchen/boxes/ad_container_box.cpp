/*
 * Shows a gift box whose sign carries a countdown, and offers its exchange to an empty hand.
 * ShowBox stores type and count before it makes the pivot visible, and the offer stands until
 * Cleanup puts the type back to None. The remaining seconds come from outside and are only
 * displayed here.
 */
#include "game/kitchen/boxes/ad_container_box.h"

#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "game/core/money.h"

void KQPfADContainerBox::_MyAwake() {
    KQPfInteractableObjectBase::_MyAwake();
    if (Wired(_pivot) && Wired(_frameAD) && Wired(_textRemainedSecond))
        _pivot->SetActive(_bShow);
}

void KQPfADContainerBox::Cleanup() {
    KQPfInteractableObjectBase::Cleanup();
    _adProductType = KQType::None;
    _adProductCount = 0;
    ShowObject(false, false);
    _remainedSecond = 0;
    _ShowRemainedTime();
}

void KQPfADContainerBox::ShowBox(KQType adProductType, int count) {
    if (adProductType == KQType::None || count <= 0)
        return;
    _adProductType = adProductType;
    _adProductCount = count;
    ShowObject(true, false);
}

InteractionOffers KQPfADContainerBox::GetInteractableActionsForTarget(
    KQPfInteractableObjectBase* holding) {
    if (holding || _adProductType == KQType::None)
        return {};
    return {KQInteractionType::ADContainerBox_Collect};
}

void KQPfADContainerBox::ShowObject(bool show, bool) {
    _bShow = show;
    _pivot->SetActive(show);
}

void KQPfADContainerBox::SetRemainedTime(int remainedSecond) {
    // The text is rebuilt only on a change: after 30, a second 30 does nothing and 29 redraws.
    if (std::exchange(_remainedSecond, remainedSecond) != remainedSecond)
        _ShowRemainedTime();
}

void KQPfADContainerBox::_ShowRemainedTime() {
    _textRemainedSecond->SetText(AfxGlobal::TimeToString(_remainedSecond, false, true));
}

void KQPfADContainerBox::OnUpdate() {
    if (const Camera* camera = Camera::Main()) {
        const Vec3 sign = _frameAD->Position();
        // With the height difference dropped, the sign turns about the vertical alone: an offset
        // of (3, 2, 4) becomes (3, 0, 4).
        _frameAD->LookAt(sign + Flat(camera->GetNode().Position() - sign));
    }
}
