/*
 * Keeps a model as a flat list of named pieces, each naming its parent, with the nameless body
 * first. Additions go through AddPiece, which takes only a new name and a parent already in the
 * list, so the way up through the parents ends at the body. PoseOf and _IsShown rely on that as
 * they climb. A piece that breaks the rule is reported and left out, and the rest of the model
 * stands.
 */
#include "engine/mesh/model.h"

#include <algorithm>

#include "engine/core/faults.h"

namespace {

// An empty shape gets no mesh, which makes the piece a mere point that GetBounds and TriangleCount
// skip.
Model::Piece MakePiece(std::string name, const Shape& shape, const PieceOptions& options) {
    return {.name = std::move(name),
            .parent = options.parent,
            .pose = options.pose,
            .mesh = shape.IsEmpty() ? nullptr : ToMesh(shape, options.blendShapes),
            .surface = options.surface,
            .material = options.material,
            .hidden = options.hidden,
            .castsShadow = options.castsShadow};
}

}  // namespace

Model::Model(const Shape& body, const PieceOptions& options)
    : _pieces{MakePiece({}, body, options)} {
    _pieces[0].parent.clear();
}

Model& Model::AddPiece(std::string name, const Shape& shape, const PieceOptions& options) {
    if (Has(name))
        ReportFault("a model has two pieces named \"{}\"", name);
    else if (!Has(options.parent))
        ReportFault("piece \"{}\" comes before its parent \"{}\"", name, options.parent);
    else
        _pieces.push_back(MakePiece(std::move(name), shape, options));
    return *this;
}

Model& Model::AddPoint(std::string name, const Pose& pose, std::string parent) {
    return AddPiece(std::move(name), {}, {.pose = pose, .parent = std::move(parent)});
}

Model& Model::AddPoints(const std::string& stem, const std::vector<Pose>& poses,
                        std::string parent) {
    // The stem goes in first because the others hang from it: "seat" with two poses gives seat,
    // seat0 and seat1.
    AddPoint(stem, {}, std::move(parent));
    for (size_t i = 0; i < poses.size(); ++i)
        AddPoint(stem + std::to_string(i), poses[i], stem);
    return *this;
}

// Reaches only the pieces added so far, so it belongs after the last of them.
Model& Model::SeenWithin(float distance) {
    for (Piece& piece : _pieces) {
        piece.castsShadow = false;
        piece.drawDistance = distance;
    }
    return *this;
}

Pose Model::PoseOf(std::string_view name) const {
    const Piece& piece = _Get(name);
    // Climbs to the body and includes the body's own pose.
    return piece.name.empty() ? piece.pose : PoseOf(piece.parent) * piece.pose;
}

Bounds Model::GetBounds() const {
    Bounds bounds;
    for (const Piece& piece : _pieces) {
        if (piece.mesh && _IsShown(piece))
            bounds.Encapsulate(piece.mesh->bounds.Transformed(PoseOf(piece.name).Matrix()));
    }
    return bounds;
}

int Model::TriangleCount() const {
    int count = 0;
    for (const Piece& piece : _pieces) {
        if (piece.mesh && _IsShown(piece))
            count += piece.mesh->TriangleCount();
    }
    return count;
}

// The pointer leads into _pieces, so adding a piece may leave it dangling.
const Model::Piece* Model::_Find(std::string_view name) const {
    const auto found = std::ranges::find(_pieces, name, &Piece::name);
    return found == _pieces.end() ? nullptr : &*found;
}

const Model::Piece& Model::_Get(std::string_view name) const {
    // Static because a reference to it is returned. Its empty name ends the climb in PoseOf and
    // _IsShown, as the body's does.
    static const Piece kNothing;
    if (const Piece* piece = _Find(name))
        return *piece;
    ReportFault("a model has no piece or point named \"{}\"", name);
    return kNothing;
}

// A hidden piece hides whatever hangs from it, at any depth.
bool Model::_IsShown(const Piece& piece) const {
    return !piece.hidden && (piece.name.empty() || _IsShown(_Get(piece.parent)));
}
