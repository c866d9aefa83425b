/*
 * Unrolls a list of food kinds from a point on the screen and rolls it up again. A click on an
 * item only passes its kind to the popup's callback; ticking and closing are left to
 * SetCheckedMenuKind and HideDialogBox. Both ways of closing share _RollUp, which runs the stored
 * exit action and then gives the popup back.
 */
#include "game/order_app/filter.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/tables/locale_handler.h"
#include "game/ui/kit/buttons/simple_button.h"

namespace {
constexpr float kRollDuration = 0.25f;
// Only y is 0, so the list folds in height and keeps its width.
constexpr Vec3 kRolledUp{1, 0, 1};
}  // namespace

void KQPfUIOrderAppFilterItem::OnCreate() {
    if (!Wired(_button))
        return;
    _button->OnClick(this, [this] { OnFilterButtonClicked(*this); });
    SetText(_textFilterName, _menuKind == KQMenuKind::None ? Localized(terms::TextFilterAll)
                                                           : KQLocaleHandler::NameOf(_menuKind));
}

void KQPfUIOrderAppFilterItem::SetChecked(bool checked) { SetActive(_imageCheck, checked); }

void KQPfUIOrderAppFilter::OnCreate() {
    if (!Wired(_pivot) || !Wired(_rootScale) || !Wired(_btnEmptyExit))
        return;
    _btnEmptyExit->OnClick(this, [this] {
        // Stops a second press during the roll-up. CleanupObjectPool enables the button again for
        // the next use.
        _btnEmptyExit->SetEnabled(false);
        _RollUp();
    });
    for (KQPfUIOrderAppFilterItem* filter : _filters)
        filter->OnFilterButtonClicked = {
            this, [this](auto& item) { OnButtonOrderAppFilterItemClicked(item._menuKind); }};
}

void KQPfUIOrderAppFilter::SetCheckedMenuKind(KQMenuKind kind) {
    for (KQPfUIOrderAppFilterItem* filter : _filters)
        filter->SetChecked(filter->_menuKind == kind);
}

void KQPfUIOrderAppFilter::ShowDialogBox(Vec3 position, Action onExit) {
    _pivot->SetActive(false);
    _onExit = std::move(onExit);
    StartRoutine(_CoroutineShow(position));
}

Routine KQPfUIOrderAppFilter::_CoroutineShow(Vec3 position) {
    co_await NextFrame();
    _pivot->SetActive(true);
    _pivot->SetPosition(position);
    tween::Scale(*_rootScale, Vec3{1}, kRollDuration).From(kRolledUp).SetUnscaled();
}

void KQPfUIOrderAppFilter::HideDialogBox(Action onExit) {
    _onExit = std::move(onExit);
    _RollUp();
}

void KQPfUIOrderAppFilter::_RollUp() {
    const auto finish = [this] {
        // Has to come before DestroySelf, because CleanupObjectPool clears _onExit.
        _onExit.Take()();
        DestroySelf();
    };
    // A show routine may still be waiting for its frame; it would turn the pivot on and start
    // unrolling against the tween below.
    StopAllRoutines();
    tween::Kill(_rootScale);
    tween::Scale(*_rootScale, kRolledUp, kRollDuration).SetUnscaled().OnComplete({this, finish});
}

void KQPfUIOrderAppFilter::CleanupObjectPool() {
    tween::Kill(_rootScale);
    _onExit = nullptr;
    OnButtonOrderAppFilterItemClicked = nullptr;
    _rootScale->SetLocalScale(kRolledUp);
    _pivot->SetActive(false);
    _btnEmptyExit->SetEnabled(true);
}
