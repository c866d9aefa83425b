// What comes up unasked waits for the player's hands to be free.
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/scene/scenes.h"
#include "game/core/game_state.h"
#include "game/effects/floating_numbers.h"
#include "game/flow/store_day/store_day.h"
#include "game/order_app/order_app.h"
#include "game/player/character_player.h"
#include "game/ui/tutorial/hand_fit.h"

namespace {

/// Seconds without a finger going down or up before something may come up under it. A tap takes
/// about a tenth of a second, and the next one of a quick player follows within half a second.
constexpr float kQuietSeconds = 0.6f;

/// When a finger was last on the screen, followed once a frame. A finger that stays down, as on
/// the walking stick or dragging the view, keeps it from being still.
class FingerWatch {
public:
    bool HasBeenStill() {
        const double now = Time::UnscaledNow();
        if (!GetInput().Touches().empty())
            _lastChange = now;
        return now - _lastChange >= kQuietSeconds;
    }

private:
    double _lastChange = Time::UnscaledNow();
};

/// Longer than a money or energy figure takes to float and fade.
constexpr float kLongestFigureSeconds = 3;

bool AFigureFloats() { return !GetScenes().FindAll<KQPfUIEffectMoneyEarningText>().empty(); }

}  // namespace

void KQTaskMyGameMain::ShowWhenHandsFree(Action show, KQPopupPlace place) {
    _waitingForFreeHands.push_back({std::move(show), place});
    if (!_showingWhenHandsFree.IsRunning())
        _showingWhenHandsFree = StartRoutine(_CoroutineShowWhenHandsFree());
}

void KQTaskMyGameMain::ShowWhatWaitsThen(Action then) {
    _showingWhenHandsFree.Stop();
    _showingWhenHandsFree = StartRoutine(_CoroutineShowWhatWaitsThen(std::move(then)));
}

bool KQTaskMyGameMain::_AreHandsFree(KQPopupPlace place) const {
    const KQPfCharacterPlayer* player = _mainCharacter;
    if (!player || !GameState::Current().IsGamePlaying)
        return false;
    const bool atAPost = place == KQPopupPlace::Roaming && player->IsOccupyingSomething();
    return !atAPost && !player->IsInTheMiddleOfSomething() && !player->FurnitureBeingPlaced() &&
           !player->IsTurningToTarget() && !_uiOrderApp && !IsCoveredFromAbove(nullptr);
}

Routine KQTaskMyGameMain::_CoroutineShowWhenHandsFree() {
    while (!_waitingForFreeHands.empty()) {
        FingerWatch fingers;
        const auto isDue = [this](const _KQWaitingPopup& popup) {
            return _AreHandsFree(popup.place);
        };
        co_await Until([this, &fingers, isDue] {
            return fingers.HasBeenStill() && std::ranges::any_of(_waitingForFreeHands, isDue);
        });
        const auto due = std::ranges::find_if(_waitingForFreeHands, isDue);
        if (due == _waitingForFreeHands.end())
            continue;
        const Action show = std::move(due->show);
        _waitingForFreeHands.erase(due);
        show();
        // What it showed holds the screen from the next frame on.
        co_await NextFrame();
    }
}

Routine KQTaskMyGameMain::_CoroutineShowWhatWaitsThen(Action then) {
    const auto isClear = [] { return !IsCoveredFromAbove(nullptr); };
    while (!_waitingForFreeHands.empty()) {
        co_await Until(isClear);
        const Action show = std::move(_waitingForFreeHands.front().show);
        _waitingForFreeHands.pop_front();
        show();
        co_await NextFrame();
        co_await Until(isClear);
    }
    // What their news handed over floats at the store's counters; the next scene, as the garage,
    // would take the screen from under its figures, and they would float over its phone.
    const double latest = Time::UnscaledNow() + kLongestFigureSeconds;
    co_await Until([latest] { return !AFigureFloats() || Time::UnscaledNow() >= latest; });
    then();
}
