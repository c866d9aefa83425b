#pragma once

#include "engine/scene/resources.h"
#include "game/catalog/tab_types.h"

#include <functional>

/// For showing the garage's phone in the gallery, in the real garage.
namespace garage_exhibit {

/// Loads the garage, with its introductions seen, and opens the phone on that tab once it shows;
/// `then` runs after that.
void ShowGarageOn(KQTabMenuItemType mainTab, KQTabMenuItemType subTab = KQTabMenuItemType::None,
                  std::function<void()> then = {});

/// An exhibit that runs `start` and is drawn once the garage and its page have settled.
void AddGarageExhibit(Resources& resources, std::string name, std::function<void()> start);

}  // namespace garage_exhibit
