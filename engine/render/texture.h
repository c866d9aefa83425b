#pragma once

#include "engine/render/bitmap.h"

#include <functional>
#include <memory>

/// How a texture is read.
struct Sampling {
    bool smooth = true;    ///< False shows square texels.
    bool repeats = false;  ///< False stretches the edge beyond 0..1.
    bool mipmaps = false;  ///< For one that is drawn much smaller than it is.
    /// Alpha holds the distance to an edge, which the UI draws sharp at any size.
    bool distanceField = false;
};

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture to draw with; uv (0, 0) is its lower left corner. It reaches the GPU when it is first
/// drawn, and may outlive an engine.
class Texture {
public:
    static TexturePtr Make(Bitmap bitmap, Sampling sampling = {});
    /// `paint` runs when the pixels are first needed, which in a run with no picture is never.
    /// It must give a bitmap of that size.
    static TexturePtr MakeLazy(IVec2 size, std::function<Bitmap()> paint, Sampling sampling = {});
    /// Like `MakeLazy`, but for a large picture that is quicker to paint again than to keep, such
    /// as an icon: once the GPU has its copy its pixels are let go, and `paint` runs again if they
    /// are asked for.
    static TexturePtr MakeRepaintable(IVec2 size, std::function<Bitmap()> paint,
                                      Sampling sampling = {});

    IVec2 Size() const { return _size; }
    const Sampling& GetSampling() const { return _sampling; }
    const Bitmap& Pixels() const;
    /// For writing pixels, not for resizing; ask again for each round of changes.
    Bitmap& Edit();
    /// Rises with every Edit.
    uint32_t Revision() const { return _revision; }
    /// Frees the pixels of a repaintable texture that has never been edited, once they have been
    /// copied to where they are drawn from; does nothing to any other.
    void LetPixelsGo() const;

private:
    IVec2 _size{0, 0};
    Sampling _sampling;
    uint32_t _revision = 0;
    bool _repaintable = false;
    mutable std::function<Bitmap()> _paint;
    mutable Bitmap _bitmap;
};
