// What comes up unasked waits for the player's hands to be free.
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "game/core/game_state.h"
#include "game/flow/store_day/store_day.h"
#include "game/order_app/order_app.h"
#include "game/player/character_player.h"
#include "game/ui/tutorial/hand_fit.h"

namespace {

/// Seconds without a finger going down or up before something may come up under it. A tap takes
/// about a tenth of a second, and the next one of a quick player follows within half a second.
constexpr float kQuietSeconds = 0.6f;

/// When a finger last went down or up, followed once a frame.
class FingerWatch {
public:
    bool HasBeenStill() {
        const double now = Time::UnscaledNow();
        for (const Touch& touch : GetInput().Touches())
            if (touch.phase == TouchPhase::Began || touch.IsOver())
                _lastChange = now;
        return now - _lastChange >= kQuietSeconds;
    }

private:
    double _lastChange = Time::UnscaledNow();
};

}  // namespace

void KQTaskMyGameMain::ShowWhenHandsFree(Action show) {
    _waitingForFreeHands.push_back(std::move(show));
    if (!_showingWhenHandsFree.IsRunning())
        _showingWhenHandsFree = StartRoutine(_CoroutineShowWhenHandsFree());
}

bool KQTaskMyGameMain::_AreHandsFree() const {
    const KQPfCharacterPlayer* player = _mainCharacter;
    if (!player || !GameState::Current().IsGamePlaying)
        return false;
    return !player->IsOccupyingSomething() && !player->IsInTheMiddleOfSomething() &&
           !player->FurnitureBeingPlaced() && !player->IsTurningToTarget() && !_uiOrderApp &&
           !IsCoveredFromAbove(nullptr);
}

Routine KQTaskMyGameMain::_CoroutineShowWhenHandsFree() {
    while (!_waitingForFreeHands.empty()) {
        FingerWatch fingers;
        co_await Until([this, &fingers] { return fingers.HasBeenStill() && _AreHandsFree(); });
        const Action show = std::move(_waitingForFreeHands.front());
        _waitingForFreeHands.pop_front();
        show();
        // What it showed holds the screen from the next frame on.
        co_await NextFrame();
    }
}
