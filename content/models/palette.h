/*
 * Names the fixed colours that the models share, grouped by what they are used on, as compile-time
 * constants written in red, green, blue hex. Since they are inline constexpr, many files can
 * include the header without clashing definitions, and no start-up order matters. Model files open
 * the namespace with a using directive, so a new name here must not collide with names those files
 * already use.
 */
#pragma once

#include "engine/core/color.h"

/// Every colour of the town and its things. Try `Shaded` or `Lerp` on these before adding another.
namespace palette {

// Neutrals.
inline constexpr Color kWhite = Color::Hex(0xfbf8f1);
inline constexpr Color kCream = Color::Hex(0xfcebc8);
inline constexpr Color kPaper = Color::Hex(0xf3e6cf);
// From here to kBlack, blue is the highest channel and red the lowest, a cool run; kWhite, kCream
// and kPaper go the other way. kBlack stops at 34, 35 and 43, so it is not a full black.
inline constexpr Color kLightGrey = Color::Hex(0xd5d8dc);
inline constexpr Color kGrey = Color::Hex(0x989fa8);
inline constexpr Color kSlate = Color::Hex(0x5b6575);
inline constexpr Color kCharcoal = Color::Hex(0x383c47);
inline constexpr Color kBlack = Color::Hex(0x22232b);

// Paints and cloth.
inline constexpr Color kRed = Color::Hex(0xe2453a);
// Backs the kYellow letters on the name sign, so the two must stay far apart in brightness.
inline constexpr Color kWine = Color::Hex(0x9c2f3c);
inline constexpr Color kCoral = Color::Hex(0xf58268);
inline constexpr Color kPink = Color::Hex(0xf5a3b5);
inline constexpr Color kOrange = Color::Hex(0xf68a2b);
inline constexpr Color kPeach = Color::Hex(0xf9c398);
inline constexpr Color kMustard = Color::Hex(0xf2b52e);
inline constexpr Color kYellow = Color::Hex(0xffd23f);
inline constexpr Color kButter = Color::Hex(0xfae294);
inline constexpr Color kLime = Color::Hex(0xa5d24e);
inline constexpr Color kGreen = Color::Hex(0x4daf5b);
inline constexpr Color kBottleGreen = Color::Hex(0x28634f);
inline constexpr Color kMint = Color::Hex(0xa3dfc4);
inline constexpr Color kTeal = Color::Hex(0x21aba5);
inline constexpr Color kSkyBlue = Color::Hex(0x8ccbee);
inline constexpr Color kBlue = Color::Hex(0x3d86d6);
inline constexpr Color kDenim = Color::Hex(0x47679a);
inline constexpr Color kNavy = Color::Hex(0x2a427c);
inline constexpr Color kLilac = Color::Hex(0xbba6e0);
inline constexpr Color kPurple = Color::Hex(0x7e57b5);
inline constexpr Color kBrown = Color::Hex(0x7b4f33);

// Materials.
inline constexpr Color kChrome = Color::Hex(0xe4eaf0);
inline constexpr Color kSteel = Color::Hex(0xbcc6d0);
inline constexpr Color kDarkSteel = Color::Hex(0x7d8896);
inline constexpr Color kIron = Color::Hex(0x444852);
inline constexpr Color kRubber = Color::Hex(0x2f3038);
inline constexpr Color kGold = Color::Hex(0xf4c244);
inline constexpr Color kCopper = Color::Hex(0xc97a45);
// Three woods from light to dark: red falls from 224 to 187 to 128, and green and blue fall with
// it.
inline constexpr Color kLightWood = Color::Hex(0xe0b27a);
inline constexpr Color kWood = Color::Hex(0xbb8350);
inline constexpr Color kDarkWood = Color::Hex(0x80553a);
inline constexpr Color kCardboard = Color::Hex(0xd3a56d);
inline constexpr Color kGlass = Color::Hex(0x9fd3e8);
inline constexpr Color kDarkGlass = Color::Hex(0x4a7396);
inline constexpr Color kLamplight = Color::Hex(0xffdf94);
inline constexpr Color kEmber = Color::Hex(0xff6a2b);

// The town.
inline constexpr Color kAsphalt = Color::Hex(0x686d7b);
inline constexpr Color kPavement = Color::Hex(0xd3cec6);
inline constexpr Color kSandstone = Color::Hex(0xe6d0a8);
inline constexpr Color kStone = Color::Hex(0xb3ada5);
inline constexpr Color kBrick = Color::Hex(0xc4654b);
inline constexpr Color kTerracotta = Color::Hex(0xdc8459);
inline constexpr Color kSoil = Color::Hex(0x674832);
// Red falls from 134 here to 98 in kLeaf and 58 in kDarkLeaf; green falls too, while blue changes
// little.
inline constexpr Color kGrass = Color::Hex(0x86c257);
inline constexpr Color kLeaf = Color::Hex(0x62b04c);
inline constexpr Color kDarkLeaf = Color::Hex(0x3a8a4d);
inline constexpr Color kWater = Color::Hex(0x45b4d6);
inline constexpr Color kDeepWater = Color::Hex(0x2b86bd);

// Food.
inline constexpr Color kBun = Color::Hex(0xe5a152);
inline constexpr Color kCrumb = Color::Hex(0xfae3b0);
inline constexpr Color kSesame = Color::Hex(0xfff3d4);
inline constexpr Color kRawMeat = Color::Hex(0xea8b86);
inline constexpr Color kSausage = Color::Hex(0xb9502f);
inline constexpr Color kPatty = Color::Hex(0x6a3a24);
// Lower than kRed and kTomato in all three channels, so sauce stands apart from paint and from
// slices.
inline constexpr Color kKetchup = Color::Hex(0xd42a20);
inline constexpr Color kCheese = Color::Hex(0xffc12e);
inline constexpr Color kLettuce = Color::Hex(0x7fcb45);
inline constexpr Color kTomato = Color::Hex(0xea4632);
inline constexpr Color kPickle = Color::Hex(0x6d9a35);
inline constexpr Color kTortilla = Color::Hex(0xf3cb6b);
inline constexpr Color kFried = Color::Hex(0xe9a93c);
inline constexpr Color kCrust = Color::Hex(0xd3822f);
inline constexpr Color kDough = Color::Hex(0xf7e7bd);
inline constexpr Color kCinnamon = Color::Hex(0xad6631);
inline constexpr Color kChar = Color::Hex(0x3d2118);
inline constexpr Color kMince = Color::Hex(0xd9545a);
inline constexpr Color kBacon = Color::Hex(0xa5342a);
inline constexpr Color kCheddar = Color::Hex(0xfba51f);
inline constexpr Color kOnion = Color::Hex(0xa0458f);
inline constexpr Color kGuacamole = Color::Hex(0xa3c94a);
inline constexpr Color kOil = Color::Hex(0x7c4a14);

// People.
inline constexpr Color kSkinFair = Color::Hex(0xffd0a8);
inline constexpr Color kSkinTan = Color::Hex(0xf0ae78);
inline constexpr Color kSkinBrown = Color::Hex(0xc4824f);
inline constexpr Color kSkinDark = Color::Hex(0x925b39);

}  // namespace palette
