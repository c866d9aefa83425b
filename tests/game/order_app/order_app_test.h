/*
 * Opens the phone without a store day and records what it reports. Open takes the app from the
 * pool, attaches the test to its callbacks, then selects a tab and shows it; tests compare the
 * recorded events with a RaisedList in the order they came.
 */
#pragma once

#include "engine/scene/scenes.h"
#include "engine/ui/controls/list_view.h"
#include "engine/ui/label.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/object_pool.h"
#include "game/effects/messages.h"
#include "game/order_app/order_app.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "tests/support/phone_test.h"
#include "tests/support/store_test.h"

/// Works the store's phone by touches: alone after Open, or in a day that has launched it.
class OrderAppTest : public PhoneTest<StoreTest> {
protected:
    using Tab = KQTabMenuItemType;

    /// With the test in the store day's place.
    void Open(Tab mainTab, Tab subTab = Tab::None) {
        app = Pool().PopupObject<KQPfUIOrderApp>(PoolId::KQPfUIOrderApp);
        app->OnEventAppClosing = {Owner::Forever(), [this] { ++closings; }};
        app->OnEventCityChanged = {Owner::Forever(),
                                   [this](auto*, auto event, Value param1, Value param2, Value) {
                                       // Page changes are left out, so the list holds purchases
                                       // and refusals without the moves between tabs.
                                       if (event != KQCityChangeEventType::OrderApp_OnShowPage)
                                           events.push_back({event, param1, param2});
                                   }};
        // Follows the callbacks, so that nothing raised by the first page is lost.
        app->SetActiveTabMenu(mainTab, subTab);
        app->ShowDialog(nullptr);
        Settle();
    }

    // Gives null when no such tab is shown at the moment.
    static KQPfUITabMenuItem* TabOf(Tab type) {
        for (KQPfUITabMenuItem* tab : Shown<KQPfUITabMenuItem>())
            if (tab->TabMenuItemType() == type)
                return tab;
        return nullptr;
    }
    struct Raised {
        KQCityChangeEventType event;
        Value param1;
        Value param2;

        bool operator==(const Raised&) const = default;
    };
    using RaisedList = std::vector<Raised>;

    // Turns false once the app has gone back to the pool.
    Lease<KQPfUIOrderApp> app;
    RaisedList events;
    int closings = 0;
};
