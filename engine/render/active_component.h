#pragma once

#include "engine/core/services.h"
#include "engine/scene/component.h"

/// Base of a component whose kind keeps a list of those that are active and enabled.
template <class Kind>
class ActiveComponent : public Component {
public:
    /// In the order in which they were enabled.
    static std::span<Kind* const> AllActive() { return PerEngine<List>().items; }

protected:
    /// The one that was enabled last; null when there is none.
    static Kind* Newest() { return AllActive().empty() ? nullptr : AllActive().back(); }

    void OnEnable() override { PerEngine<List>().items.push_back(static_cast<Kind*>(this)); }

    void OnDisable() override {
        // From the back, where short-lived things are.
        auto& items = PerEngine<List>().items;
        const auto found = std::find(items.rbegin(), items.rend(), this);
        if (found != items.rend())
            items.erase(std::next(found).base());
    }

private:
    struct List {
        std::vector<Kind*> items;
    };
};
