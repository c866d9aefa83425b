/*
 * Small steps that several dialogs share: building texts, changing and announcing energy, popping
 * a bolt, and running a rewarded video. AddEnergy and BroadcastEnergy are separate, so a caller
 * that wants the counters to follow must call both, in that order.
 */
#include "game/dialogs/dialog_helpers.h"

#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/audio_manager.h"
#include "game/core/define.h"
#include "game/core/events.h"
#include "game/core/managers.h"
#include "game/core/object_pool.h"
#include "game/effects/collection_flights.h"
#include "game/tables/locale_handler.h"
#include "game/ui/kit/popups/dialog_base.h"

namespace dialogs {

std::string Colored(std::string_view tag, std::string_view text) {
    return fmt::format("{}{}{}", tag, text, Define::TextTag_ColorEnd);
}

std::string TermWithValue(std::string_view key, std::string_view fallback, std::string_view value) {
    const std::string term = Localized(key);
    // Formatting a term that has no placeholder would lose the value, so the fallback is formatted
    // instead.
    return FormatText(HasPlaceholders(term) ? term : fallback, value);
}

void AddEnergy(int amount) {
    ArchiveItems& items = Archives().Items();
    items.SetEnergy(items.Energy() + amount);
    items.Save();
}

void BroadcastEnergy() { Events().Broadcast(events::kEnergyChanged, Archives().Items().Energy()); }

KQPfUIEffectEnergyCollected* PopEnergyAt(Vec3 position, int starIndex) {
    auto* bolt =
        Pool().PopupObject<KQPfUIEffectEnergyCollected>(PoolId::KQPfUIEffectEnergyCollected);
    // The pool may have no bolt to give; then there is no chime either, and the caller gets null.
    if (bolt) {
        bolt->SetPositionInUGUI(position);
        Hub().Audio->PlaySfxStarRating(starIndex);
    }
    return bolt;
}

void WatchVideo(DialogBase& dialog, KQRewardADType kind, Value rewardValue,
                std::function<void()> onWatched) {
    // Holds its own copy of the kind and of the action, as the video can end after this call has
    // returned.
    const auto onComplete = [kind, onWatched = std::move(onWatched)](
                                bool success, bool completed, KQRewardADType shown, const Value&) {
        // The kind is compared too, so the end of another sort of video doesn't trigger this
        // reward.
        if (success && completed && shown == kind)
            onWatched();
    };
    Hub().ShowRewardADWrapper(kind, std::move(rewardValue), {Lease(&dialog), onComplete});
}

}  // namespace dialogs
