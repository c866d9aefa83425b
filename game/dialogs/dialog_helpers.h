#pragma once

#include "engine/core/value.h"
#include "game/catalog/reward_types.h"
#include "game/core/money.h"

class DialogBase;
class KQPfUIEffectEnergyCollected;

/// What several dialogs do alike.
namespace dialogs {

/// "$1,234.5", "-$3".
inline std::string PriceText(float price) {
    return AfxGlobal::PriceToString(price, false, true, true);
}

/// `tag` is one of Define's colour tags.
std::string Colored(std::string_view tag, std::string_view text);

/// The term with the value in it; `fallback` stands in for a translation that has no place for it.
std::string TermWithValue(std::string_view key, std::string_view fallback, std::string_view value);

/// Changes the player's energy, which stops at 0, and saves it.
void AddEnergy(int amount);
/// Tells the counters of the saved total.
void BroadcastEnergy();

/// A bolt at that point of the screen, ready to fly, with the chime of that star.
KQPfUIEffectEnergyCollected* PopEnergyAt(Vec3 position, int starIndex);

/// Plays a rewarded video. `onWatched` runs only if that was watched to its end, and only while the
/// dialog is still in the showing that asked for it.
void WatchVideo(DialogBase& dialog, KQRewardADType kind, Value rewardValue,
                std::function<void()> onWatched);

}  // namespace dialogs
