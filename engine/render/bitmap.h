#pragma once

#include "engine/core/color.h"

#include <filesystem>
#include <vector>

/// Pixels in memory: sRGB with straight alpha, the bottom row first.
struct Bitmap {
    IVec2 size{0, 0};
    std::vector<Color32> pixels;

    Bitmap() = default;
    /// A negative side counts as 0.
    explicit Bitmap(IVec2 size, Color fill = Color::Clear());

    /// The point must be inside.
    Color32& At(int x, int y) { return pixels[size_t(y) * size.x + x]; }
    Color32 At(int x, int y) const { return pixels[size_t(y) * size.x + x]; }

    /// Sets each pixel to `Color paint(Vec2 uv)`, taken at the pixel's centre.
    template <class Painter>
    static Bitmap Paint(IVec2 size, Painter paint) {
        Bitmap bitmap(size);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                bitmap.At(x, y) = Pack(paint((Vec2(x, y) + 0.5f) / Vec2(size)));
        return bitmap;
    }

    /// Each new pixel is the average of those that it covers, weighted by their alpha.
    Bitmap Shrunk(IVec2 newSize) const;
    /// Writes the rows `rows.x` up to `rows.y` of `Shrunk(into.size)` into `into`, so that parts of
    /// it can be shrunk apart.
    void ShrinkRowsInto(Bitmap& into, IVec2 rows) const;
    /// Upside down, for those who want the top row first.
    Bitmap Flipped() const;
    /// Copies `other` with its lower left corner at `at`; what falls outside is dropped.
    void Paste(const Bitmap& other, IVec2 at);
    /// Makes the folder if need be. False when the file cannot be written.
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;
};
