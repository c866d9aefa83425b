/*
 * Keeps two constant tables of how customers and staff are built and dressed, and looks up a row
 * by type. Crew and Busser lay a uniform over the personal traits in a row, while the remaining
 * rows spell out their outfits themselves. LookOf picks the table by the enum it is given, and
 * Find scans it and hands back a reference into the table itself. Such a reference stays good for
 * the whole run, which Person in people.cpp relies on when it passes a look on by address.
 */
#include "content/models/people/looks.h"

#include "content/models/palette.h"
#include "engine/core/faults.h"

namespace {

using namespace palette;
using enum PersonLook::Hair;
using enum PersonLook::Top;
using enum PersonLook::Legs;
using enum KQCustomerType;
using Hat = PersonLook::Hat;
using Whiskers = PersonLook::Whiskers;
using Staff = KQStaffType;

// Hair colours for the tables below; a row may take one from the palette instead, as
// ADStaff_PRStaff does with kPink.
constexpr Color kRaven = Color::Hex(0x35303a);
constexpr Color kChestnut = Color::Hex(0x6e4229);
constexpr Color kGinger = Color::Hex(0xd4682c);
constexpr Color kBlond = Color::Hex(0xf0c55e);
constexpr Color kSilver = Color::Hex(0xdcdde3);

/// The crew's uniform; cap and apron are in each one's own colour.
constexpr PersonLook Crew(Color color, PersonLook look) {
    // The look is a copy, and whatever a row gives for the fields set here is overwritten. Build,
    // skin, hair, whiskers, glasses, sleeves and the cut of the legs pass through. FoodTruckCrew_1
    // with kRed gets a red cap, apron and shoes over a white shirt and charcoal trousers.
    look.hat = Hat::Cap;
    look.hatColor = look.topColor = color;
    look.top = Apron;
    look.shirt = kWhite;
    look.legColor = kCharcoal;
    look.shoes = color;
    return look;
}

constexpr PersonLook Busser(Color vest, PersonLook look) {
    look.top = Vest;
    // Unlike Crew this leaves `hat` as the row has it, which is None for all four bussers;
    // hatColor is still filled in because hair ties take it too.
    look.hatColor = look.topColor = vest;
    look.shirt = kWhite;
    look.longSleeves = true;
    look.legColor = kSlate;
    look.shoes = kBlack;
    return look;
}

// clang-format off
constexpr std::pair<KQCustomerType, PersonLook> kCustomers[] = {
    {Customer1, {.skin = kSkinFair, .hair = Quiff, .hairColor = kChestnut,
                 .shirt = kWhite, .longSleeves = true, .top = Jacket, .topColor = kRed,
                 .legColor = kDenim, .shoes = kBlue}},
    {Customer2, {.isFemale = true, .girth = 0.92f, .skin = kSkinDark, .hair = Curls,
                 .hairColor = kRaven, .hat = Hat::Bow, .hatColor = kCoral,
                 .shirt = kYellow, .legs = Skirt, .legColor = kTeal, .shoes = kCoral}},
    {Customer3, {.girth = 1.3f, .skin = kSkinTan, .hair = Balding, .hairColor = kSilver,
                 .whiskers = Whiskers::Moustache, .glasses = kBrown,
                 .shirt = kGreen, .longSleeves = true, .top = Braces, .topColor = kCream,
                 .legColor = kWood, .shoes = kBrown}},
    {Customer4, {.isFemale = true, .girth = 0.9f, .skin = kSkinFair, .hair = Pigtails,
                 .hairColor = kGinger, .hatColor = kLime,
                 .shirt = kPink, .top = Dungarees, .topColor = kBlue,
                 .legs = Shorts, .legColor = kBlue, .shoes = kYellow}},
    {Customer5, {.girth = 1.12f, .skin = kSkinBrown, .hairColor = kRaven,
                 .whiskers = Whiskers::Beard, .hat = Hat::Beanie, .hatColor = kOrange,
                 .shirt = kWhite, .top = Striped, .topColor = kNavy,
                 .legs = Shorts, .legColor = kBottleGreen, .shoes = kRed}},
    {Customer6, {.isFemale = true, .girth = 1.05f, .skin = kSkinTan, .hair = Long,
                 .hairColor = kBlond, .glasses = kWine,
                 .shirt = kMint, .longSleeves = true, .top = Jacket, .topColor = kPurple,
                 .legColor = kNavy, .shoes = kPink}},
};

// Fields a row leaves out keep the defaults of PersonLook: FoodTruckCrew_1 names neither girth nor
// hair, so it has girth 1 and Hair::Short. Designated initialisers must follow the order in which
// the struct declares its fields, or the row does not compile.
constexpr std::pair<KQStaffType, PersonLook> kStaff[] = {
    {Staff::FoodTruckCrew_1, Crew(kRed, {.skin = kSkinTan, .hairColor = kChestnut})},
    {Staff::FoodTruckCrew_2, Crew(kTeal, {.isFemale = true, .girth = 0.92f, .skin = kSkinFair,
                                          .hair = Ponytail, .hairColor = kBlond})},
    {Staff::FoodTruckCrew_3, Crew(kMustard, {.girth = 1.25f, .skin = kSkinDark, .hairColor = kRaven,
                                             .whiskers = Whiskers::Beard})},
    {Staff::FoodTruckCrew_4, Crew(kPurple, {.isFemale = true, .skin = kSkinTan, .hair = Bob,
                                            .hairColor = kRaven, .glasses = kRed})},
    {Staff::FoodTruckCrew_5, Crew(kGreen, {.girth = 1.1f, .skin = kSkinFair, .hairColor = kGinger,
                                           .whiskers = Whiskers::Moustache})},
    {Staff::FoodTruckCrew_6, Crew(kOrange, {.isFemale = true, .girth = 0.95f, .skin = kSkinBrown,
                                            .hair = Pigtails, .hairColor = kRaven})},
    {Staff::FoodTruckCrew_7, Crew(kBlue, {.girth = 0.92f, .skin = kSkinBrown, .hairColor = kSilver,
                                          .glasses = kCharcoal})},

    {Staff::Busser1, Busser(kWine, {.skin = kSkinTan, .hair = Quiff, .hairColor = kRaven})},
    {Staff::Busser2, Busser(kBottleGreen, {.isFemale = true, .girth = 0.92f, .skin = kSkinFair,
                                           .hair = Bun, .hairColor = kChestnut})},
    {Staff::Busser3, Busser(kNavy, {.girth = 1.15f, .skin = kSkinBrown, .hair = Curls,
                                    .hairColor = kChestnut, .whiskers = Whiskers::Moustache})},
    {Staff::Busser4, Busser(kTeal, {.isFemale = true, .girth = 1.1f, .skin = kSkinDark, .hair = Bob,
                                    .hairColor = kSilver})},

    {Staff::ADStaff_PRStaff, {.isFemale = true, .girth = 0.92f, .skin = kSkinFair, .hair = Ponytail,
                              .hairColor = kPink, .hat = Hat::Bow, .hatColor = kYellow,
                              .shirt = kYellow, .top = Sash, .topColor = kRed,
                              .legs = Skirt, .legColor = kRed, .shoes = kRed}},
    {Staff::ADStaff_Investor, {.girth = 1.3f, .skin = kSkinFair, .hairColor = kSilver,
                               .whiskers = Whiskers::Moustache, .glasses = kGold,
                               .hat = Hat::TopHat, .hatColor = kCharcoal,
                               .shirt = kWhite, .longSleeves = true, .top = Suit, .topColor = kNavy,
                               .legColor = kNavy, .shoes = kBlack}},
};
// clang-format on

const PersonLook& Find(const auto& table, auto type) {
    // The binding has to be a reference: with a copied pair, the look returned would die with the
    // loop variable. Rows are tried from the top, so of two with the same key the first wins.
    for (const auto& [key, look] : table) {
        if (key == type)
            return look;
    }
    ReportFault("nobody looks like a {}", EnumName(type));
    // A customer type without a row comes out as Customer1 and a staff type as FoodTruckCrew_1, so
    // another row put first changes who stands in.
    return table[0].second;
}

}  // namespace

// The overload ties each enum to its own table; asking twice for one type gives the same address.
const PersonLook& LookOf(KQCustomerType type) { return Find(kCustomers, type); }
const PersonLook& LookOf(KQStaffType type) { return Find(kStaff, type); }
