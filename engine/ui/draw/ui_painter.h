#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/draw/box.h"
#include "engine/ui/draw/ui_atlas.h"

#include <array>

/// Boxes, pictures and distance fields are all drawn by one shader, from these. Lengths are in the
/// units of the node that drew them.
struct UiVertex {
    /// Each is 0 or 255.
    struct Mode {
        uint8_t picture = 0;
        uint8_t field = 0;
        uint8_t gray = 0;
        uint8_t inverted = 0;
    };

    Vec3 position;  ///< Metres in the world; on the screen, pixels and the shape's turn.
    Vec2 uv;        ///< On the atlas.
    Vec2 local;     ///< From the centre of the shape.
    Color32 color;
    Mode mode;
    Vec4 box;   ///< Half the width and height; the top and the bottom radius.
    Vec4 edge;  ///< Softness, growth, stroke, and the length that a field's alpha spans.
};

struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    /// On the screen, the flat, opaque middles of large boxes once more. Drawn first, with a depth
    /// test, they spare the shading of all that they hide: a panel is many layers deep.
    std::vector<uint32_t> opaqueIndices;
};

/// How one shape is coloured.
struct Paint {
    Color color;
    Color bottomColor = color;
    float grow = 0;      ///< Thickens a box or a distance field.
    float softness = 0;  ///< Blurs its edge over this length.
    bool gray = false;
    bool inverted = false;  ///< Colours the rest of its rectangle instead.
};

/// Turns shapes into triangles. Clipping cuts the triangles, so that no mask costs a draw.
class UiPainter {
public:
    /// Undoes, at its end, the fades and clips made during its life.
    class Scope {
    public:
        explicit Scope(UiPainter& painter)
            : _painter(painter), _alpha(painter._alpha), _clipCount(painter._clips.size()) {}
        Scope(const Scope&) = delete;
        ~Scope() {
            _painter._alpha = _alpha;
            _painter._clips.resize(_clipCount);
        }

    private:
        UiPainter& _painter;
        float _alpha;
        size_t _clipCount;
    };

    /// One that paints what is hidden only lays its pictures out on the atlas: see
    /// `UiAtlas::Place`.
    UiPainter(UiAtlas& atlas, UiDrawList& list, bool paintsWhatShows = true)
        : _atlas(atlas), _list(list), _shows(paintsWhatShows) {}

    /// On the screen, depth is dropped.
    void SetOnScreen(bool onScreen) { _onScreen = onScreen; }
    /// From the space of the calls that follow. Nothing is drawn in one that is scaled to nothing.
    void SetTransform(const Mat4& toWorld);

    void Fade(float alpha) { _alpha *= alpha; }
    void ClipTo(const Rect& rect);
    /// Keeps the side of the line through `point` that `normal` points to.
    void ClipToSide(Vec2 point, Vec2 normal);

    void DrawBox(const Rect& rect, const Box& box, const Paint& paint);
    /// The part `uv` of the texture, which must lie within 0..1.
    void DrawPicture(const Rect& rect, const TexturePtr& texture, const Rect& uv,
                     const Paint& paint);
    /// Stretches it, nine-sliced if it has a border, a texel of which is a unit. A distance
    /// field's figure fills `rect`, and its spread lies outside.
    void DrawSprite(const Rect& rect, const Sprite& sprite, const Paint& paint);

private:
    void _DrawField(const Rect& rect, const TexturePtr& texture, const Paint& paint);
    void _DrawSliced(const Rect& rect, const Sprite& sprite, const Paint& paint);
    void _AddQuad(const Rect& rect, const Rect& uv, const Paint& paint, UiVertex common,
                  std::vector<uint32_t>& indices);
    void _AddOpaqueMiddle(const Rect& rect, const Box& box, const Paint& paint);
    /// A rim's `quad`, less the hole in its middle, where it covers nothing.
    void _AddRim(const Rect& rect, const Rect& quad, const UiVertex& common, const Paint& paint);
    /// Shrunk to the screen's pixel edges; empty where the node is turned.
    Rect _OnWholePixels(const Rect& rect) const;
    void _ClipPolygon(Vec4 plane);
    bool _CanShow(const Rect& rect, const Paint& paint) const;
    float _PixelSize() const { return 1 / std::min(Length(_right), Length(_up)); }
    Vec3 _ToWorld(Vec2 point) const { return _origin + _right * point.x + _up * point.y; }

    UiAtlas& _atlas;
    UiDrawList& _list;
    bool _shows;
    bool _onScreen = true;
    bool _flattened = false;
    Vec3 _origin{0};
    Vec3 _right = axis::kRight;
    Vec3 _up = axis::kUp;
    float _alpha = 1;
    std::vector<Vec4> _clips;  ///< Planes; what is kept lies on their positive side.
    std::vector<UiVertex> _polygon;
    std::vector<UiVertex> _unclipped;
};
