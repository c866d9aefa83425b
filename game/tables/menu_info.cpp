/*
 * Loads the menu rows and answers questions about recipes: what goes into a menu, what that costs,
 * and which menus a stock can make. Read fills only `_menus`; InitializeData must then run to
 * build the three caches, and until it has, look-ups by menu or by ingredient find nothing. Costs
 * and stock checks both start from Util_GetIngredientsFor, which spreads a recipe out into single
 * units. Which menus the player has acquired comes from the archives, not from this table.
 */
#include "game/tables/menu_info.h"

#include "engine/core/faults.h"
#include "engine/core/json_reader.h"
#include "game/archive/archive_manager.h"
#include "game/catalog/menu_type_list.h"
#include "game/core/managers.h"
#include "game/tables/locale_handler.h"
#include "game/tables/rows.h"
#include "game/tables/static_data.h"

namespace {

using Menu = KQStaticDataMenuInfo::KQStaticMenuInfoData;

// Adds reading from JSON to the ingredient type, and no data of its own.
struct RecipeEntry : KQDataTypeIngredientType {
    void Read(JsonReader& in) {
        READ_FIELD(IngredientType);
        READ_FIELD(CookingStatus);
        READ_FIELD(IngredientCount);
    }
};

}  // namespace

void KQStaticDataMenuInfo::InitializeData() {
    for (const Menu& menu : _menus) {
        if (menu.MenuType == KQMenuType::None || menu.Ingredients.empty())
            continue;
        // Assignment lets a later row for the same menu replace an earlier one.
        _menuInfoCache[menu.MenuType] = menu;
        // The menus are kept in a set, so a recipe that names an ingredient in two entries, say
        // with different cooking statuses, is still found once.
        for (const KQDataTypeIngredientType& entry : menu.Ingredients)
            if (entry.IsValid())
                _ingredientRecipeCache[entry.IngredientType].Add(menu.MenuType);
        // Counts entries, not units: a single entry with a count of 3 qualifies too. When several
        // menus consist of the same single ingredient, the last one in the table holds.
        if (menu.Ingredients.size() == 1 && menu.Ingredients[0].IsValid())
            _menuWithOneItemCache[menu.Ingredients[0].IngredientType] = menu.MenuType;
    }
}

const Menu* KQStaticDataMenuInfo::MenuInfoOf(KQMenuType menuType) const {
    return _menuInfoCache.Find(menuType);
}

// Gives 0 for a menu that is not listed.
float KQStaticDataMenuInfo::CookingDurationOf(KQMenuType menuType) const {
    return Cell(MenuInfoOf(menuType), &Menu::_cookingDuration);
}

KQMenuType KQStaticDataMenuInfo::MenuFromIngredient(KQType ingredientType) const {
    return _menuWithOneItemCache.ValueOr(ingredientType, KQMenuType::None);
}

std::vector<KQDataTypeIngredientType> KQStaticDataMenuInfo::Util_GetIngredientsFor(
    KQMenuType menu) const {
    const Menu* info = MenuInfoOf(menu);
    if (!info)
        return {};
    std::vector<KQDataTypeIngredientType> units;
    for (const KQDataTypeIngredientType& entry : info->Ingredients) {
        if (!entry.IsValid())
            continue;
        // The count is deliberately not copied: an entry with a count of 3 becomes three units
        // that each keep the default count.
        KQDataTypeIngredientType unit;
        unit.IngredientType = entry.IngredientType;
        unit.CookingStatus = entry.CookingStatus;
        units.insert(units.end(), entry.IngredientCount, unit);
    }
    return units;
}

KQStaticDataMenuInfo::IngredientCounts KQStaticDataMenuInfo::Util_GetIngredientCountFor(
    KQMenuType menu) const {
    return Util_GetIngredientCountFor(std::vector{menu});
}

// Cooking status is ignored, so raw and cooked units of one ingredient add up. A menu that is
// named twice counts twice: with two units in its recipe, it needs four.
KQStaticDataMenuInfo::IngredientCounts KQStaticDataMenuInfo::Util_GetIngredientCountFor(
    const std::vector<KQMenuType>& menus) const {
    IngredientCounts counts;
    for (KQMenuType menu : menus)
        for (const KQDataTypeIngredientType& unit : Util_GetIngredientsFor(menu))
            ++counts[unit.IngredientType];
    return counts;
}

float KQStaticDataMenuInfo::Util_AllIngredientPriceFor(KQMenuType menu) const {
    const std::vector<KQDataTypeIngredientType> units = Util_GetIngredientsFor(menu);
    if (units.empty() || !KQStaticData::HasInstance())
        return 0;
    float sum = 0;
    for (const KQDataTypeIngredientType& unit : units) {
        // Skipped before the look-up, so a free ingredient needs no inventory item.
        if (IsFreeIngredient(unit.IngredientType))
            continue;
        const auto* item = Tables().InventoryItemInfo().InventoryInfoItemOf(unit.IngredientType);
        // One ingredient without a price makes the whole cost 0, not a partial sum that would look
        // like a real one.
        if (!item)
            return 0;
        sum += item->UnitPrice;
    }
    // The row can't be null here, because the units came from it. Units at 0.50 and 0.50 with an
    // additional price of 0.25 make 1.25.
    return sum + MenuInfoOf(menu)->MenuAdditionalIngredientPrice;
}

bool KQStaticDataMenuInfo::Util_HasAllStockForMenu(KQMenuType menu,
                                                   const IngredientCounts& retainingStocks) const {
    const IngredientCounts needed = Util_GetIngredientCountFor(menu);
    for (const auto& [ingredient, count] : needed)
        if (!IsFreeIngredient(ingredient) && retainingStocks.ValueOr(ingredient) < count)
            return false;
    // A menu that is not listed needs nothing and so passes the loop; without this test it would
    // count as one that can be made. An empty stock also fails, even when every ingredient is
    // free.
    return !needed.IsEmpty() && !retainingStocks.IsEmpty();
}

std::vector<KQMenuType> KQStaticDataMenuInfo::Util_GetAvailableMenus(
    const IngredientCounts& stocks) const {
    std::vector<KQMenuType> available;
    // Each menu is checked against the full stock and nothing is deducted, so the menus returned
    // may not all be possible together.
    for (const Menu& menu : _menus)
        if (Util_HasAllStockForMenu(menu.MenuType, stocks))
            available.push_back(menu.MenuType);
    return available;
}

std::vector<KQMenuType> KQStaticDataMenuInfo::Util_GetAllRecipesUsingIngredient(
    KQType ingredient) const {
    return _ingredientRecipeCache.ValueOr(ingredient).ToVector();
}

std::vector<KQMenuType> KQStaticDataMenuInfo::Util_GetAvailableRecipeWithIngredient(
    KQType ingredient) const {
    // Without the managers there is no telling what has been acquired, so the answer is empty, and
    // Util_HasRecipeUsingIngredient is false.
    if (!Managers::HasInstance())
        return {};
    std::vector<KQMenuType> menus = Util_GetAllRecipesUsingIngredient(ingredient);
    std::erase_if(menus, [](KQMenuType menu) {
        return !Archives().FoodTruckMenuPrice().IsMenuAcquired(menu);
    });
    return menus;
}

bool KQStaticDataMenuInfo::Util_HasRecipeUsingIngredient(KQType ingredient) const {
    return !Util_GetAvailableRecipeWithIngredient(ingredient).empty();
}

std::string KQStaticDataMenuInfo::Util_RecipeListToString(const OrderedMap<KQMenuType, bool>& lst) {
    std::vector<std::string> names;
    // Only the keys count; a menu whose value is false is listed as well.
    for (KQMenuType menu : lst.Keys())
        names.push_back(KQLocaleHandler::NameOf(menu));
    return fmt::format("{}", fmt::join(names, ", "));
}

void Menu::Read(JsonReader& in) {
    // Must be read before the icons, whose default paths are built from its name.
    READ_FIELD(MenuType);
    READ_FIELD(UnlockStoreLevel);
    in.Field("MenuIconMain", _menuIconMain);
    in.Field("MenuIconSecond", _menuIconSecond);
    // A menu's icons are drawn from its model under its enumerator's name, unless a row says
    // other; the second serves where the icon is small.
    if (MenuType != KQMenuType::None) {
        if (_menuIconMain.path.empty())
            _menuIconMain.path = fmt::format("Icons/Menus/{}", EnumName(MenuType));
        if (_menuIconSecond.path.empty())
            _menuIconSecond.path = fmt::format("Icons/MenusSmall/{}", EnumName(MenuType));
    }
    in.Field("CookingDuration", _cookingDuration);
    READ_FIELD(MenuAdditionalIngredientPrice);
    READ_FIELD(MenuAcquiringPrice);
    std::vector<RecipeEntry> recipe;
    in.Field("Ingredients", recipe);
    // Copies the base part of each entry; nothing is lost, as RecipeEntry has no fields of its
    // own.
    Ingredients.assign(recipe.begin(), recipe.end());
}

void KQStaticDataMenuInfo::Read(JsonReader& in) { in.Field("Menus", _menus); }

void KQStaticDataMenuInfo::ReportUnlistedMenus() const {
    // Searches the rows and not the cache, so the report doesn't depend on InitializeData.
    const auto listed = [this](KQMenuType menu) {
        return std::ranges::any_of(_menus, [menu](const Menu& row) {
            return row.MenuType == menu && !row.Ingredients.empty();
        });
    };
    for (const KQFoodTruckKind truck : EnumValues<KQFoodTruckKind>()) {
        // A menu that several trucks sell is reported once for each of them.
        for (const KQMenuType menu : GetAllMenuTypesFor(truck)) {
            if (!listed(menu))
                ReportFault(
                    "menus.json has no row with ingredients for the menu {}, which the {} "
                    "truck sells",
                    EnumName(menu), EnumName(truck));
        }
    }
}
