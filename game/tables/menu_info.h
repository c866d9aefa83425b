#pragma once

#include "game/archive/elements/ingredient_type.h"
#include "game/catalog/menu_types.h"
#include "game/tables/table.h"

/// The menus and their recipes. A menu without ingredients counts as not listed, and of two rows
/// for one menu the later holds.
class KQStaticDataMenuInfo : public KQStaticDataBase {
public:
    struct KQStaticMenuInfoData {
        KQMenuType MenuType = kNoMenu;
        int UnlockStoreLevel = 1;
        TableIcon _menuIconMain;
        TableIcon _menuIconSecond;
        float _cookingDuration = 0;
        std::vector<KQDataTypeIngredientType> Ingredients;  ///< In the order of assembly.
        float MenuAdditionalIngredientPrice = 0;
        float MenuAcquiringPrice = 1;

        SpritePtr MenuIconMain() const { return _menuIconMain; }
        /// The main icon when there is no second.
        SpritePtr MenuIconSecond() const {
            return _menuIconSecond.path.empty() ? _menuIconMain : _menuIconSecond;
        }
        float CookingDuration() const { return _cookingDuration; }

        void Read(JsonReader& in);
    };

    using IngredientCounts = OrderedMap<KQType, int>;

    std::vector<KQStaticMenuInfoData> _menus;

    void InitializeData() override;

    /// Null for a menu that is not listed.
    const KQStaticMenuInfoData* MenuInfoOf(KQMenuType menuType) const;
    float CookingDurationOf(KQMenuType menuType) const;
    /// The menu whose whole recipe is that one ingredient; or None.
    KQMenuType MenuFromIngredient(KQType ingredientType) const;

    /// One entry of count 1 for each unit of the recipe, in its order.
    std::vector<KQDataTypeIngredientType> Util_GetIngredientsFor(KQMenuType menu) const;
    IngredientCounts Util_GetIngredientCountFor(KQMenuType menu) const;
    IngredientCounts Util_GetIngredientCountFor(const std::vector<KQMenuType>& menus) const;
    /// What one menu costs to make; 0 when an ingredient has no inventory item.
    float Util_AllIngredientPriceFor(KQMenuType menu) const;
    bool Util_HasAllStockForMenu(KQMenuType menu, const IngredientCounts& retainingStocks) const;
    /// Those that the stock suffices for, each on its own, in the table's order.
    std::vector<KQMenuType> Util_GetAvailableMenus(const IngredientCounts& stocks) const;

    std::vector<KQMenuType> Util_GetAllRecipesUsingIngredient(KQType ingredient) const;
    /// These two look only at the recipes that the player has acquired.
    std::vector<KQMenuType> Util_GetAvailableRecipeWithIngredient(KQType ingredient) const;
    bool Util_HasRecipeUsingIngredient(KQType ingredient) const;

    /// The translated names of the keys, with ", " between them.
    static std::string Util_RecipeListToString(const OrderedMap<KQMenuType, bool>& lst);

    void Read(JsonReader& in);
    /// A content fault for each menu that a truck sells and that has no row with ingredients:
    /// it would sell for nothing, with no icon.
    void ReportUnlistedMenus() const;

private:
    OrderedMap<KQMenuType, KQStaticMenuInfoData> _menuInfoCache;
    OrderedMap<KQType, KQMenuType> _menuWithOneItemCache;
    OrderedMap<KQType, OrderedSet<KQMenuType>> _ingredientRecipeCache;
};
