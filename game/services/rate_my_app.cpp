/*
 * Shows a star dialog and, when a high enough rating is submitted, goes on to the platform's
 * review prompt. TryToShowRateMyApp checks a stored count, creates the dialog and hands it OnRated
 * as the exit callback, so the answer comes back to this file through _ProcessExit. OnRated then
 * calls on KQRateMyApp, a component on a node of its own, whose routine requests a review,
 * launches it and finally destroys the node.
 */
#include "game/services/rate_my_app.h"

#include "engine/core/containers.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/sdk/review_prompt.h"
#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/managers.h"
#include "game/core/object_pool.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/kit/utilities.h"

namespace {

constexpr int kFewestStarsForReview = 4;
constexpr float kReviewDelay = 0.1f;

// Both conditions count: a dialog that is declined untouched still reports its initial five stars,
// with submitted false.
void OnRated(bool submitted, int starCount) {
    if (submitted && starCount >= kFewestStarsForReview)
        KQRateMyApp::Instance()->AskForNativeReviewNow();
}

}  // namespace

void TryToShowRateMyApp() {
    ArchiveAppInfo& info = Hub().Archive->AppInfo();
    if (info.RateMyApp_GetShownCount() > 0)
        return;
    // The count is raised only once the dialog exists, so a failed creation leaves a later call
    // free to try again.
    if (auto* dialog = Pool().CreateObject<KQPfUIRateMyApp>(PoolId::KQPfUIRateMyApp)) {
        info.RateMyApp_IncreaseShownCount(true);
        dialog->ShowDialogBox(true, {Owner::Forever(), OnRated});
    }
}

void KQPfUIRateMyApp::OnCreate() {
    if (!Wired(_pivot) || !Wired(_btnSubmit) || !Wired(_btnNotSubmit) || !Wired(_stars))
        return;
    const Action decline{this, [this] { _ProcessExit(false); }};
    _BindExitButtons(decline);
    _btnNotSubmit->OnClick(this, decline);
    _btnSubmit->OnClick(this, [this] { _ProcessExit(true); });
    for (int i = 0; i < CountOf(_stars); ++i) {
        // The index lets one handler serve all the stars: the third button carries 2, which
        // _OnStarClicked turns into a rating of 3, and _ShowStars then lights indexes 0 to 2.
        _stars[i].StarButton->CustomDataInt = i;
        _stars[i].StarButton->OnButtonClicked = {this, &KQPfUIRateMyApp::_OnStarClicked};
    }
    _ShowStars();
}

void KQPfUIRateMyApp::ShowDialogBox(bool withEffect, Callback<void(bool, int)> onExit) {
    _OnExit = std::move(onExit);
    _ShowUI(true, withEffect);
}

void KQPfUIRateMyApp::_OnStarClicked(KQPfUISimpleButton& button) {
    _currentStarRating = Clamp(button.CustomDataInt + 1, 1, CountOf(_stars));
    _ShowStars();
}

void KQPfUIRateMyApp::_ShowStars() {
    for (int i = 0; i < CountOf(_stars); ++i)
        _stars[i].StarOnOff->SetIsOn(i < _currentStarRating);
}

KQRateMyApp* KQRateMyApp::Instance() {
    struct Registration {
        Ref<KQRateMyApp> instance;
    };
    Ref<KQRateMyApp>& instance = PerEngine<Registration>().instance;
    // A doomed node may still be referenced, but its routine is over, so a new request needs a new
    // component.
    if (!instance || instance->GetNode().IsDoomed())
        instance = CreateNode("[ KQRateMyApp ]").Add<KQRateMyApp>();
    return instance;
}

void KQRateMyApp::AskForNativeReviewNow() {
    // The flag is never cleared, because the node goes away when the routine ends.
    if (!std::exchange(_isPending, true))
        StartRoutine(_CoroutineAsk());
}

Routine KQRateMyApp::_CoroutineAsk() {
    co_await Seconds(kReviewDelay);
    co_await _CoroutineReview();
    // This is reached after a failed review too, since _CoroutineReview logs the error and returns
    // normally.
    GetNode().Destroy();
}

Routine KQRateMyApp::_CoroutineReview() {
    ReviewPrompt::Flow flow;
    co_await GetReviewPrompt().Request(&flow);
    if (flow.error != ReviewError::None) {
        LogWarning("[ KQRateMyApp ] Review request failed with error: {}", EnumName(flow.error));
        co_return;
    }
    co_await GetReviewPrompt().Launch(&flow);
    if (flow.error != ReviewError::None)
        LogWarning("[ KQRateMyApp ] Review launch failed with error: {}", EnumName(flow.error));
}
