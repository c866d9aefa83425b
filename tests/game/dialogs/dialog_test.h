#pragma once

#include "game/archive/archive_manager.h"
#include "game/core/events.h"
#include "game/core/managers.h"
#include "game/core/object_pool.h"
#include "game/services/ad_manager.h"
#include "game/tables/static_data.h"
#include "tests/game/ui/kit_test.h"

#include <stdexcept>

/// For dialogs that are opened outside a store day. Their answers, and what the energy counters
/// hear, go into `log`.
class DialogTest : public KitTest {
protected:
    static constexpr KQFoodTruckType kTruck = KQFoodTruckType::FoodTruck_HotDog1;

    DialogTest() {
        Events().Listen(events::kEnergyChanged, Owner::Forever(),
                        [this](int total) { log += fmt::format("energy {};", total); });
        Events().Listen(events::kEnergyEarningEffect, Owner::Forever(),
                        [this](int change) { log += fmt::format("change {};", change); });
    }

    /// Throws, which fails the test with the template's path, where there is no such dialog, so
    /// that the tests after it still run.
    template <class Dialog>
    static Dialog& Pop(PoolId id) {
        Dialog* dialog = Pool().PopupObject<Dialog>(id);
        if (!dialog)
            throw std::runtime_error(fmt::format("no dialog of that kind at {}", PathOf(id)));
        return *dialog;
    }
    static KQStaticData& EditTables() { return *KQStaticData::Instance(); }
    static int Energy() { return Archives().Items().Energy(); }

    Action Exit() {
        return {Owner::Forever(), [this] { log += "exit;"; }};
    }
    Callback<void(bool)> Answer() {
        return {Owner::Forever(), [this](bool yes) { log += yes ? "yes;" : "no;"; }};
    }
    std::string TakeLog() { return std::exchange(log, ""); }

    /// Lets the dialog lay itself out first.
    void Press(kit::Parent control) {
        RunFrames();
        TapOn(control);
    }
    void PressTwice(kit::Parent control) {
        RunFrames();
        const Vec2 point = kit::RectOf(control).WorldCenter();
        Tap(point);
        Tap(point);
    }
    void WaitForAVideoToLoad() {
        ASSERT_TRUE(RunUntil([] { return Hub().AD->IsRewardLoaded(); }));
    }
    void WatchTheVideo() { RunFor(6); }

    KQPfUIMoney& ShowEnergyCounter() {
        return Show([](Node& root) -> auto& {
            return kit::AddCounter(root, kit::at::TopRight(kit::kCounterSize), kit::emoji::kEnergy);
        });
    }

    std::string log;
};
