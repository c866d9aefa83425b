/*
 * Keeps a material's properties in maps by name, so that a name the renderer does not know is
 * stored as well. Setters go through Entry, which adds a missing name; getters only search and
 * fall back on the caller's value or an unset slot. A texture, its scale and its offset share one
 * slot, so they can be set in any order.
 */
#include "engine/render/material.h"

#include "engine/core/services.h"

namespace {

struct DefaultMaterial {
    MaterialPtr material = Material::Make();
};

// Looks up by string_view, which the maps' std::less<> allows, so a std::string is built only for
// a new name. A new texture slot starts at scale 1 and offset 0.
template <class Map>
typename Map::mapped_type& Entry(Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found != map.end() ? found->second : map[std::string(name)];
}

}  // namespace

MaterialPtr Material::Make(Shading shading, Color color, Blending blending) {
    auto material = std::make_shared<Material>();
    material->shading = shading;
    material->blending = blending;
    material->SetColor(color);
    return material;
}

const MaterialPtr& Material::Default() { return PerEngine<DefaultMaterial>().material; }

float Material::GetFloat(std::string_view name, float unset) const {
    const auto found = _floats.find(name);
    return found != _floats.end() ? found->second : unset;
}

void Material::SetFloat(std::string_view name, float value) { Entry(_floats, name) = value; }

Color Material::GetColor(std::string_view name, Color unset) const {
    const auto found = _colors.find(name);
    return found != _colors.end() ? found->second : unset;
}

void Material::SetColor(std::string_view name, Color color) { Entry(_colors, name) = color; }

const TexturePtr& Material::GetTexture(std::string_view name) const { return _Slot(name).texture; }

void Material::SetTexture(std::string_view name, TexturePtr texture) {
    Entry(_textures, name).texture = std::move(texture);
}

Vec2 Material::GetTextureScale(std::string_view name) const { return _Slot(name).scale; }

void Material::SetTextureScale(std::string_view name, Vec2 scale) {
    Entry(_textures, name).scale = scale;
}

Vec2 Material::GetTextureOffset(std::string_view name) const { return _Slot(name).offset; }

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
    Entry(_textures, name).offset = offset;
}

const Material::TextureSlot& Material::_Slot(std::string_view name) const {
    // Static because _Slot returns a reference, which GetTexture passes on.
    static const TextureSlot unset;
    const auto found = _textures.find(name);
    return found != _textures.end() ? found->second : unset;
}
