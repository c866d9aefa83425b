#pragma once

#include "engine/render/texture.h"

#include <optional>
#include <unordered_map>

/// Gives every texture that the UI draws a cell on one sheet, so that no change of texture costs a
/// draw. It only keeps the books; the GL pass copies the cells.
class UiAtlas {
public:
    static constexpr int kSide = 2048;
    /// Cells are aligned and padded so that this many levels do not bleed into each other.
    static constexpr int kMipLevels = 3;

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
    void Clear() { *this = {}; }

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
    bool _full = false;
};
