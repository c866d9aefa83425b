#pragma once

#include "engine/core/time.h"
#include "game/catalog/menu_types.h"
#include "game/catalog/object_types.h"

class ArchiveStream;

/// Stock on its way to a branch.
struct KQDataTypeOrderInfo {
    uint64_t OrderID = 0;
    std::vector<KQType> OrderItems;  ///< One entry for each box, in the order of delivery.
    int OrderProcessedCount = 0;     ///< Boxes delivered so far.
    DateTime OrderTime = Time::UtcNow();
    DateTime DeliveryBaseTime = Time::UtcNow();  ///< When `DeliveryDuration` starts to run.
    float DeliveryDuration = 0;                  ///< Seconds.
    std::array<int, 3> _reserved{};

    DateTime GetDeliveryTime() const { return DeliveryBaseTime.AddSeconds(DeliveryDuration); }

    void Transfer(ArchiveStream& io);
};

/// Menus that a customer ordered for home delivery.
struct KQDataTypeDeliveryOrderInfo {
    uint64_t OrderID = 0;
    int OrderNumber = 0;
    int OrderTime_Day = 1;
    float OrderTime_Seconds = 0;
    std::vector<KQMenuType> OrderedDessertRecipes;
    std::vector<KQMenuType> OrderedFrontRecipes;
    float DeliveryFee = 0;
    float AllRecipePrice = 0;
    std::array<int, 5> _reserved{};

    bool HasValidRecipe() const {
        return !OrderedDessertRecipes.empty() || !OrderedFrontRecipes.empty();
    }

    void Transfer(ArchiveStream& io);
};
