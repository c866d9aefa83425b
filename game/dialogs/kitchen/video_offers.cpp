/*
 * Runs video offers that can stand without being visible: _isEnabled says whether one is on offer,
 * the panel's own state whether it shows, and a button reports only when both hold. The experience
 * boost adds nothing but its button. The staff offer also counts down and may have to wait; a
 * showing it can't grant at once is kept in _showWhenClear, which OnUpdate tries again.
 */
#include "game/dialogs/kitchen/video_offers.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/money.h"
#include "game/effects/floating_numbers.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/tutorial/hand_fit.h"

void VideoOfferBase::DisableRV() {
    _isEnabled = false;
    HideDialog(false);
}

void VideoOfferBase::TryToShow(bool withEffect) {
    if (_isEnabled)
        ShowDialog(withEffect);
}

void VideoOfferBase::CleanupObjectPool() {
    SlideInPanel::CleanupObjectPool();
    _isEnabled = false;
}

void VideoOfferBase::_BindButton(KQPfUISimpleButton& button, const Action& report) {
    button.OnClick(this, [this, report] {
        if (_isEnabled && IsShowing())
            report();
    });
}

void KQPfUIXPBoostByRV::OnCreate() {
    VideoOfferBase::OnCreate();
    if (Wired(_btnApplyXPBoost))
        _BindButton(*_btnApplyXPBoost, {this, [this] { OnButtonClicked(); }});
}

void KQPfUIHireStaffByRV::OnCreate() {
    VideoOfferBase::OnCreate();
    if (!Wired(_iconStaff) || !Wired(_textRemainedTime) || !Wired(_btnFillTrayByRV))
        return;
    _BindButton(*_btnFillTrayByRV, {this, [this] { OnButtonHireStaffByRV(); }});
    _ShowRemainedTime();
}

void KQPfUIHireStaffByRV::EnableRV(float duration) {
    _isEnabled = true;
    _remainedTime = duration;
    _ShowRemainedTime();
}

void KQPfUIHireStaffByRV::SetStaffType(KQStaffType staffType) {
    SetSprite(_iconStaff, Tables().StaffInfo.IconOfStaff(staffType));
}

void KQPfUIHireStaffByRV::TryToShow(bool withEffect) {
    _showWhenClear.reset();
    if (!_isEnabled)
        return;
    if (IsShowing() || (!_coveredByDialog && _IsItsPlaceClear()))
        ShowDialog(withEffect);
    else
        _showWhenClear = withEffect;
}

void KQPfUIHireStaffByRV::SetCoveredByDialog(bool covered) {
    // The new state is stored in any case; only a change to covered, with the offer showing, goes
    // on from here.
    if (std::exchange(_coveredByDialog, covered) == covered || !covered || !IsShowing())
        return;
    HideDialog(false);
    // Holds false rather than being empty: the offer is to come back, but without its slide.
    _showWhenClear = false;
}

void KQPfUIHireStaffByRV::TryToHide(bool withEffect) {
    _showWhenClear.reset();
    VideoOfferBase::TryToHide(withEffect);
}

bool KQPfUIHireStaffByRV::_IsItsPlaceClear() const {
    const std::optional<Rect> place = _ScreenRectAtRest();
    if (!place)
        return true;
    return std::ranges::none_of(GetScenes().FindAll<KQPfUIEffectMoneyEarningText>(),
                                [&](const KQPfUIEffectMoneyEarningText* figure) {
                                    if (!figure->_text || !figure->_text->IsActiveAndEnabled())
                                        return false;
                                    const Rect drawn = ScreenRectOf(figure->_text->GetNode());
                                    // Strict comparisons let edges touch: a place from x 100 to
                                    // 200 is clear of a figure that starts at 200, as 200 < 200
                                    // fails.
                                    return drawn.min.x < place->Max().x &&
                                           place->min.x < drawn.Max().x &&
                                           drawn.min.y < place->Max().y &&
                                           place->min.y < drawn.Max().y;
                                });
}

void KQPfUIHireStaffByRV::OnUpdate() {
    // DisableRV leaves a waiting showing in place, so it is dropped here once the offer has ended.
    if (_showWhenClear && !_isEnabled)
        _showWhenClear.reset();
    if (_showWhenClear && !_coveredByDialog && _IsItsPlaceClear())
        ShowDialog(*std::exchange(_showWhenClear, std::nullopt));
    if (!_isEnabled || !IsShowing())
        return;
    // An offer of 10 seconds that is put away after 4 comes back with 6.
    _remainedTime -= Time::Delta();
    _ShowRemainedTime();
    if (_remainedTime <= 0) {
        HideDialog(true);
        _isEnabled = false;
    }
}

void KQPfUIHireStaffByRV::_ShowRemainedTime() {
    // The last step can overshoot, as from 0.01 by 0.03 to -0.02, and the label then shows zero.
    SetText(_textRemainedTime, AfxGlobal::TimeToString(std::max(_remainedTime, 0.0f), false, true));
}
