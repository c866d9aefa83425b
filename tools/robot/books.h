#pragma once

#include "game/catalog/catalog.h"

/// What the player owns by the records: the till, and each truck's stock and orders. A save and a
/// relaunch must change none of it.
struct Books {
    float money = 0;
    int energy = 0;
    int gems = 0;
    /// Units of each ingredient of each owned truck, in its storage and on its stations.
    std::map<std::pair<KQFoodTruckType, KQType>, int> units;
    std::map<std::pair<KQFoodTruckType, KQMenuType>, int> menus;  ///< Finished.
    std::map<KQType, int> boxed;                                  ///< In the branch's boxes.
    int orders = 0;                                               ///< Waiting, of all trucks.
    float paidForOrders = 0;

    bool operator==(const Books&) const = default;
};

Books ReadBooks();
/// Fails on a count or a sum that no play can give: below zero, or money that is no number.
void ExpectSoundBooks(const Books& books);
/// Fails, naming the first difference, unless the two agree.
void ExpectSameBooks(const Books& before, const Books& after, std::string_view moment);
