/*
 * Makes, shrinks, flips, pastes and saves bitmaps. Shrinking averages a block of source pixels for
 * each new one, and saving turns the rows over first, because the PNG writer expects the top row
 * first.
 */
#include "engine/render/bitmap.h"

#include <stb_image_write.h>

namespace {

// `to` is exclusive, and the block must not be empty. Weighting keeps invisible pixels from
// tinting the result: opaque red beside clear black gives red at half alpha, not dark red. Where
// all are clear, the plain average avoids a division by zero.
Color32 Average(const Bitmap& bitmap, IVec2 from, IVec2 to) {
    Vec3 weighted{0};
    Vec4 plain{0};
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Color32 pixel = bitmap.At(x, y);
            weighted += Vec3(pixel.r, pixel.g, pixel.b) * float(pixel.a);
            plain += Vec4(pixel.r, pixel.g, pixel.b, pixel.a);
        }
    }
    const float count = float((to.x - from.x) * (to.y - from.y));
    const Vec3 rgb = plain.a > 0 ? weighted / plain.a : Vec3(plain) / count;
    return Pack(Color{rgb.r, rgb.g, rgb.b, plain.a / count} * (1.0f / 255));
}

}  // namespace

Bitmap::Bitmap(IVec2 size, Color fill)
    : size(glm::max(size, 0)), pixels(size_t(this->size.x) * this->size.y, Pack(fill)) {}

Bitmap Bitmap::Shrunk(IVec2 newSize) const {
    Bitmap result(newSize);
    if (!pixels.empty())
        ShrinkRowsInto(result, {0, result.size.y});
    return result;
}

void Bitmap::ShrinkRowsInto(Bitmap& into, IVec2 rows) const {
    const IVec2 newSize = into.size;
    for (int y = rows.x; y < rows.y; ++y) {
        for (int x = 0; x < newSize.x; ++x) {
            const IVec2 from = IVec2(x, y) * size / newSize;
            // Shrinking 5 columns to 2 takes columns 0-1 and then 2-4, so none is lost or counted
            // twice. When enlarging, `from + 1` keeps each block at least one pixel wide.
            const IVec2 to = glm::max(IVec2(x + 1, y + 1) * size / newSize, from + 1);
            into.At(x, y) = Average(*this, from, to);
        }
    }
}

Bitmap Bitmap::Flipped() const {
    Bitmap result(size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            result.At(x, size.y - 1 - y) = At(x, y);
    return result;
}

void Bitmap::Paste(const Bitmap& other, IVec2 at) {
    const IVec2 from = glm::max(at, 0);
    // Pasting 5 columns at x = -2 fills columns 0 to 2 from the other's 2 to 4. With no overlap
    // the loops do not run.
    const IVec2 to = glm::min(at + other.size, size);
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x)
            At(x, y) = other.At(x - at.x, y - at.y);
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    if (pixels.empty())
        return false;
    std::error_code ignored;  // Writing the file fails next.
    std::filesystem::create_directories(file.parent_path(), ignored);
    return stbi_write_png(file.c_str(), size.x, size.y, 4, Flipped().pixels.data(), 0) != 0;
}
