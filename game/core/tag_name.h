/*
 * Holds node tags as text and layers as indices, with helpers that turn the obstacle layer into a
 * mask or compare against it.
 */
#pragma once

#include "engine/scene/node.h"

/// The tags and layers of nodes.
namespace TagName {

// The one tag whose text differs from the name of its constant, so a tag's text cannot be derived
// from that name.
inline constexpr std::string_view TagPlayer = "Player";
inline constexpr std::string_view TagAcceptInputOnGUI = "TagAcceptInputOnGUI";
inline constexpr std::string_view TagCameraAngleChanger = "TagCameraAngleChanger";
inline constexpr std::string_view TagObstacle = "TagObstacle";
inline constexpr std::string_view TagRoad = "TagRoad";
inline constexpr std::string_view TagFinishLine = "TagFinishLine";
inline constexpr std::string_view TagEnemy = "TagEnemy";
inline constexpr std::string_view TagDrawableFloor = "TagDrawableFloor";
inline constexpr std::string_view TagBorder = "TagBorder";
inline constexpr std::string_view TagGround = "TagGround";
inline constexpr std::string_view TagVehicle = "TagVehicle";
inline constexpr std::string_view TagWall = "TagWall";
inline constexpr std::string_view TagDoor = "TagDoor";

inline constexpr int LayerDefault = 0;
inline constexpr int LayerUI = 5;
inline constexpr int LayerTouchByDrag = 6;
inline constexpr int LayerInteractable = 7;
inline constexpr int LayerContainerBox = 8;
inline constexpr int LayerObstacle = 9;
inline constexpr int LayerFurnitureInstallable = 10;

// An index cannot stand in for a mask: read as bits, 9 is 1001, which would mean layers 0 and 3
// instead of layer 9.
constexpr LayerMask GetLayerMaskForObstacle() { return MaskOf(LayerObstacle); }
constexpr bool IsLayerObstacle(int layer) { return layer == LayerObstacle; }

}  // namespace TagName
