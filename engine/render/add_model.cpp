/*
 * Turns a Model into a tree of nodes with renderers, and finds and adjusts the pieces of such a
 * tree afterwards. `AddModel` does the building; scenery and gallery exhibits go through it too.
 * Names tie it together: a piece finds its parent by name while the tree is built, and `PieceOf`
 * looks nodes up by name later.
 */
#include "engine/render/add_model.h"

#include <map>

namespace {

MeshRenderer& AddRenderer(Node& node, const Model::Piece& piece) {
    const bool blends = piece.mesh && !piece.mesh->blendShapes.empty();
    MeshRenderer& renderer = blends ? node.Add<SkinnedMeshRenderer>() : node.Add<MeshRenderer>();
    renderer.mesh = piece.mesh;
    // A material of the piece's own goes before the shared one of its surface.
    renderer.SetMaterial(piece.material ? piece.material : MaterialOf(piece.surface));
    renderer.castsShadow = piece.castsShadow;
    renderer.drawDistance = piece.drawDistance;
    return renderer;
}

}  // namespace

MeshRenderer& AddModel(Node& parent, std::string name, const Model& model, const Pose& pose) {
    const Model::Piece& body = model.Pieces().front();
    Node& root = parent.AddChild(std::move(name), pose * body.pose);
    if (body.hidden)
        root.SetActive(false);
    // The keys point into the model's own names, so nothing is copied.
    std::map<std::string_view, Node*> nodes{{body.name, &root}};
    for (const Model::Piece& piece : std::span(model.Pieces()).subspan(1)) {
        // A parent must come before its children in the model's list, or `at` throws. When two
        // pieces share a name, later children go under the second.
        Node& node = nodes.at(piece.parent)->AddChild(piece.name, piece.pose);
        nodes[piece.name] = &node;
        if (piece.hidden)
            node.SetActive(false);
        if (piece.mesh)
            AddRenderer(node, piece);
    }
    // Added even without a mesh, so that there is a renderer to return.
    return AddRenderer(root, body);
}

MeshRenderer& AddScenery(Node& parent, std::string name, const Model& model, const Pose& pose) {
    MeshRenderer& body = AddModel(parent, std::move(name), model, pose);
    // Hidden pieces are inactive, and would be missed without Inactive::Include.
    for (MeshRenderer* renderer : body.GetNode().GetAllInChildren<MeshRenderer>(Inactive::Include))
        renderer->isStatic = true;
    return body;
}

Node& PieceOf(Node& root, std::string_view name) {
    if (Node* piece = root.FindDescendant(name))
        return *piece;
    ReportFault("{} has no piece or point named \"{}\"", root.Path(), name);
    return root;
}

Node& PieceOf(MeshRenderer& body, std::string_view name) { return PieceOf(body.GetNode(), name); }

void SetLightMapIndex(Node& piece, int index) {
    for (Renderer* renderer : piece.GetAllInChildren<Renderer>(Inactive::Include))
        renderer->lightMapIndex = index;
}

const MaterialPtr& MaterialOf(Surface surface) {
    static const std::map<Surface, MaterialPtr> kMaterials{
        {Surface::Lit, Material::Default()},
        {Surface::Glass, Material::Make(Shading::Lit, Color::White(), Blending::Alpha)},
        {Surface::Bright, Material::Make(Shading::Unlit)},
        {Surface::Veil, Material::Make(Shading::Unlit, Color::White(), Blending::Alpha)},
    };
    // Throws for a surface that is not in the table.
    return kMaterials.at(surface);
}

void AddModelExhibit(Resources& resources, std::string name, std::function<const Model&()> model,
                     Exhibit exhibit) {
    // Replaces any `build` that the caller has set. The model is asked for when the exhibit is
    // built, not when it is registered.
    exhibit.build = [model = std::move(model)](Node& root) { AddModel(root, "Model", model()); };
    AddExhibit(resources, std::move(name), std::move(exhibit));
}
