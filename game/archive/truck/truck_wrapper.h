#pragma once

#include "game/archive/placed_stock.h"
#include "game/archive/truck/customer_waiting_menu.h"
#include "game/archive/truck/stock_machine.h"
#include "game/archive/truck/storages.h"
#include "game/archive/truck/truck_global.h"

/// The eight records of one truck, owned or not, and the questions about its stock that span them.
class ArchiveFoodTruckWrapper final : public FileArchiveGroup {
public:
    KQFoodTruckType MyFoodTruckType = KQFoodTruckType::None;

    ArchiveFoodTruckGlobal& GlobalData() { return _globalData; }
    ArchiveFoodTruckStockMachine& StockMachine() { return _stockMachine; }
    ArchiveFoodTruckStocksEtc& StockEtc() { return _stockEtc; }
    ArchiveFoodTruckStorageIngrerdients& IngredientsStorage() { return _ingredientsStorage; }
    ArchiveFoodTruckStorageRack& StorageRack() { return _storageRack; }
    ArchiveFoodTruckTipBox& TipBox() { return _tipBox; }
    ArchiveFoodTruckCustomerWaitingMenu& CustomerWaitingMenu() { return _customerWaitingMenu; }
    ArchiveFoodTruckBoxShelf& BoxShelf() { return _boxShelf; }

    /// Gives the truck its kind's first station and an ingredient storage, where it lacks them.
    void Util_TryToProvideInitialMachineAndStorage(bool updateArchive);

    /// Opens the counter, the serve table and the ingredient storage.
    void Util_TryToOpenDefaultFacility(bool updateArchive);

    /// Once for each installation: tops buns, sausages and ketchup up to the two counts. Always
    /// saves.
    void Util_TryToProvideDefaultIngredientsInFoodTruck(int countInStorage, int countInMachine,
                                                        bool updateArchive);

    /// Three, and one for each bought station.
    int Util_GetMaxFoodTruckCrewCount() const;

    /// The units that fit on the trays of the machines that take the ingredient, and into the
    /// storages.
    int Util_GetMaxIngredientCountToFill(KQType ingredient, bool includeMachine,
                                         bool includeIngredientStorage) const;

    // Drinks are never kept finished: these count what the drink machines could pour now.
    int CompleteMenu_GetDrinkCount(KQMenuType drink) const;
    bool CompleteMenu_HasDrink(KQMenuType drink, int count) const;

    // Finished menus in machines and racks, and drinks. Asking for nothing gives true.
    int CompletedMenu_GetCount(KQMenuType menu) const;
    bool CompletedMenu_Has(KQMenuType menu, int count) const;
    bool CompletedMenu_HasAll(const MenuCounts& menus) const;

    /// Without drinks. A menu that has run out in the racks is listed with 0.
    MenuCounts CompletedMenu_GetCountAll() const;

    /// What is left over once the waiting customers have theirs.
    MenuCounts CompletedMenu_GetCountAllExcludePendingMenu() const;

    /// The ordered menus of which too few are finished: those of the machine's kind, or all for
    /// `None`.
    OrderedMap<KQMenuType, bool> Util_GetNotEnoughMenus(KQType machineType) const;

    /// The portions that the bought machines can still make from what they hold, and from the
    /// storages unless `checkStockOnlyInCookingMachine`.
    int Util_GetMakableMenuCount(KQMenuType menu, bool checkStockOnlyInCookingMachine) const;
    bool Util_HasAllIngredientToMakeMenu(KQMenuType menu,
                                         bool checkStockOnlyInCookingMachine) const;
    /// Whether the stock makes one more portion once the promised ones have taken theirs. Menus
    /// share ingredients, and each machine cooks only from its own and the storages.
    bool Util_CanMakeOneMoreBesides(KQMenuType menu, const MenuCounts& promised) const;
    bool Util_HasIngredientToMakeAnyFood() const;

    /// Over the first main dish and all sides of that truck's kind, each counted as if the stock
    /// were its own.
    int Util_GetTotalMakableMenuCount(KQFoodTruckType foodTruck) const;

private:
    std::vector<Member> _Members() override;
    int _CompletedCountInMachines(KQMenuType menu) const;

    ArchiveFoodTruckGlobal _globalData;
    ArchiveFoodTruckStockMachine _stockMachine;
    ArchiveFoodTruckStocksEtc _stockEtc;
    ArchiveFoodTruckStorageIngrerdients _ingredientsStorage;
    ArchiveFoodTruckStorageRack _storageRack;
    ArchiveFoodTruckTipBox _tipBox;
    ArchiveFoodTruckCustomerWaitingMenu _customerWaitingMenu;
    ArchiveFoodTruckBoxShelf _boxShelf;
};
