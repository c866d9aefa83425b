#pragma once

#include "engine/mesh/model.h"
#include "engine/render/exhibit.h"
#include "engine/render/mesh_renderer.h"

/// Adds a child named `name` that draws the model's body, with a node under it for each piece and
/// point. Returns the body's renderer, which draws nothing when the model has no body. A piece with
/// blend shapes gets a SkinnedMeshRenderer.
MeshRenderer& AddModel(Node& parent, std::string name, const Model& model, const Pose& pose = {});

/// The same for what never moves or hides: it is merged with the other scenery into one draw.
MeshRenderer& AddScenery(Node& parent, std::string name, const Model& model, const Pose& pose = {});

/// The node of a piece or point of a model that was added under `root`, at any depth. A missing one
/// is a content fault, and gives `root` itself.
Node& PieceOf(Node& root, std::string_view name);
Node& PieceOf(MeshRenderer& body, std::string_view name);

/// Points a piece, and all under it, at one of `Environment::lightMaps`.
void SetLightMapIndex(Node& piece, int index);

/// The material that pieces of this surface share.
const MaterialPtr& MaterialOf(Surface surface);

/// Shows a model in the gallery; `exhibit` says how it is looked at.
void AddModelExhibit(Resources& resources, std::string name, std::function<const Model&()> model,
                     Exhibit exhibit = {});
