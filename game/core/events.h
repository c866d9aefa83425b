#pragma once

#include "engine/core/event_bus.h"
#include "game/catalog/business_types.h"
#include "game/catalog/menu_types.h"

/// Everything that the game broadcasts.
namespace events {

/// The new total.
inline constexpr Event<float> kMoneyChanged{"EVENT_MONEY_CHANGED"};
inline constexpr Event<int> kEnergyChanged{"EVENT_ENERGY_CHANGED"};
/// The change, negative for spending; the counters show it.
inline constexpr Event<float> kMoneyEarningEffect{"EVENT_MONEY_EARNING_EFFECT"};
inline constexpr Event<int> kEnergyEarningEffect{"EVENT_ENERGY_EARNING_EFFECT"};
inline constexpr Event<> kGemChanged{"EVENT_GEM_CHANGED"};
inline constexpr Event<> kVideoTicketChanged{"EVENT_VIDEOTICKET_CHANGED"};

/// The achievement's id and the index of its step.
inline constexpr Event<int, int> kAchievementCompletedChanged{
    "EVENT_ACHIEVEMENT_COMPLETED_CHANGED"};

/// The serve table and the order's id.
inline constexpr Event<KQType, uint64_t> kNewMenuOrderAdded{"EVENT_NEW_MENUORDER_ADDED"};
/// The menu and how many of it.
inline constexpr Event<KQMenuType, int> kNewCompletedMenuAdded{"EVENT_NEW_COMPLETED_MENU_ADDED"};
inline constexpr Event<KQMenuType, int> kCompletedMenuConsumed{"EVENT_COMPLETED_MENU_CONSUMED"};
inline constexpr Event<> kMenuServed{"EVENT_MENU_SERVED"};
inline constexpr Event<> kCustomerReceiveFood{"EVENT_CUSTOMER_RECEIVEFOOD"};
/// The ingredient and the units that a video added.
inline constexpr Event<KQType, int> kIngredientFilledByAd{"EVENT_INGREDIENT_FILLED_BYAD"};

}  // namespace events
