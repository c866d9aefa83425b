/*
 * Holds the table of truck looks and finds the row for a type.
 */
#include "content/models/store/truck_looks.h"

#include "content/models/palette.h"
#include "content/models/town/trimmings.h"

namespace models {
namespace {

using namespace palette;
using enum KQFoodTruckType;

// Values follow the order of TruckLook's fields: paint, skirt, accent, stripe. Swapping two
// colours still compiles, so check them against the struct. The first row also serves as the
// fallback.
constexpr TruckLook kLooks[] = {
    {FoodTruck_HotDog1, "Top Dog", GiantHotDog, kRed, kRed, kMustard, kRed},
    {FoodTruck_HotDog2, "Frank's Wheels", GiantHotDog, kCream, kRed, kWine, kMustard},
    {FoodTruck_HotDog3, "Mustard Express", GiantHotDog, kMustard, kMustard, kRed, kRed},
    {FoodTruck_Taco1, "Taco Loco", GiantTaco, kTeal, kTeal, kOrange, kOrange},
    {FoodTruck_Taco2, "Salsa Verde", GiantTaco, kMint, kTeal, kOrange, kTeal},
    {FoodTruck_Taco3, "Fiesta Wagon", GiantTaco, kOrange, kTeal, kCream, kTeal},
    {FoodTruck_Burger1, "Patty Wagon", GiantBurger, kNavy, kNavy, kYellow, kYellow},
    {FoodTruck_Burger2, "Bun Runner", GiantBurger, kYellow, kNavy, kBlue, kNavy},
    {FoodTruck_Burger3, "Big Stack", GiantBurger, kSkyBlue, kNavy, kYellow, kNavy},
};

}  // namespace

const TruckLook& LookOf(KQFoodTruckType type) {
    // A type without a row gets the first look, so the returned reference is valid for any input
    // and lasts as long as the program.
    const auto* look = std::ranges::find(kLooks, type, &TruckLook::type);
    return look == std::end(kLooks) ? kLooks[0] : *look;
}

}  // namespace models
