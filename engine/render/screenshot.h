#pragma once

#include "engine/render/bitmap.h"

#include <functional>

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
/// Draws as a window does, for timing: waits for the last picture once this one has been chosen,
/// and leaves this one's pixels to be filled while the caller goes on.
void DrawOffscreenInTurn();
/// Waits until the pictures drawn so far are whole.
void FinishDrawing();

/// Draws into the window whose context is current. `showLast` runs once before the picture itself
/// is sent, where the platform shows the one drawn before.
void DrawToWindow(const std::function<void()>& showLast);

/// Of the current engine's last picture.
RenderStats LastRenderStats();
