#pragma once

#include "engine/core/color.h"

#include <memory>
#include <string>
#include <vector>

struct Vertex {
    Vec3 position{0, 0, 0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0, 0};
    /// The paint, with the shade of creases baked in.
    Color32 color;
    /// The one bone that the vertex follows, in a skinned mesh.
    uint8_t bone = 0;
    /// How much it shines by itself when its material glows: windows, lamps, embers.
    uint8_t glow = 0;
    /// How much of that glow is the lamps' colour and not its own: glass with a lit room behind it.
    uint8_t backlight = 0;
};

/// Another form of a mesh, as offsets with one entry for each vertex.
struct BlendShape {
    std::string name;
    std::vector<Vec3> positionOffsets;
    std::vector<Vec3> normalOffsets;
};

/// Triangles. The front of (a, b, c) is the side that cross(b - a, c - a) points to, from which
/// the corners are seen clockwise.
struct Mesh {
    /// For people reading about it; nothing draws by it.
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<BlendShape> blendShapes;
    Bounds bounds;

    int TriangleCount() const { return int(indices.size() / 3); }
    void RecalculateBounds() {
        bounds = {};
        for (const Vertex& vertex : vertices)
            bounds.Encapsulate(vertex.position);
    }
};

/// A finished mesh is shared and never changes, so it may outlive an engine.
using MeshPtr = std::shared_ptr<const Mesh>;
