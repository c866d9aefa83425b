/*
 * Gives the key of the localized text for an object, a menu, an action or a tab. The argument's
 * enum picks one of four TermKeyOf overloads. Three of them are switches over fixed keys, while
 * the one for menus builds its keys from enumerator names on first use and keeps them in a map.
 * Whatever has no key gets an empty view, so callers can test for that.
 */
#include "game/tables/term_keys.h"
#include "game/catalog/menu_type_list.h"

#include <map>
#include <string>

// The keys follow no single pattern, so they are written out: Counter_FrontDesk1 becomes
// CounterFrontDesk, but MenuServeTable_Front becomes CounterNameFront. Each must match its term
// letter for letter.
std::string_view TermKeyOf(KQType type) {
    using enum KQType;
    switch (type) {
    case Counter_FrontDesk1: return "CounterFrontDesk";
    case MenuServeTable_Front: return "CounterNameFront";
    case TrashCan_TrashCan: return "TrashCan";
    case HotDogMachine_HotDogMachine_1: return "HotDogMachine1";
    case HotDogMachine_HotDogMachine_2: return "HotDogMachine2";
    // The fryers' keys begin with Grill_, underscore included, though their enumerators do not.
    case HotDogFryerMachine_Fryer_1: return "Grill_HotDogFryer1";
    case HotDogFryerMachine_Fryer_2: return "Grill_HotDogFryer2";
    case TacoMachine_TacoMachine_1: return "TacoMachine1";
    case TacoMachine_TacoMachine_2: return "TacoMachine2";
    case TacoSideMachine_SideStation_1: return "TacoSideMachine1";
    case TacoSideMachine_SideStation_2: return "TacoSideMachine2";
    case BurgerMachine_BurgerMachine_1: return "BurgerMachine1";
    case BurgerMachine_BurgerMachine_2: return "BurgerMachine2";
    case BurgerSideMachine_SideStation_1: return "BurgerSideMachine1";
    case BurgerSideMachine_SideStation_2: return "BurgerSideMachine2";
    case Grill_GrillInMainStation: return "Grill_GrillInMainStation";
    case Grill_FryerInSideStation: return "Grill_FryerInSideStation";
    // The rack's place moves to the end of the key: StorageRackMain_Taco becomes
    // StorageRackTacoMain.
    case StorageRackMain_HotDog: return "StorageRackHotDogMain";
    case StorageRackMain_Taco: return "StorageRackTacoMain";
    case StorageRackMain_Burger: return "StorageRackBurgerMain";
    case StorageRackSide_HotDog: return "StorageRackHotDogSide";
    case StorageRackSide_Taco: return "StorageRackTacoSide";
    case StorageRackSide_Burger: return "StorageRackBurgerSide";
    case IngredientsStorage: return "IngredientsStorage";
    case Table_TableAnd2Chair_1: return "TableAnd2Chair";
    case Table_TableAnd4Chair_1: return "TableAnd4Chair";
    // The _2 marks a variant with a name of its own, so it needs a key that differs by more than a
    // number.
    case Table_TableAnd4Chair_2: return "TableAnd4ChairParasol";
    case DecorationPicture_Small1: return "DecoPictureSmall1";
    case DecorationPicture_Small2: return "DecoPictureSmall2";
    case DecorationPicture_Small3: return "DecoPictureSmall3";
    case DecorationPicture_Small4: return "DecoPictureSmall4";
    case DecorationPicture_Small5: return "DecoPictureSmall5";
    case DecorationPicture_Small6: return "DecoPictureSmall6";
    case DecorationPlant_Small1: return "DecoPlantSmall1";
    case DecorationPlant_Small2: return "DecoPlantSmall2";
    case DecorationPlant_Small3: return "DecoPlantSmall3";
    case DecorationPlant_Small4: return "DecoPlantSmall4";
    case DecorationPlant_Small5: return "DecoPlantSmall5";
    case DecorationPlant_Small6: return "DecoPlantSmall6";
    case DecorationShelf_Book: return "DecoShelfBook1";
    case DecorationShelf_Plant: return "DecoShelfPlant1";
    case Storage_Pizza: return "StorageRackPizza";
    case Storage_HotDog: return "StorageRackHotDog";
    case Storage_Taco: return "StorageRackTaco";
    case Storage_Burger: return "StorageRackBurger";
    // Side storage shares one key, whether it is general or for hot dogs, tacos or burgers, so a
    // key cannot be turned back into a type.
    case Storage_Side: return "StorageRackSide";
    case Storage_HotDogSide: return "StorageRackSide";
    case Storage_TacoSide: return "StorageRackSide";
    case Storage_BurgerSide: return "StorageRackSide";
    default:
        // Ingredients need no case of their own, as the enumerator's name is the key. Renaming an
        // ingredient's enumerator therefore changes the key that is looked up. A new type that is
        // not in the ingredient list has no key until it gets a case above.
        return Contains(KQInteractableType::GetAllInventoryTypeIngredient(), type) ? EnumName(type)
                                                                                   : "";
    }
}

namespace {

/// Menus whose names' keys keep a spelling of their own.
constexpr std::pair<KQMenuType, std::string_view> kMenuKeysOfTheirOwn[] = {
    {KQMenuType::DrinkLemonLime, "MenuNameDrinkLemo0nLime"},
    {KQMenuType::Burger_DoubleBurger, "MenuNameBurgerDouble"},
    {KQMenuType::Burger_TrippleBurger, "MenuNameBurgerTripple"},
};

/// "MenuName" and the enumerator without its underscore and its "Side": HotDog_Classic is
/// MenuNameHotDogClassic, HotDogSide_CornDog MenuNameHotDogCornDog.
std::string MenuKeyByName(KQMenuType menu) {
    std::string name(EnumName(menu));
    // The search includes the underscore, so it finds a Side that ends a part of the name and not
    // one elsewhere. Only the four letters go: in HotDogSide_CornDog the match is at 6, which
    // leaves HotDog_CornDog.
    if (const size_t side = name.find("Side_"); side != std::string::npos)
        name.erase(side, 4);
    // Has to follow the search above, which needs the underscore. HotDog_CornDog becomes
    // HotDogCornDog here.
    std::erase(name, '_');
    return "MenuName" + name;
}

}  // namespace

std::string_view TermKeyOf(KQMenuType menu) {
    // The map is filled once, on the first call, and the language makes that initialization happen
    // once even with several threads. It is static because the result is a view into its strings:
    // a map local to the call would leave the caller with a dangling view.
    static const std::map<KQMenuType, std::string> keys = [] {
        std::map<KQMenuType, std::string> byMenu;
        for (const KQMenuType each : KQInteractableType::GetAllMenuTypes())
            byMenu[each] = MenuKeyByName(each);
        // Runs after the general loop so that these keys replace the built ones.
        // Burger_DoubleBurger would otherwise keep MenuNameBurgerDoubleBurger instead of
        // MenuNameBurgerDouble.
        for (const auto& [each, key] : kMenuKeysOfTheirOwn)
            byMenu[each] = key;
        return byMenu;
    }();
    // The lookup uses find because the map is const, and operator[] would need to insert a missing
    // menu.
    const auto found = keys.find(menu);
    return found == keys.end() ? std::string_view() : std::string_view(found->second);
}

// Some keys carry the whole enumerator and others drop its first part: CommonPickUp is
// ActionNamePickUp, while IngredientStorage_PickUp is ActionNameIngredientStoragePickUp. The two
// can thus have different wording.
std::string_view TermKeyOf(KQInteractionType action) {
    using enum KQInteractionType;
    switch (action) {
    case Counter_StartCheckout: return "ActionNameStartCheckout";
    case Counter_StopCheckout: return "ActionNameStopCheckout";
    case Machine_Occupy: return "ActionNameMachineOccupy";
    case Machine_Unoccupy: return "ActionNameMachineUnoccupy";
    case MenuServeTable_Occupy: return "ActionNameMenuServeTableOccupy";
    case MenuServeTable_Unoccupy: return "ActionNameMenuServeTableUnoccupy";
    case Unlock_Target: return "ActionNameUnlockTarget";
    case CommonPickUp: return "ActionNamePickUp";
    case CommonDrop: return "ActionNameDrop";
    case BoxOpen: return "ActionNameBoxOpen";
    case BoxClose: return "ActionNameBoxClose";
    case BoxPlaceItem: return "ActionNamePlaceItem";
    case BoxThrowAway: return "ActionNameThrowAway";
    case BoxPlaceAtShelf: return "ActionNamePlaceBoxAtShelf";
    case IngredientStorage_PickUp: return "ActionNameIngredientStoragePickUp";
    case IngredientStorage_Place: return "ActionNameIngredientStoragePlace";
    case CookingMachine_PrepTray_Place: return "ActionNameCookingMachinePrepTrayPlace";
    case MenuTag_SetPrice: return "ActionNameSetPrice";
    case PlaceFurniture_Place: return "ActionNamePlaceFurniture";
    // Both directions share one label, so the key does not tell which way the furniture turns.
    case PlaceFurniture_RotateNormal: return "ActionNameRotateFurniture";
    case PlaceFurniture_RotateInverse: return "ActionNameRotateFurniture";
    case PlaceFurniture_Repack: return "ActionNameRepackFurniture";
    case Order_AcceptOrder: return "ActionNameAcceptOrder";
    case Trash_CleanUpTable: return "ActionNameCleanUpTable";
    case TipBox_Collect: return "ActionNameCollectTips";
    case ADContainerBox_Collect: return "ActionNameCollectGift";
    // A new action has no label key until it gets a case above.
    default: return "";
    }
}

// Most keys here are UIMenu_ and the enumerator, but several play tabs borrow a key of the garage.
// Rewording such a term changes it in both places.
std::string_view TermKeyOf(KQTabMenuItemType tab) {
    using enum KQTabMenuItemType;
    switch (tab) {
    case Play_Store: return "UIMenu_Play_Store";
    case Play_Store_Furniture: return "UIMenu_Play_Store_Furniture";
    case Play_Manage: return "UIMenu_Play_Manage";
    case Play_Manage_License: return "UIMenu_Play_Manage_License";
    case Play_Manage_MenuPrice: return "UIMenu_Play_Manage_MenuPrice";
    case Play_Manage_BranchExpansion: return "UIMenu_Play_Manage_BranchExpansion";
    case Play_Staff: return "UIMenu_Play_Staff";
    case Play_Staff_FoodTruckCrew: return "UIMenu_Play_Staff_FoodTruckCrew";
    // The tab lists bussers, as the garage's does; "UIMenu_Play_Staff_Busser" is one person's role.
    case Play_Staff_Busser: return "UIMenu_Garage_Main_Crew_Busser";
    case Play_Staff_WorkingSpeed: return "UIMenu_Garage_Main_Crew_WorkingSpeed";
    // The bank's tab, the page inside it and the garage's bank all use this one key.
    case Play_Bank: return "UIMenu_Garage_Main_Bank";
    case Play_Bank_Bank: return "UIMenu_Garage_Main_Bank";
    case Garage_Main: return "UIMenu_Garage_Main";
    case Garage_Main_StockUp: return "UIMenu_Garage_Main_StockUp";
    // The garage's keys leave out the word Management: Garage_Main_TruckManagement_License becomes
    // UIMenu_Garage_Main_Truck_License. The branch and crew tabs do the same, so putting UIMenu_
    // before the enumerator would not give their keys.
    case Garage_Main_TruckManagement: return "UIMenu_Garage_Main_Truck";
    case Garage_Main_TruckManagement_License: return "UIMenu_Garage_Main_Truck_License";
    case Garage_Main_TruckManagement_MenuPrice: return "UIMenu_Garage_Main_Truck_MenuPrice";
    case Garage_Main_TruckManagement_Upgrade: return "UIMenu_Garage_Main_Truck_Upgrade";
    case Garage_Main_TruckManagement_AssignCrew: return "UIMenu_Garage_Main_Truck_AssignCrew";
    case Garage_Main_BranchManagement: return "UIMenu_Garage_Main_Branch";
    case Garage_Main_BranchManagement_AssignFoodTruck:
        return "UIMenu_Garage_Main_Branch_AssignFoodTruck";
    case Garage_Main_BranchManagement_AssignBusser: return "UIMenu_Garage_Main_Branch_AssignBusser";
    case Garage_Main_BranchManagement_Expansion: return "UIMenu_Garage_Main_Branch_Expansion";
    case Garage_Main_CrewManagement: return "UIMenu_Garage_Main_Crew";
    case Garage_Main_CrewManagement_Crew: return "UIMenu_Garage_Main_Crew_Crew";
    case Garage_Main_CrewManagement_Busser: return "UIMenu_Garage_Main_Crew_Busser";
    case Garage_Main_CrewManagement_WorkingSpeed: return "UIMenu_Garage_Main_Crew_WorkingSpeed";
    case Garage_Main_Bank: return "UIMenu_Garage_Main_Bank";
    default: return "";
    }
}
