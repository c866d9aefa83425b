#pragma once

#include "engine/scene/scenes.h"
#include "engine/ui/controls/list_view.h"
#include "engine/ui/label.h"
#include "game/core/object_pool.h"
#include "game/effects/messages.h"
#include "game/order_app/order_app.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "tests/support/store_test.h"

/// Works the store's phone by touches: alone after Open, or in a day that has launched it.
class OrderAppTest : public StoreTest {
protected:
    using Tab = KQTabMenuItemType;

    /// Longer than any slide, and than the pause between two messages.
    void Settle() { RunFor(0.6f); }

    /// With the test in the store day's place.
    void Open(Tab mainTab, Tab subTab = Tab::None) {
        app = Pool().PopupObject<KQPfUIOrderApp>(PoolId::KQPfUIOrderApp);
        app->OnEventAppClosing = {Owner::Forever(), [this] { ++closings; }};
        app->OnEventCityChanged = {Owner::Forever(),
                                   [this](auto*, auto event, Value param1, Value param2, Value) {
                                       if (event != KQCityChangeEventType::OrderApp_OnShowPage)
                                           events.push_back({event, param1, param2});
                                   }};
        app->SetActiveTabMenu(mainTab, subTab);
        app->ShowDialog(nullptr);
        Settle();
    }

    /// The active ones of that type, from the top left.
    template <class T>
    static std::vector<T*> Shown() {
        std::vector<T*> found = GetScenes().FindAll<T>();
        std::ranges::stable_sort(found, {}, [](T* one) {
            const Vec3 position = one->GetNode().Position();
            return std::pair{-position.y, position.x};
        });
        return found;
    }
    template <class T>
    static T& The(size_t index = 0) {
        return *Shown<T>().at(index);
    }

    void TapOn(const Component* control) {
        Tap(control->GetNode().Get<RectTransform>()->WorldCenter());
        Settle();
    }
    static KQPfUITabMenuItem* TabOf(Tab type) {
        for (KQPfUITabMenuItem* tab : Shown<KQPfUITabMenuItem>())
            if (tab->TabMenuItemType() == type)
                return tab;
        return nullptr;
    }
    static bool Says(std::string_view term) {
        return std::ranges::any_of(Shown<KQPfUIEffectInformMessage>(), [&](auto* message) {
            return message->Message() == Localized(term);
        });
    }

    static float Money() { return Archives().Items().Money(); }
    static int Energy() { return Archives().Items().Energy(); }

    struct Raised {
        KQCityChangeEventType event;
        Value param1;
        Value param2;

        bool operator==(const Raised&) const = default;
    };
    using RaisedList = std::vector<Raised>;

    Lease<KQPfUIOrderApp> app;
    RaisedList events;
    int closings = 0;
};
