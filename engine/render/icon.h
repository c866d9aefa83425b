#pragma once

#include "engine/mesh/mesh.h"
#include "engine/render/sprite.h"

class Node;

struct IconSettings {
    int size = 192;  ///< Texels each way; the model is fitted into them.
    /// Degrees. At yaw 0 it is seen from its front (+z); pitch looks down on it.
    float yaw = 30;
    float pitch = 25;
    /// The part of the model to fit, such as a head; all of it when empty.
    Bounds focus;
    Color rimColor = Color::Hex(0x4a2c1a);
    float rimWidth = 0.018f;  ///< Share of the size; 0 for none.
};

/// One mesh of an icon.
struct IconPiece {
    MeshPtr mesh;
    Mat4 placement{1};
    Color tint;
};

/// Icons at least this many texels wide are kept from one launch to the next where
/// picture_cache::KeepIn says: the loading look's logo takes a large share of a load to paint,
/// where a menu's icon paints in a few milliseconds.
constexpr int kLeastKeptIconSize = 512;

/// A picture of a model in its vertex colours on a clear ground. It is made, without the GPU, when
/// it is first drawn; until then the function does not run.
SpritePtr MakeIcon(std::function<std::vector<IconPiece>()> pieces, IconSettings settings = {});
SpritePtr MakeIcon(std::function<MeshPtr()> mesh, IconSettings settings = {});

/// The opaque meshes that show at and under `root`, in its space.
std::vector<IconPiece> IconPiecesOf(const Node& root);
