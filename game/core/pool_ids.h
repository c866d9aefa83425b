#pragma once

#include "game/catalog/business_types.h"
#include "game/catalog/menu_types.h"
#include "game/catalog/people_types.h"
#include "game/catalog/pool_id.h"

// Which template stands for which kind of thing; None for a kind that has none.

PoolId PoolIdOf(KQType type);
PoolId PoolIdOf(KQCityType city);
PoolId PoolIdOf(KQCharacterType character);
PoolId PoolIdOf(KQFoodTruckType truck);
PoolId PoolIdOf(KQCustomerType customer);
/// None for the promoter and the investor.
PoolId PoolIdOf(KQStaffType staff);
/// The checkout panel.
PoolId PoolIdOf(KQPaymentType payment);
/// The main menus of one truck kind share a template.
PoolId PoolIdOf(KQMenuType menu);
PoolId WrapperPoolIdOf(KQMenuType menu);
PoolId SaucePouringPoolIdOf(KQType sauce);
PoolId SauceBottlePoolIdOf(KQType sauce);
/// One cup serves for every drink, to go or not.
PoolId CustomerCupPoolId();
