/*
 * Moves pictures between files and memory through stb, and measures them: connected patches, pixel
 * counts and the difference of two pictures. Each function that takes a box clips it first,
 * because the pixel access checks no bounds. The functions share no state, and failures come back
 * as values: an empty picture, false, or a difference of 255.
 */
#include "tests/programs/eyes/picture.h"

#include <cstdio>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

// A box wholly outside collapses to no width or height, so loops over it do nothing: in a picture
// 100 wide, columns 120 to 150 become 100 to 100.
Box Picture::Clip(Box box) const {
    return {std::clamp(box.left, 0, width), std::clamp(box.top, 0, height),
            std::clamp(box.right, 0, width), std::clamp(box.bottom, 0, height)};
}

// The result may be smaller than the box asked for, so a position in it counts from the clipped
// corner.
Picture Picture::Cut(Box box) const {
    box = Clip(box);
    Picture part{box.Width(), box.Height(), {}};
    part.rgb.resize(size_t(part.width) * part.height * 3);
    for (int y = 0; y < part.height; ++y)
        std::copy_n(&rgb[3 * (size_t(box.top + y) * width + box.left)], 3 * part.width,
                    &part.rgb[3 * size_t(y) * part.width]);
    return part;
}

bool Picture::SavePng(const std::string& file) const {
    return stbi_write_png(file.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
}

bool Picture::SavePpm(const std::string& file) const {
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out)
        return false;
    std::fprintf(out, "P6\n%d %d\n255\n", width, height);
    bool written = std::fwrite(rgb.data(), 1, rgb.size(), out) == rgb.size();
    // Closing comes first so that the file is closed even after a short write; it also flushes, so
    // its failure counts as a failed save.
    return std::fclose(out) == 0 && written;
}

Picture Picture::LoadPng(const std::string& file) {
    int width = 0, height = 0, channels = 0;
    // The last argument makes stb deliver three channels whatever the file holds, which the copy
    // below relies on.
    uint8_t* pixels = stbi_load(file.c_str(), &width, &height, &channels, 3);
    if (!pixels)
        return {};
    Picture picture{width, height,
                    std::vector<uint8_t>(pixels, pixels + size_t(width) * height * 3)};
    stbi_image_free(pixels);
    return picture;
}

std::vector<Blob> FindBlobs(const Picture& picture, Box within, const PixelTest& test,
                            int minArea) {
    within = picture.Clip(within);
    const int w = within.Width(), h = within.Height();
    // 0: not of the kind, 1: of the kind and not yet taken, 2: taken.
    std::vector<uint8_t> state(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            state[size_t(y) * w + x] = test(picture.At(within.left + x, within.top + y)) ? 1 : 0;
    std::vector<Blob> blobs;
    std::vector<int> stack;
    for (int start = 0; start < w * h; ++start) {
        if (state[start] != 1)
            continue;
        // The box starts inside out, so the first pixel sets all four sides.
        Blob blob{{w, h, 0, 0}, 0, {}};
        long sumX = 0, sumY = 0;
        stack.assign(1, start);
        state[start] = 2;
        while (!stack.empty()) {
            int at = stack.back();
            stack.pop_back();
            int x = at % w, y = at / w;
            ++blob.area;
            sumX += x;
            sumY += y;
            blob.box = {std::min(blob.box.left, x), std::min(blob.box.top, y),
                        std::max(blob.box.right, x + 1), std::max(blob.box.bottom, y + 1)};
            auto visit = [&](int nx, int ny) {
                int next = ny * w + nx;
                // The column check stops a patch from wrapping round: with w = 10, the left
                // neighbour of (0, 2) would be index 19, the end of the row above.
                if (nx >= 0 && nx < w && ny >= 0 && ny < h && state[next] == 1) {
                    // Marked when pushed, not when popped, so that no pixel is stacked or counted
                    // twice.
                    state[next] = 2;
                    stack.push_back(next);
                }
            };
            visit(x - 1, y);
            visit(x + 1, y);
            visit(x, y - 1);
            visit(x, y + 1);
        }
        if (blob.area < minArea)
            continue;
        // Until here positions count from the corner of the clipped box; now they become the
        // picture's own.
        blob.centroid = {within.left + int(sumX / blob.area), within.top + int(sumY / blob.area)};
        blob.box = {blob.box.left + within.left, blob.box.top + within.top,
                    blob.box.right + within.left, blob.box.bottom + within.top};
        blobs.push_back(blob);
    }
    return blobs;
}

int CountPixels(const Picture& picture, Box within, const PixelTest& test) {
    within = picture.Clip(within);
    int count = 0;
    for (int y = within.top; y < within.bottom; ++y)
        for (int x = within.left; x < within.right; ++x)
            count += test(picture.At(x, y)) ? 1 : 0;
    return count;
}

float Difference(const Picture& a, const Picture& b, Box within) {
    // Pictures that cannot be compared count as wholly different, as does an area without samples
    // below.
    if (a.width != b.width || a.height != b.height || a.rgb.empty())
        return 255;
    within = a.Clip(within);
    long sum = 0, count = 0;
    // Every second row and column is enough for a mean, at a quarter of the work.
    for (int y = within.top; y < within.bottom; y += 2)
        for (int x = within.left; x < within.right; x += 2) {
            Rgb p = a.At(x, y), q = b.At(x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            ++count;
        }
    return count ? float(sum) / float(3 * count) : 255;
}
