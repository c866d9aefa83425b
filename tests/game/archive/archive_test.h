/*
 * Gives tests of the save records short names for game values, helpers that put a file's raw bytes
 * together, and a fixture that reaches both the records and the files they are saved in. Truck and
 * Branch look their record up at each call, so tests can call them again after a relaunch. A test
 * can take a Snapshot, act, and ask ChangedSince which files differ.
 */
#pragma once

#include "engine/platform/files.h"
#include "game/archive/archive_manager.h"
#include "game/catalog/menu_type_list.h"
#include "game/tables/static_data.h"
#include "tests/support/game_test.h"

#include <gmock/gmock.h>

namespace archive_test {

using testing::ElementsAre;
using testing::Pair;

inline constexpr auto kCity1 = KQCityType::City1;
inline constexpr auto kCity2 = KQCityType::City2;
inline constexpr auto kCity3 = KQCityType::City3;
inline constexpr auto kHotDogTruck = KQFoodTruckType::FoodTruck_HotDog1;
inline constexpr auto kTacoTruck = KQFoodTruckType::FoodTruck_Taco1;
inline constexpr auto kStation = KQType::HotDogMachine_HotDogMachine_1;
inline constexpr auto kStorage = KQType::IngredientsStorage;
inline constexpr auto kRack = KQType::StorageRackMain_HotDog;
inline constexpr auto kServeTable = KQType::MenuServeTable_Front;
inline constexpr auto kBun = KQType::Ingredient_HotDog_Bun;
inline constexpr auto kSausage = KQType::Ingredient_HotDog_Sausage;
inline constexpr auto kKetchup = KQType::Ingredient_HotDog_Ketchup;
inline constexpr auto kClassic = KQMenuType::HotDog_Classic;
inline constexpr auto kCheeseDog = KQMenuType::HotDog_Cheese;
inline constexpr auto kRaw = KQCookingStatus::Raw;
inline constexpr auto kCooked = KQCookingStatus::Cooked;

/// The values one after another, as they lie in memory; a string goes in as it is.
template <class... Values>
std::string Bytes(const Values&... values) {
    // Numbers go in with their own size and the platform's byte order, so Bytes(int32_t(1), true)
    // makes five bytes. Strings get neither a length nor an end mark. An enum is no arithmetic
    // type, so callers cast it to the integer that the file holds.
    std::string bytes;
    const auto append = [&]<class Value>(const Value& value) {
        if constexpr (std::is_arithmetic_v<Value>)
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        else
            bytes += value;
    };
    (append(values), ...);
    return bytes;
}

inline std::string ZeroWords(int count) { return std::string(4 * count, '\0'); }

/// A record's map as a list that matchers can print.
template <class Key, class Mapped>
std::vector<std::pair<Key, Mapped>> Entries(const OrderedMap<Key, Mapped>& map) {
    return {map.begin(), map.end()};
}

class ArchiveTest : public GameTest {
protected:
    using Folder = std::map<std::string, std::string>;

    static ArchiveFoodTruckWrapper& Truck(KQFoodTruckType type = kHotDogTruck) {
        return *Archives().FoodTruckDataOf(type);
    }
    static ArchiveBranchWrapper& Branch() { return *Archives().BranchDataOf(kCity1); }
    static KQStaticData& EditTables() { return *KQStaticData::Instance(); }

    static void AddWaitingCustomer(uint64_t orderID, std::vector<KQMenuType> menus) {
        Truck().CustomerWaitingMenu().AddCustomerWaitingMenu(kServeTable, orderID, orderID + 100,
                                                             KQCustomerType::Customer2, 5, 0, 0,
                                                             kHotDogTruck, std::move(menus), true);
    }

    static void HireCrew(KQFoodTruckType truck, int count) {
        for (int i = 0; i < count; ++i) {
            // One ID ties both calls together: the hire comes first, as the assignment names the
            // member by it.
            const uint64_t id = Archives().ID().GetNextStaffID();
            Archives().Staff().HireStaffPermanantly(id, KQStaffType::FoodTruckCrew_1, false, false);
            Archives().Staff().SetWorkingFoodTruckType(id, truck, true);
        }
    }

    std::filesystem::path PathOf(const std::string& name) const {
        return platform.SaveFolder() / name;
    }
    // An absent file reads as the text "missing", which a failed comparison then prints instead of
    // the test breaking off.
    std::string Contents(const std::string& name) const {
        return files::Read(PathOf(name)).value_or("missing");
    }
    void Wait(double seconds) { platform.utcNow = platform.utcNow.AddSeconds(seconds); }

    /// Every save file by name.
    Folder Snapshot() const {
        Folder folder;
        for (const auto& entry : std::filesystem::directory_iterator(platform.SaveFolder()))
            if (const std::string name = entry.path().filename(); name.starts_with("abadata_"))
                folder[name] = Contents(name);
        return folder;
    }

    // Takes the snapshot by value, because looking up a new file's name adds an empty entry to it.
    // A new file thus counts as changed once it has contents, while a file that is gone is not
    // reported. The names come sorted, as the map is ordered.
    std::vector<std::string> ChangedSince(Folder before) const {
        std::vector<std::string> names;
        for (const auto& [name, contents] : Snapshot())
            if (before[name] != contents)
                names.push_back(name);
        return names;
    }
};

}  // namespace archive_test
