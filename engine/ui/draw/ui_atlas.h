#pragma once

#include "engine/render/texture.h"

#include <optional>
#include <unordered_map>

/// Gives every texture that the UI draws a cell on one sheet, so that no change of texture costs a
/// draw. It only keeps the books; the GL pass copies the cells.
class UiAtlas {
public:
    /// The sheet's width, and its largest height. It starts this many times lower and grows by as
    /// much each time it fills, so that a scene with little to show keeps a small sheet.
    static constexpr int kSide = 2048;
    static constexpr int kLowest = 256;
    /// Cells are aligned and padded so that this many levels do not bleed into each other.
    static constexpr int kMipLevels = 3;

    explicit UiAtlas(int height = kLowest) : _height(height) {}

    struct Cell {
        TexturePtr texture;
        uint32_t revision = 0;
        IVec2 origin{0, 0};       ///< In texels, padding included.
        IVec2 pictureSize{0, 0};  ///< The texture's, or less for a very large one.

        /// Premultiplied, with the picture's edge drawn out into the padding.
        Bitmap Pixels() const;
    };

    /// Where the texture lies on the sheet, in uv. Empty, and `IsFull`, when there is no room.
    std::optional<Rect> Place(const TexturePtr& texture);
    bool IsFull() const { return _full; }
    IVec2 Size() const { return {kSide, _height}; }
    /// Forgets every cell; the sheet is `height` texels high from now on.
    void Clear(int height) { *this = UiAtlas(height); }
    /// Once full: higher, with every cell where it was, or cleared when it is as high as it can be.
    void Grow();

    /// The cells that are new or whose texture has changed since the last call.
    std::vector<Cell> TakeChanges() { return std::exchange(_changes, {}); }

private:
    struct Shelf {
        IVec2 next;
        int height;
    };

    std::optional<IVec2> _Allocate(IVec2 size);

    std::unordered_map<const Texture*, Cell> _cells;
    std::vector<Cell> _changes;
    std::vector<Shelf> _shelves;
    int _height;
    bool _full = false;
};
