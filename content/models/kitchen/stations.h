#pragma once

#include "content/models/food/ingredients.h"
#include "content/models/kitchen/storages.h"
#include "engine/camera/virtual_camera.h"

/// The cooking stations, in the facility space of `truck_plan.h`. A station's body has the pans,
/// the hotplate and the fryer's vats; what is tapped is a `Fitting` on it.
namespace models {

/// Something that is tapped: a model of its own, placed on the station.
struct Fitting {
    Model model;
    Pose pose;       ///< In the station's space.
    Bounds tapArea;  ///< In its own space. Seen from the camera, none hides another's middle.
};

/// Points: "Slots" (one child a unit, in the order of filling), "Label" (the middle of its name
/// plate, `kTrayLabelSize`, read from -z), "Signal" and "Centre". Piece: the hidden "Cover".
/// A tray of a ladled sauce also has "Sauce", a sibling of "SauceEmpty" and "SauceFull" that moves
/// between them, and "Ladle", which rests at the origin of "LadleRest".
struct PrepTray : Fitting {
    KQType ingredient = KQType::None;
    KQCookingStatus status = KQCookingStatus::Raw;
};
inline constexpr Vec2 kTrayLabelSize{0.34f, 0.05f};

/// The piece "Basket" dips by `kBasketDip` and holds the points "Places". Also "Heat", "Centre".
struct FryerBasket : Fitting {
    KQType ingredient = KQType::None;
    KQMenuType menu = kNoMenu;
};
inline constexpr float kBasketDip = -0.03f;

/// The model has the points "Camera", "CameraTarget", the one that its `shelf` names, and "Desk":
/// where a wrapper is filled or a side is plated.
struct Station {
    Model model;
    std::vector<PrepTray> trays;
    ShelfPlan shelf;
    /// What the aim finds it by: the cupboard with what stands on the worktop, and the gantry of
    /// pans behind, as wide as that is. The first is the body.
    std::vector<Bounds> aimBoxes;
};

struct MainStationModel : Station {
    Fitting grill;  ///< Points: "Places", "Centre".
};

struct SideStationModel : Station {
    std::vector<FryerBasket> baskets;
};

/// An unknown kind gives the hot-dog truck's.
const MainStationModel& MainStation(KQFoodTruckKind kind);
const SideStationModel& SideStation(KQFoodTruckKind kind);

/// For a rig that stands at "Camera" and is turned as that is.
inline constexpr Lens kStationLens{.fieldOfView = 47, .keepsWidthOf = 16.0f / 9};
/// An orbiting rig comes to the same view when it follows and looks at "CameraTarget" from this.
inline constexpr Orbit kStationOrbit{.height = 0.895f, .radius = 1.55f};
/// The share of the screen's width, on either side, in which nothing is tapped.
inline constexpr float kStationSideMargin = 0.18f;

/// In a side station's footprint. Points: "Cups" and "Spouts", each for cola, then lemon-lime;
/// "Camera"; "Lever" and "ShotCup", where those two go.
const Model& DrinkMachine();
/// Piece: "Handle", which is pulled about x. Points: "Spout", "Centre".
const Model& DrinkLever();
/// Point: "Spout", on its -x side.
const Model& ShotCup();

}  // namespace models
