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
    /// A cell whose texture has not been placed for this long is let go of, and its room reused.
    static constexpr double kUnusedSeconds = 20;

    explicit UiAtlas(int height = kLowest) : _height(height) {}

    struct Cell {
        TexturePtr texture;
        uint32_t revision = 0;
        IVec2 origin{0, 0};       ///< In texels, padding included.
        IVec2 pictureSize{0, 0};  ///< The texture's, or less for a very large one.
        double placed = 0;        ///< When it was last placed.
        bool copied = false;      ///< Whether `TakeChanges` has given it since it last changed.

        /// Premultiplied, with the picture's edge drawn out into the padding.
        Bitmap Pixels() const;
    };

    /// Where the texture lies on the sheet, in uv. Empty, and `IsFull`, when there is no room.
    /// One placed for what is hidden gets its cell as if it showed, so that what comes after it
    /// lies where it would, but is not copied to the sheet until it is placed to show.
    std::optional<Rect> Place(const TexturePtr& texture, bool shows = true);
    bool IsFull() const { return _full; }
    IVec2 Size() const { return {kSide, _height}; }
    /// Forgets every cell; the sheet is `height` texels high from now on.
    void Clear(int height);
    /// Once full: higher, with every cell where it was, or cleared when it is as high as it can be.
    void Grow();
    /// `Place` counts what it places as seen at `seconds` from now on. The cells that were not
    /// placed for `kUnusedSeconds` before it are let go of, with their textures, and new cells take
    /// their room, so that a long scene's sheet holds what it shows rather than all it ever showed.
    /// One whose texture anything else still holds keeps its cell, unless it is large.
    void LetGoOfUnused(double seconds);

    /// The cells placed to show that are new or whose texture has changed since they were last
    /// given.
    std::vector<Cell> TakeChanges() { return std::exchange(_changes, {}); }

private:
    struct Shelf {
        IVec2 next;
        int height;
    };
    struct Room {
        IVec2 origin;
        IVec2 size;
    };

    std::optional<IVec2> _Allocate(IVec2 size);
    std::optional<IVec2> _Reuse(IVec2 size);

    std::unordered_map<const Texture*, Cell> _cells;
    std::vector<Cell> _changes;
    std::vector<Shelf> _shelves;
    /// What cells that were let go of left, with no cell in it.
    std::vector<Room> _free;
    double _now = 0;
    int _height;
    bool _full = false;
};
