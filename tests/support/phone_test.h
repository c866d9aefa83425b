#pragma once

#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "game/archive/archive_manager.h"
#include "game/effects/messages.h"
#include "game/tables/locale_handler.h"

#include <algorithm>

/// What a test of a phone looks up and taps, over the fixture `Base` that runs the world.
template <class Base>
class PhoneTest : public Base {
protected:
    /// Longer than any slide, and than the pause between two messages.
    void Settle() { this->RunFor(0.6f); }

    void TapOn(const Component* control) {
        this->Tap(control->GetNode().template Get<RectTransform>()->WorldCenter());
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
    /// Whether an inform message with that term's text shows.
    static bool Says(std::string_view term) {
        return std::ranges::any_of(Shown<KQPfUIEffectInformMessage>(), [&](auto* message) {
            return message->Message() == Localized(term);
        });
    }

    static float Money() { return Archives().Items().Money(); }
    static int Energy() { return Archives().Items().Energy(); }
};
