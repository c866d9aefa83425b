#pragma once

#include "game/ui/kit/optional_parts.h"

#include <span>

class Renderer;

/// A colour and where it begins, in 0..1.
struct KQGradientColorItem {
    float offsetFrom = 0;
    Color gradientColor;
};

/// Blends between keys that are in increasing order, is flat beyond them, and is white without any.
Color EvaluateGradient(std::span<const KQGradientColorItem> keys, float at);

/// What both kinds of painter share: a texture of flat colours with short blends between them.
class GradientPainterBase : public Component {
public:
    // Set by the template.
    float _spread;  ///< The width of each blend, as a share of the whole; 0 or less for none.

    void Revert() { _RevertTexture(); }

protected:
    explicit GradientPainterBase(float spread) : _spread(spread) {}

    void OnCreate() override { _MyAwake(); }
    void OnStart() override { _MyStart(); }

    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual IVec2 _GetTextureSize(bool vertical) const;
    virtual float _GetAlphaValueOfTexture(int /*x*/, int /*y*/) const { return 1; }
    virtual void _RevertTexture() {}

    /// The items are in increasing order; with none the texture is white.
    TexturePtr _Paint(std::span<const KQGradientColorItem> items, bool vertical) const;
};

class KQTextureGradientMakerBase : public GradientPainterBase {
public:
    enum class KQShaderKind : int32_t { None = -1, ShaderWater, ShaderToon, ShaderSprite };

    KQTextureGradientMakerBase() : GradientPainterBase(0.05f) {}

    /// With three or more items, what lies before the first is white.
    void ApplyGradient(std::span<const KQGradientColorItem> items, KQShaderKind kind,
                       bool vertical);

protected:
    virtual void _ApplyGradientTexture(const TexturePtr&, KQShaderKind) {}
};

/// Paints over an image's sprite, and keeps its shape.
class KQTextureGradientMakerUIImage : public KQTextureGradientMakerBase {
public:
    // Set by the template.
    Ref<Image> _image;

protected:
    void _MyAwake() override;
    IVec2 _GetTextureSize(bool vertical) const override;
    float _GetAlphaValueOfTexture(int x, int y) const override;
    void _RevertTexture() override;
    void _ApplyGradientTexture(const TexturePtr& texture, KQShaderKind kind) override;

private:
    const Texture* _OriginalTexture() const;

    SpritePtr _spriteOriginal;
    Color _colorOrigianl;
};

/// Paints the material of a mesh.
class KQTextureGradientMakerMesh : public KQTextureGradientMakerBase {
public:
    // Set by the template.
    Ref<Renderer> _renderer;

protected:
    void _ApplyGradientTexture(const TexturePtr& texture, KQShaderKind kind) override;
};

/// A base for painters whose target has only one kind of material.
class KQTextureGradientMakerBaseByGradient : public GradientPainterBase {
public:
    KQTextureGradientMakerBaseByGradient() : GradientPainterBase(0.1f) {}

    void ApplyGradient(std::span<const KQGradientColorItem> items, bool vertical) {
        _ApplyGradientTexture(_Paint(items, vertical));
    }

protected:
    virtual void _ApplyGradientTexture(const TexturePtr&) {}
};
