/*
 * Puts a rim around a node in two ways. The adapter passes its calls to an ObjectOutline that it
 * finds or adds on first need. The mesh kind gathers its renderers at creation and appends a mask
 * and a fill material to each while the outline is on. It gets those materials in OnStart, so an
 * earlier call changes the flag and nothing else.
 */
#include "game/effects/outline.h"

#include "engine/core/containers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/object_outline.h"
#include "game/tables/static_data.h"

namespace {

/// A soft shadow or a beam of light is no part of a thing's shape.
bool IsVeil(const Renderer& renderer) {
    // Both conditions must hold: lit glass and an opaque unlit sign keep their rim.
    const MaterialPtr material = renderer.SharedMaterial();
    return material && material->shading == Shading::Unlit &&
           material->blending != Blending::Opaque;
}

}  // namespace

void KQOutlineAdapter::EnableOutline(bool enable) { _Outline().SetEnabled(enable); }

// Asking adds no outline; a null one counts as off.
bool KQOutlineAdapter::IsEnabled() const { return _outline && _outline->IsEnabled(); }

void KQOutlineAdapter::SetOutlineColor(Color color) { _Outline().SetColor(color); }

ObjectOutline& KQOutlineAdapter::_Outline() {
    if (!_outline) {
        _outline = GetNode().GetOrAdd<ObjectOutline>();
        _outline->SetEnabled(_enableAtStart);
    }
    return *_outline;
}

void KQOutlineMesh::OnStart() {
    _outlineMaskMaterial = Tables().ColorOption.OutlineMaskMaterial;
    _outlineFillMaterial = Tables().ColorOption.OutlineFillMaterial;
    // Cleared first so that EnableOutline sees a change. If an early call had left it true, a
    // start with true would add no materials.
    _isOutlineEnabled = false;
    EnableOutline(_enableAtStart);
}

void KQOutlineMesh::EnableOutline(bool enable) {
    // A repeated enable would append the pair twice, while a disable removes one copy of each.
    if (std::exchange(_isOutlineEnabled, enable) != enable)
        _UpdateOutlineMaterial();
}

void KQOutlineMesh::_FindAllRenderers() {
    if (_rootRenderers.empty())
        _rootRenderers = {GetNode()};
    for (const Node* root : _rootRenderers) {
        if (!root)
            continue;
        // One root may lie under another, and a renderer listed twice would get the pair twice.
        for (Renderer* renderer : root->GetAllInChildren<MeshRenderer>(Inactive::Include))
            if (!IsVeil(*renderer) && !Contains(_allRenderers, renderer))
                _allRenderers.emplace_back(renderer);
    }
}

void KQOutlineMesh::_UpdateOutlineMaterial() {
    if (!_outlineMaskMaterial || !_outlineFillMaterial)
        return;
    for (Renderer* renderer : _allRenderers) {
        if (!renderer)
            continue;
        auto& materials = renderer->materials;
        for (const MaterialPtr& material : {_outlineMaskMaterial, _outlineFillMaterial}) {
            if (_isOutlineEnabled)
                materials.push_back(material);
            else if (const auto at = std::ranges::find(materials, material); at != materials.end())
                materials.erase(at);
        }
    }
}
