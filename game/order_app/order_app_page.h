#pragma once

#include "engine/core/value.h"
#include "game/catalog/catalog.h"
#include "game/ui/phone/phone_page.h"

/// A page of the store's phone. What it changes climbs the tree as a city-change event.
class KQPfUIOrderAppPageBase : public PhonePage {
public:
    // Set by the parent page; at the root, by the store day.
    Callback<void(KQPfUIOrderAppPageBase*)> OnEventForceAppClose;
    /// The page that raised the event, and up to three details.
    Callback<void(KQPfUIOrderAppPageBase*, KQCityChangeEventType, Value, Value, Value)>
        OnEventCityChanged;

    /// Draws whichever of this page and its direct children has that type anew.
    void RefreshPage(KQTabMenuItemType pageType);

protected:
    void OnEnable() override;
    void OnShowPage() override;
    const KQStaticTaskInfoData* _GetCurrentWorkingTask() const override;

    /// Runs whenever the page comes into view: by its own tab, its parent's or the app's opening.
    virtual void _OnRefreshUI() {}
    /// What the children raise stops here, unless these two are overridden.
    virtual void _OnEventForceAppClose(KQPfUIOrderAppPageBase* /*page*/) {}
    virtual void _OnEventCityChanged(KQPfUIOrderAppPageBase* /*page*/, KQCityChangeEventType, Value,
                                     Value, Value) {}

    void _Raise(KQCityChangeEventType event, Value param1 = {}, Value param2 = {}) {
        OnEventCityChanged(this, event, std::move(param1), std::move(param2), {});
    }

private:
    void _OnChildRegistered(PhonePage& child) override;
    void _RefreshIfInView();
};

/// One that passes its children's events on as they are.
class RelayingOrderAppPage : public KQPfUIOrderAppPageBase {
protected:
    void _OnEventCityChanged(KQPfUIOrderAppPageBase* page, KQCityChangeEventType event,
                             Value param1, Value param2, Value param3) override {
        OnEventCityChanged(page, event, param1, param2, param3);
    }
};
