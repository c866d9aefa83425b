#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/mesh/shape.h"
#include "engine/render/material.h"

/// How a piece takes the light.
enum class Surface : int32_t {
    Lit,
    Glass,   ///< Lit, and see-through by the alpha of its colours.
    Bright,  ///< Unlit at all hours: a screen, a flame.
    Veil,    ///< Unlit, and see-through by the alpha of its colours: a soft shadow, a beam.
};

struct PieceOptions {
    /// Its pivot, in its parent's space. The shape is modelled around this pivot.
    Pose pose;
    /// An earlier piece that it moves with; empty for the model's body.
    std::string parent;
    Surface surface = Surface::Lit;
    MaterialPtr material;  ///< In place of the surface's own, for a texture or a liquid.
    bool hidden = false;   ///< Its node starts inactive.
    bool castsShadow = true;
    std::vector<ShapeTarget> blendShapes;
};

/// A finished thing: a body, named pieces that can move, hide or be swapped, and named points
/// where other things go. `AddModel` turns it into nodes.
class Model {
public:
    struct Piece {
        std::string name;
        std::string parent;
        Pose pose;
        MeshPtr mesh;  ///< Null for a point, and for a piece with no shape.
        Surface surface = Surface::Lit;
        MaterialPtr material;
        bool hidden = false;
        bool castsShadow = true;
        float drawDistance = kInfinity;
    };

    /// A shape alone is a model, so a builder may simply return one.
    Model(const Shape& body = {}, const PieceOptions& options = {});

    /// A name that is taken, or a parent that is not there, is a content fault.
    Model& AddPiece(std::string name, const Shape& shape, const PieceOptions& options = {});
    Model& AddPoint(std::string name, const Pose& pose, std::string parent = {});
    /// Points named `stem` + "0", "1", ... under a point named `stem` at the parent's origin.
    Model& AddPoints(const std::string& stem, const std::vector<Pose>& poses,
                     std::string parent = {});
    /// For small things that come in hundreds: all that it has so far casts no shadow, and is not
    /// drawn beyond this many metres.
    Model& SeenWithin(float distance);

    /// The body, then the pieces and points; parents come before their children.
    const std::vector<Piece>& Pieces() const { return _pieces; }
    /// The body's mesh, or a piece's; null when it has none.
    const MeshPtr& GetMesh(std::string_view piece = {}) const { return _Get(piece).mesh; }
    bool Has(std::string_view name) const { return _Find(name) != nullptr; }
    /// Of a piece or point, in the model's space. An unknown name is a content fault.
    Pose PoseOf(std::string_view name) const;
    /// Around all that is not hidden.
    Bounds GetBounds() const;
    int TriangleCount() const;

private:
    const Piece* _Find(std::string_view name) const;
    const Piece& _Get(std::string_view name) const;
    bool _IsShown(const Piece& piece) const;

    std::vector<Piece> _pieces;
};

/// The result of `Build(args...)`, made on first need and kept for the life of the process:
///
///     const Model& LampPost(float height) { return Shared<BuildLampPost>(height); }
///
/// The arguments are kept and compared with ==, so a text among them must be a constant.
template <auto Build, class... Args>
const auto& Shared(const Args&... args) {
    using Built = decltype(Build(args...));
    using Kept = std::conditional_t<std::is_same_v<Built, Shape>, Model, Built>;
    static std::deque<std::pair<std::tuple<Args...>, Kept>> made;
    for (const auto& [key, kept] : made) {
        if (key == std::tie(args...))
            return kept;
    }
    return std::as_const(made.emplace_back(std::tuple(args...), Build(args...)).second);
}
