#pragma once

#include "engine/render/bitmap.h"

/// What one picture took, shadows and UI included.
struct RenderStats {
    int draws = 0;
    int triangles = 0;

    void AddDraw(int drawnTriangles) {
        ++draws;
        triangles += drawnTriangles;
    }
};

/// Draws the current engine as it stands, at the size of its screen. A headless engine first loads
/// OpenGL here. Throws std::runtime_error on a machine that has none.
Bitmap TakeScreenshot();
/// The same, to a PNG; false when it cannot be written.
bool SaveScreenshot(const std::filesystem::path& file);
/// Draws and waits for the picture, without reading it back: for timing.
void DrawOffscreen();

/// Draws into the window whose context is current; the platform then shows it.
void DrawToWindow();

/// Of the current engine's last picture.
RenderStats LastRenderStats();
