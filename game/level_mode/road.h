#pragma once

#include "engine/core/color.h"
#include "engine/scene/template.h"
#include "engine/tween/spline_path.h"

class MeshRenderer;

/// A piece of road whose floor's texture repeats with its length.
class KQPfRoadBase : public Component {
public:
    // Set by the template.
    Ref<Node> _scalingRoot;  ///< Its scale along z is the length.
    Ref<MeshRenderer> _meshFloorTexture;
    float _meshTextureScalingFactor = 5;
    int _materialIndex = 0;  ///< Below 0, the texture is not tiled at creation.

    /// Every material of the floor takes the colour, in copies of their own.
    void SetRoadColor(Color color);

protected:
    void OnCreate() override {
        if (_materialIndex >= 0)
            _UpdateTextureScale();
    }
    void OnStart() override { _UpdateTextureScale(); }

private:
    void _UpdateTextureScale();
};

/// Lines pieces of road up along z.
class KQPfRoadMap : public Component {
public:
    // Set by the template.
    Template _prefabRoad;
    Ref<Node> _rootRoad;
    int RoadPieceCount = 1;
    float RoadPieceLength = 8;

    /// Removes the old road in any case; false when there is nothing to build.
    bool BuildRoad();
};

/// Marks the path along a piece of road.
class KQPfRoadPathElement : public Component {
public:
    // Set by the template.
    Ref<SplinePath> RoadPath;
};

/// One path through several that follow each other end to start.
class KQRoadPath {
public:
    /// The path goes on `transformOfPath`; false for an empty list.
    bool BuildPath(std::span<const Ref<SplinePath>> paths, Node& transformOfPath);
    void Clear();
    SplinePath* Path() const { return _path; }

private:
    Ref<SplinePath> _path;
};
