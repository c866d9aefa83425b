#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

class ObjectOutline;
class Renderer;

/// The rim around a thing that the player aims at. Its template adds one of the two kinds below.
class KQOutlineBase : public Component {
public:
    virtual void EnableOutline(bool enable) = 0;
    /// The outline's state, not the component's.
    virtual bool IsEnabled() const = 0;
    virtual void SetOutlineColor(Color) {}
    /// Neither kind has a width of its own.
    virtual void SetOutlineWidth(float) {}
};

/// Outlines whatever is under its node at the moment, in a colour of its own and through walls.
class KQOutlineAdapter : public KQOutlineBase {
public:
    // Set by the template.
    Ref<ObjectOutline> _outline;  ///< That of its own node, added if need be, when null.
    bool _enableAtStart = false;

    void EnableOutline(bool enable) override;
    bool IsEnabled() const override;
    void SetOutlineColor(Color color) override;

protected:
    void OnCreate() override { EnableOutline(_enableAtStart); }

private:
    ObjectOutline& _Outline();
};

/// Outlines the meshes that it had at creation, in the look that the colour options give all.
class KQOutlineMesh : public KQOutlineBase {
public:
    // Set by the template.
    std::vector<Ref<Node>> _rootRenderers;  ///< Its own node when empty.
    bool _enableAtStart = false;            ///< Overrides what was asked before its first frame.

    void EnableOutline(bool enable) override;
    bool IsEnabled() const override { return _isOutlineEnabled; }

protected:
    void OnCreate() override { _FindAllRenderers(); }
    void OnStart() override;

private:
    void _FindAllRenderers();
    void _UpdateOutlineMaterial();

    std::vector<Ref<Renderer>> _allRenderers;
    MaterialPtr _outlineMaskMaterial;
    MaterialPtr _outlineFillMaterial;
    bool _isOutlineEnabled = false;
};
