#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// A point on the screen, in pixels from the top left, as X and xdotool count them.
struct Point {
    int x = 0;
    int y = 0;
};

struct Box {
    int left = 0;
    int top = 0;
    int right = 0;   ///< One past the last column.
    int bottom = 0;  ///< One past the last row.

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    Point Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    bool Contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    Box Grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
};

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

/// A picture of the window, three bytes a pixel.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;

    Rgb At(int x, int y) const {
        const uint8_t* p = &rgb[3 * (size_t(y) * width + x)];
        return {p[0], p[1], p[2]};
    }
    Box Whole() const { return {0, 0, width, height}; }
    /// The part inside `box`, which is clipped to the picture.
    Picture Cut(Box box) const;
    Box Clip(Box box) const;

    bool SavePng(const std::string& file) const;
    bool SavePpm(const std::string& file) const;
    static Picture LoadPng(const std::string& file);
};

/// A connected patch of pixels of one kind.
struct Blob {
    Box box;
    int area = 0;
    Point centroid;

    /// How much of its box it fills, 0 to 1.
    float Fill() const { return float(area) / float(std::max(1, box.Width() * box.Height())); }
};

using PixelTest = std::function<bool(Rgb)>;

/// The patches of pixels in `within` that pass `test`, four-connected, of at least `minArea`.
std::vector<Blob> FindBlobs(const Picture& picture, Box within, const PixelTest& test, int minArea);

/// How many pixels in `within` pass `test`.
int CountPixels(const Picture& picture, Box within, const PixelTest& test);

/// The mean difference of two pictures of one size over `within`, 0 to 255.
float Difference(const Picture& a, const Picture& b, Box within);
