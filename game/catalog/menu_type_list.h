#pragma once

#include "game/catalog/menu_types.h"

// Include this only where a menu is named, so that adding one rebuilds those sources alone.

namespace KQInteractableType {

// clang-format off
/// One value for each recipe.
NAMED_ENUM_LIST(KQMenuType,
    None = 0,
    Drink_Begin = 2000, DrinkCola = 2001, DrinkLemonLime = 2002, Drink_End = 2003,
    HotDog_Begin = 10000, HotDog_Classic = 10001, HotDog_Cheese = 10002,
    HotDog_PickleCheese = 10003, HotDog_BaconCheese = 10004, HotDog_DoubleSausage = 10005,
    HotDog_End = 14999,
    HotDogSide_Begin = 15000, HotDogSide_CornDog = 15001, HotDogSide_CheeseFries = 15002,
    HotDogSide_End = 15999,
    Taco_Begin = 20000, Taco_Classic = 20001, Taco_Cheese = 20002, Taco_Guacamole = 20003,
    Taco_GrilledChicken = 20004, Taco_Supreme = 20005, Taco_End = 24999,
    TacoSide_Begin = 25000, TacoSide_Nachos = 25001, TacoSide_ChurroBites = 25002,
    TacoSide_End = 25999,
    Burger_Begin = 30000, Burger_Classic = 30001, Burger_Cheese = 30002, Burger_Bacon = 30003,
    Burger_DoubleBurger = 30004, Burger_TrippleBurger = 30005, Burger_End = 34999,
    BurgerSide_Begin = 35000, BurgerSide_FrenchFries = 35001, BurgerSide_ChickenNugget = 35002,
    BurgerSide_End = 35999);
// clang-format on

}  // namespace KQInteractableType
