#pragma once

#include "engine/ui/draw/ui_painter.h"

/// A stretch of a draw list's indices whose shapes all read the atlas, or none of them does.
struct ShapeRun {
    size_t from = 0;
    size_t to = 0;
    bool sampled = false;
};

/// Reorders the screen's shapes in `indices[from, to)` into as few runs as it may, so that the
/// plain boxes, which are most of the UI's pixels, are drawn by a program that reads no texture.
/// No shape is moved past one that its rectangle meets, so the picture stays the same. A shape is
/// a fan of triangles from its first vertex, as the painter makes them.
std::vector<ShapeRun> GatherShapeRuns(UiDrawList& list, size_t from, size_t to);
