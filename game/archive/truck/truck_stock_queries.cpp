/*
 * Answers what a truck has finished, what it still lacks for its customers and what it could make,
 * without changing any record. Finished dishes are summed over machines and racks, while drinks
 * are worked out from the ingredients in the drink machines. Questions about makable portions turn
 * a recipe into units per ingredient, let the scarcest one decide, and go through the bought
 * machines in map order. Machines draw on the same storages, so those methods work on a local copy
 * of the stored units and count it down as portions are assigned.
 */
#include "game/archive/lookup.h"
#include "game/archive/truck/truck_wrapper.h"
#include "game/tables/static_data.h"

namespace {

using Recipe = std::vector<KQDataTypeIngredientType>;

/// Empty for a menu that the tables do not know.
const Recipe& RecipeOf(KQMenuType menu) {
    // The table may have no entry for a menu; the blank recipe then leads to 0 portions instead of
    // a null access.
    const auto* info = Tables().MenuInfo.MenuInfoOf(menu);
    return info ? info->Ingredients : Blank<Recipe>();
}

/// The units of each ingredient in one portion. A double portion is listed twice in a recipe, so
/// the units are summed over the recipe: checked entry by entry, a double sausage would seem
/// makable from a single sausage.
IngredientCounts UnitsPerPortion(KQMenuType menu) {
    IngredientCounts units;
    // Entries without an ingredient or with a count below 1 are dropped, so PortionsFrom never
    // divides by zero.
    for (const KQDataTypeIngredientType& entry : RecipeOf(menu))
        if (entry.IngredientType != KQType::None && entry.IngredientCount > 0)
            units[entry.IngredientType] += entry.IngredientCount;
    return units;
}

/// The portions that the scarcest ingredient allows; 0 for an empty recipe.
template <class Available>
int PortionsFrom(const IngredientCounts& recipe, Available availableOf) {
    int portions = recipe.IsEmpty() ? 0 : std::numeric_limits<int>::max();
    // With 5 buns and 3 sausages, a recipe of 1 bun and 2 sausages gives min(5 / 1, 3 / 2) = 1
    // portion.
    for (const auto& [ingredient, needed] : recipe)
        portions = std::min(portions, availableOf(ingredient) / needed);
    // A negative stock would give negative portions; it counts as none.
    return std::max(portions, 0);
}

/// The kind of menu that a machine makes; `None` for anything that is no machine.
KQMenuKind MenuKindMadeBy(KQType machineType) {
    using enum KQInteractableKind;
    switch (InteractableKindOf(machineType)) {
    case InventoryMachineHotDogStation: return KQMenuKind::HotDog;
    case InventoryMachineHotDogFryer: return KQMenuKind::HotDogSide;
    case InventoryMachineTacoMainStation: return KQMenuKind::Taco;
    case InventoryMachineTacoSideStation: return KQMenuKind::TacoSide;
    case InventoryMachineBurgerMainStation: return KQMenuKind::Burger;
    case InventoryMachineBurgerSideStation: return KQMenuKind::BurgerSide;
    case InventoryMachineDrink: return KQMenuKind::Drink;
    default: return KQMenuKind::None;
    }
}

}  // namespace

int ArchiveFoodTruckWrapper::CompleteMenu_GetDrinkCount(KQMenuType drink) const {
    if (!IsMenuTypeDrink(drink))
        return 0;
    const IngredientCounts recipe = UnitsPerPortion(drink);
    int drinks = 0;
    // Each drink machine is counted from its own raw units and leftovers are not pooled: machines
    // good for 2 and 3 portions give 5. The storages play no part.
    for (const auto& [type, machine] : _stockMachine.GetAllMachines())
        if (IsInteractableKindDrinkMachine(machine.SelfType))
            drinks = AddSaturated(drinks, PortionsFrom(recipe, [&](KQType ingredient) {
                                      return machine.GetIngredientCount(KQCookingStatus::Raw,
                                                                        ingredient);
                                  }));
    return drinks;
}

bool ArchiveFoodTruckWrapper::CompleteMenu_HasDrink(KQMenuType drink, int count) const {
    // A count of 0 or less gives false here, whereas CompletedMenu_Has gives true for it.
    return count > 0 && CompleteMenu_GetDrinkCount(drink) >= count;
}

int ArchiveFoodTruckWrapper::_CompletedCountInMachines(KQMenuType menu) const {
    return SumOver(_stockMachine.GetAllMachines(),
                   [menu](const auto& entry) { return entry.second.GetCompletedMenuCount(menu); });
}

int ArchiveFoodTruckWrapper::CompletedMenu_GetCount(KQMenuType menu) const {
    if (menu == kNoMenu)
        return 0;
    if (IsMenuTypeDrink(menu))
        return CompleteMenu_GetDrinkCount(menu);
    return AddSaturated(_CompletedCountInMachines(menu), _storageRack.GetRetainedMenuCount(menu));
}

bool ArchiveFoodTruckWrapper::CompletedMenu_Has(KQMenuType menu, int count) const {
    return menu == kNoMenu || CompletedMenu_GetCount(menu) >= count;
}

bool ArchiveFoodTruckWrapper::CompletedMenu_HasAll(const MenuCounts& menus) const {
    // The loop walks the caller's map and changes only this copy. A drink that can be poured in
    // full is struck off whole; any other menu loses what the machines hold finished. With 3
    // wanted and 2 in machines, the racks must supply 1.
    MenuCounts leftForRacks = menus;
    for (const auto& [menu, count] : menus)
        CountDown(leftForRacks, menu,
                  CompleteMenu_HasDrink(menu, count) ? count : _CompletedCountInMachines(menu));
    return _storageRack._HasAllMenus(leftForRacks);
}

MenuCounts ArchiveFoodTruckWrapper::CompletedMenu_GetCountAll() const {
    MenuCounts counts;
    for (const auto& [type, machine] : _stockMachine.GetAllMachines())
        AddCounts(counts, machine.GetAllCompletedMenuCount());
    AddCounts(counts, _storageRack.GetRetainedMenuCountAll());
    // The entry for no menu is dropped, so callers see real menus only.
    counts.Remove(kNoMenu);
    return counts;
}

MenuCounts ArchiveFoodTruckWrapper::CompletedMenu_GetCountAllExcludePendingMenu() const {
    MenuCounts counts = CompletedMenu_GetCountAll();
    // With 4 finished and 3 ordered, 1 is left over.
    for (const auto& [menu, ordered] : _customerWaitingMenu.GetAllCustomerWaitingMenus(true))
        CountDown(counts, menu, ordered);
    return counts;
}

OrderedMap<KQMenuType, bool> ArchiveFoodTruckWrapper::Util_GetNotEnoughMenus(
    KQType machineType) const {
    // Any type that is no machine, not just None, gives the kind None and so switches the filter
    // off.
    const KQMenuKind kind = MenuKindMadeBy(machineType);
    OrderedMap<KQMenuType, bool> lacking;
    // Only lacking menus get a key, and its value is true each time; a menu with enough portions
    // is absent.
    for (const auto& [menu, ordered] : _customerWaitingMenu.GetAllCustomerWaitingMenus(true))
        if ((kind == KQMenuKind::None || kind == MenuKindOf(menu)) &&
            !CompletedMenu_Has(menu, ordered))
            lacking[menu] = true;
    return lacking;
}

int ArchiveFoodTruckWrapper::Util_GetMakableMenuCount(KQMenuType menu,
                                                      bool checkStockOnlyInCookingMachine) const {
    const IngredientCounts recipe = UnitsPerPortion(menu);
    // The machines share the storages: what one counts on is gone for the next.
    IngredientCounts stored;
    if (!checkStockOnlyInCookingMachine)
        stored = _ingredientsStorage.Util_GetAllIngredients();

    // Example with 1 bun and 1 sausage a portion, and 5 buns and 3 sausages stored. A first
    // machine holding 1 sausage makes min(5, 4) = 4 and takes 4 buns and 3 sausages from the
    // storages. A second one holding 2 sausages finds 1 bun left and makes 1, so the total is 5.
    int total = 0;
    for (const auto& [type, machine] : _stockMachine.GetAllMachines()) {
        if (!machine.IsMachinePurchased() || !IsMenuTypeCanBeCookedInMachine(type, menu))
            continue;
        const auto inMachine = [&](KQType ingredient) {
            return _stockMachine.Util_GetIngredientCountInFoodTruck(type, ingredient, true, true,
                                                                    true);
        };
        const int portions = PortionsFrom(recipe, [&](KQType ingredient) {
            return AddSaturated(inMachine(ingredient), stored.ValueOr(ingredient));
        });
        // A machine uses its own units first, and only the rest comes off the shared stock. The
        // lower bound of 0 covers a machine that holds more than it needs, which is also why
        // nothing is taken when only machines are checked. The product is formed in 64 bits
        // because needed times portions can exceed an int.
        for (const auto& [ingredient, needed] : recipe)
            CountDown(stored, ingredient,
                      int(std::clamp<int64_t>(int64_t(needed) * portions - inMachine(ingredient), 0,
                                              std::numeric_limits<int>::max())));
        total = AddSaturated(total, portions);
    }
    return total;
}

bool ArchiveFoodTruckWrapper::Util_HasAllIngredientToMakeMenu(
    KQMenuType menu, bool checkStockOnlyInCookingMachine) const {
    return Util_GetMakableMenuCount(menu, checkStockOnlyInCookingMachine) > 0;
}

bool ArchiveFoodTruckWrapper::Util_CanMakeOneMoreBesides(KQMenuType menu,
                                                         const MenuCounts& promised) const {
    // Claims are kept in this copy and in usedIn, by machine; the records themselves stay as they
    // are.
    IngredientCounts stored = _ingredientsStorage.Util_GetAllIngredients();
    OrderedMap<KQType, IngredientCounts> usedIn;
    const auto leftIn = [&](KQType machine, KQType ingredient) {
        return std::max(_stockMachine.Util_GetIngredientCountInFoodTruck(machine, ingredient, true,
                                                                         true, true) -
                            usedIn[machine].ValueOr(ingredient),
                        0);
    };
    // The station's own units first, then the storage's.
    const auto claim = [&](KQType machine, const IngredientCounts& recipe) {
        for (const auto& [ingredient, needed] : recipe) {
            // With 2 needed and 1 left in the machine, 1 comes from the machine and 1 from the
            // storages.
            const int own = std::min(needed, leftIn(machine, ingredient));
            usedIn[machine][ingredient] = AddSaturated(usedIn[machine][ingredient], own);
            CountDown(stored, ingredient, needed - own);
        }
    };
    // A portion goes to the first machine that can make it, as the chefs' count has it.
    const auto takePortion = [&](KQMenuType dish) {
        const IngredientCounts recipe = UnitsPerPortion(dish);
        // The first bought machine that cooks the dish, remembered even when it lacks units. It
        // stays empty when there is no such machine, and then nothing is claimed.
        std::optional<KQType> first;
        for (const auto& [type, machine] : _stockMachine.GetAllMachines()) {
            if (!machine.IsMachinePurchased() || !IsMenuTypeCanBeCookedInMachine(type, dish))
                continue;
            if (!first)
                first = type;
            if (PortionsFrom(recipe, [&](KQType ingredient) {
                    return AddSaturated(leftIn(type, ingredient), stored.ValueOr(ingredient));
                }) < 1)
                continue;
            claim(type, recipe);
            return true;
        }
        // One that waits for a unit still on its way (out of a box, say) keeps what there is of
        // the rest, so that no other menu counts on it.
        if (first)
            claim(*first, recipe);
        return false;
    };
    // The result is ignored on purpose: a promised portion that cannot be made yet has still
    // claimed its units.
    for (const auto& [dish, count] : promised)
        for (int i = 0; i < count; ++i)
            takePortion(dish);
    // Must come after the promised portions, so that this one sees only what they leave.
    return takePortion(menu);
}

bool ArchiveFoodTruckWrapper::Util_HasIngredientToMakeAnyFood() const {
    // Stops at the first menu that can be made. Ingredients in the storages count too.
    return std::ranges::any_of(
        GetAllMenuTypesFor(FoodTruckKindOf(MyFoodTruckType)),
        [this](KQMenuType menu) { return Util_HasAllIngredientToMakeMenu(menu, false); });
}

int ArchiveFoodTruckWrapper::Util_GetTotalMakableMenuCount(KQFoodTruckType foodTruck) const {
    int total = 0;
    // The parameter only chooses which menus are counted; the stock is this truck's own.
    for (const KQMenuKind kind : GetAllMenuKindsFor(FoodTruckKindOf(foodTruck))) {
        for (const KQMenuType menu : GetAllMenuTypesFor(kind)) {
            total = AddSaturated(total, Util_GetMakableMenuCount(menu, false));
            // Leaves the inner loop only, so the next kind is still counted. Within a kind, the
            // order of the list decides which main dish counts, and whatever follows it is
            // skipped.
            if (IsMenuTypeMain(menu))
                break;
        }
    }
    return total;
}
