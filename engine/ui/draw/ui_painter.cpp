/*
 * Builds the UI's triangles: a draw call fills in one template vertex, and `_AddQuad` gives it the
 * paint, places four corners in the world, cuts them by the clip planes and appends a fan to the
 * draw list. The transform, the alpha and the clips are state that the later draws share. A clip
 * is turned into a world plane with the transform of that moment, so `SetTransform` must come
 * before it, and it then holds through later transforms. `Scope` puts back the alpha and the
 * clips, but not the transform.
 */
#include "engine/ui/draw/ui_painter.h"

#include "engine/ui/draw/distance_field.h"

namespace {

constexpr uint8_t kOn = 255;
/// As half a size or a stroke: an edge that is never reached.
constexpr float kEndless = 1e6f;

Rect Grown(const Rect& rect, Vec2 by) { return {rect.min - by, rect.size + 2.0f * by}; }

// The box, edge and mode are the same at every corner of a quad, so copying them from `a` is
// enough. Colours are unpacked first, because a packed one can't be blended as a single number.
UiVertex Mix(const UiVertex& a, const UiVertex& b, float t) {
    UiVertex mixed = a;
    mixed.position = Lerp(a.position, b.position, t);
    mixed.uv = Lerp(a.uv, b.uv, t);
    mixed.local = Lerp(a.local, b.local, t);
    mixed.color = Pack(Lerp(Unpack(a.color), Unpack(b.color), t));
    return mixed;
}

/// A vertex whose quad is covered out to its corners.
UiVertex Unshaped() { return {.box = {kEndless, kEndless, 0, 0}, .edge = {0, 0, 2 * kEndless, 0}}; }

}  // namespace

void UiPainter::SetTransform(const Mat4& toWorld) {
    // On the screen the axes lose their depth before the area is taken, so a node turned edge-on
    // counts as flattened.
    const Vec3 kept{1, 1, _onScreen ? 0 : 1};
    _right = Vec3(toWorld[0]) * kept;
    _up = Vec3(toWorld[1]) * kept;
    _origin = Vec3(toWorld[3]) * kept;
    const float area = Length(glm::cross(_right, _up));
    // Written as a negation so that an area that is not a number counts as flattened too.
    _flattened = !(area > 1e-12f) || !std::isfinite(area + LengthSquared(_origin));
}

void UiPainter::ClipTo(const Rect& rect) {
    ClipToSide(rect.min, {1, 0});
    ClipToSide(rect.min, {0, 1});
    ClipToSide(rect.Max(), {-1, 0});
    ClipToSide(rect.Max(), {0, -1});
}

void UiPainter::ClipToSide(Vec2 point, Vec2 normal) {
    // `along` is the normal given a quarter turn, so it runs along the line. The cross products
    // then give a plane that holds the line and stands upright on the shape, even in a skewed or
    // mirrored node. It is not of unit length, as only signs and ratios of distances are used.
    // Unturned, the point (10, 0) with the normal (1, 0) gives (1, 0, 0, -10), which keeps x above
    // 10.
    const Vec3 along = _right * -normal.y + _up * normal.x;
    const Vec3 inwards = glm::cross(along, glm::cross(_right, _up));
    _clips.emplace_back(inwards, -glm::dot(inwards, _ToWorld(point)));
}

void UiPainter::DrawBox(const Rect& rect, const Box& box, const Paint& paint) {
    if (!_CanShow(rect, paint))
        return;
    UiVertex common = Unshaped();
    // Plain rectangles get no smoothed edge, so that two of them meet without a seam.
    if (box.radius + box.bottomRadius + box.stroke + paint.softness <= 0) {
        _AddQuad(Grown(rect, Vec2{paint.grow}), {}, paint, common, _list.indices);
        _AddOpaqueMiddle(rect, box, paint);
        return;
    }
    const Vec2 half = rect.size / 2.0f;
    // No radius may pass half the shorter side: a box of 100 by 20 with a radius of 30 gets 10.
    common.box = {half, glm::min(Vec2{box.radius, box.bottomRadius}, std::min(half.x, half.y))};
    if (box.stroke > 0)
        common.edge.z = box.stroke + 2 * paint.grow;
    // In the world the size of a pixel is not known here.
    const float pixel = _onScreen ? _PixelSize() : std::min(half.x, half.y) / 16;
    // Half of the blur falls outside the edge, and a pixel more leaves room for smoothing: growth
    // 3, softness 4 and a pixel of 1 make 6. Inverted paint colours only its own rectangle, so it
    // gets no margin.
    const float margin = paint.inverted ? 0 : paint.grow + paint.softness / 2 + pixel;
    if (box.stroke > 0 && !paint.inverted && _onScreen)
        _AddRim(rect, Grown(rect, Vec2{margin}), common, paint);
    else
        _AddQuad(Grown(rect, Vec2{margin}), {}, paint, common, _list.indices);
    // Takes the radii as limited above, not as the box gave them.
    _AddOpaqueMiddle(rect, {common.box.z, common.box.w, box.stroke}, paint);
}

void UiPainter::_AddRim(const Rect& rect, const Rect& quad, const UiVertex& common,
                        const Paint& paint) {
    constexpr float kSmallestHole = 2000;  // Pixels: below it, one quad costs less than four.
    constexpr float kCornerCut = 0.3f;     // Of a radius: what keeps a rectangle inside the arc.
    // Beyond this depth inside the box a rim covers nothing, however soft or thick it is drawn.
    const float depth = common.edge.z - paint.grow + paint.softness + 2 * _PixelSize();
    const float radius = std::max(common.box.z, common.box.w);
    // A square corner touches an arc at about 0.29 of the radius from each side, hence the cut of
    // 0.3. With a depth of 5 and a radius of 15 the hole starts 5 + 10 * 0.3 = 8 inside the box.
    const Rect hole =
        _OnWholePixels(Grown(rect, Vec2{-depth - std::max(radius - depth, 0.0f) * kCornerCut}));
    const float pixels = Length(glm::cross(_right, _up));
    // A turned node gets an empty hole from `_OnWholePixels`, and so ends here with a single quad.
    if (hole.size.x <= 0 || hole.size.y <= 0 ||
        hole.size.x * hole.size.y * pixels < kSmallestHole) {
        _AddQuad(quad, {}, paint, common, _list.indices);
        return;
    }
    const Vec2 low = hole.min;
    const Vec2 high = hole.Max();
    // The first two strips span the full width and the others only the height between them, so
    // none overlap and a translucent rim is not blended twice.
    const Rect strips[] = {Rect::FromCorners(quad.min, {quad.Max().x, low.y}),
                           Rect::FromCorners({quad.min.x, high.y}, quad.Max()),
                           Rect::FromCorners({quad.min.x, low.y}, {low.x, high.y}),
                           Rect::FromCorners({high.x, low.y}, {quad.Max().x, high.y})};
    for (const Rect& strip : strips) {
        // Ends with each strip; otherwise the clips would add up and the next strip would be cut
        // to nothing.
        const Scope scope(*this);
        ClipTo(strip);
        _AddQuad(quad, {}, paint, common, _list.indices);
    }
}

void UiPainter::_AddOpaqueMiddle(const Rect& rect, const Box& box, const Paint& paint) {
    constexpr float kSmallestArea = 4000;  // Pixels.
    constexpr float kCornerCut = 0.3f;     // Of a radius: what keeps a rectangle inside the arc.
    const bool opaque = _alpha * std::min(paint.color.a, paint.bottomColor.a) >= 1;
    const bool plain = box.stroke <= 0 && paint.softness <= 0 && !paint.gray && !paint.inverted;
    const float area = rect.size.x * rect.size.y * Length(glm::cross(_right, _up));
    if (!_onScreen || !opaque || !plain || area < kSmallestArea)
        return;
    // For a radius of 20, no growth and a pixel of 1 this is 20 * 0.3 + 2 = 8, clear of the arcs
    // and the smoothed edge.
    const float inset =
        std::max(box.radius, box.bottomRadius) * kCornerCut + 2 * _PixelSize() - paint.grow;
    const Scope scope(*this);
    ClipTo(Grown(rect, Vec2{-inset}));
    _AddQuad(Grown(rect, Vec2{paint.grow}), {}, paint, Unshaped(), _list.opaqueIndices);
}

Rect UiPainter::_OnWholePixels(const Rect& rect) const {
    // Strips that meet between two pixels' centres share out every pixel of the rim once.
    if (_right.y != 0 || _up.x != 0 || _right.x == 0 || _up.y == 0)
        return {};
    const Vec2 scale{_right.x, _up.y};
    const Vec2 origin(_origin);
    // A mirrored node has a negative scale, so the corners are sorted here and again on the way
    // back. With scale 2 and origin 0.5, 1 to 4 covers pixels 2.5 to 8.5, shrinks to 3 to 8 and
    // returns as 1.25 to 3.75.
    const Vec2 a = origin + rect.min * scale;
    const Vec2 b = origin + rect.Max() * scale;
    const Vec2 low = glm::ceil(glm::min(a, b));
    const Vec2 high = glm::floor(glm::max(a, b));
    if (low.x >= high.x || low.y >= high.y)
        return {};
    const Vec2 c = (low - origin) / scale;
    const Vec2 d = (high - origin) / scale;
    return Rect::FromCorners(glm::min(c, d), glm::max(c, d));
}

void UiPainter::DrawPicture(const Rect& rect, const TexturePtr& texture, const Rect& uv,
                            const Paint& paint) {
    if (!texture || texture->Size().x * texture->Size().y == 0 || !_CanShow(rect, paint))
        return;
    UiVertex common = Unshaped();
    // This mark, like that of a field, is also how `GatherShapeRuns` knows that the shape reads
    // the atlas.
    common.mode.picture = kOn;
    if (const auto cell = _atlas.Place(texture, _shows))
        _AddQuad(rect, {cell->min + uv.min * cell->size, uv.size * cell->size}, paint, common,
                 _list.indices);
}

void UiPainter::DrawSprite(const Rect& rect, const Sprite& sprite, const Paint& paint) {
    if (!sprite.texture || !_CanShow(rect, paint))
        return;
    if (sprite.texture->GetSampling().distanceField)
        _DrawField(rect, sprite.texture, paint);
    else if (sprite.border != Vec4{0})
        _DrawSliced(rect, sprite, paint);
    else
        DrawPicture(rect, sprite.texture, sprite.uv, paint);
}

void UiPainter::_DrawField(const Rect& rect, const TexturePtr& texture, const Paint& paint) {
    const auto cell = _atlas.Place(texture, _shows);
    if (!cell)
        return;
    // The figure without its spread fills `rect`: a texture of 88 texels has 64 of figure, so at
    // 32 units a texel is 0.5 and the spread 6.
    const Vec2 texel = rect.size / Vec2(texture->Size() - 2 * kFieldSpread);
    const Vec2 spread = texel * float(kFieldSpread);
    UiVertex common = Unshaped();
    common.mode.field = kOn;
    // Alpha goes from 0 to 1 over the spread on both sides of the edge; the sum takes the mean of
    // the two axes, twice.
    common.edge.w = spread.x + spread.y;

    // Only as much of the spread is drawn as the edge can reach.
    const float pixel = _onScreen ? _PixelSize() : 3 * texel.x;
    const float reach = paint.inverted ? 0 : paint.grow + paint.softness / 2 + pixel;
    const Vec2 margin = glm::min(spread, reach);
    // The cell covers `rect` and its spread, 32 + 2 * 6 = 44 units. With a margin of 2, 4/44 of
    // the cell is cut from each side, so the figure stays in place.
    const Vec2 trimmed = (spread - margin) / (rect.size + 2.0f * spread) * cell->size;
    _AddQuad(Grown(rect, margin), Grown(*cell, -trimmed), paint, common, _list.indices);
}

void UiPainter::_DrawSliced(const Rect& rect, const Sprite& sprite, const Paint& paint) {
    const Vec2 low{sprite.border.x, sprite.border.y};
    const Vec2 high{sprite.border.z, sprite.border.w};
    // The 1 keeps a sprite with no border along an axis from dividing by zero.
    const Vec2 room = rect.size / glm::max(low + high, 1.0f);
    // One scale for both axes keeps the corners' proportions: borders of 10 and 10 in a width of
    // 15 shrink to 7.5 each.
    const float scale = std::min({1.0f, room.x, room.y});
    const Vec2 texel = 1.0f / Vec2(sprite.texture->Size());
    const Vec2 at[] = {rect.min, rect.min + low * scale, rect.Max() - high * scale, rect.Max()};
    const Vec2 uv[] = {sprite.uv.min, sprite.uv.min + low * texel, sprite.uv.Max() - high * texel,
                       sprite.uv.Max()};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            DrawPicture(Rect::FromCorners({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}),
                        sprite.texture,
                        Rect::FromCorners({uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}), paint);
}

void UiPainter::_AddQuad(const Rect& rect, const Rect& uv, const Paint& paint, UiVertex common,
                         std::vector<uint32_t>& indices) {
    common.mode.gray = paint.gray ? kOn : 0;
    common.mode.inverted = paint.inverted ? kOn : 0;
    common.edge.x = paint.softness;
    common.edge.y = paint.grow;
    _polygon.clear();
    for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        const Color color = corner.y > 0 ? paint.color : paint.bottomColor;
        common.position = _ToWorld(rect.min + rect.size * corner);
        common.uv = uv.min + uv.size * corner;
        // Measured from the quad's centre, so a quad must be grown evenly on opposite sides to
        // stay centred on its box.
        common.local = rect.size * (corner - 0.5f);
        common.color = Pack(color.WithAlpha(color.a * _alpha));
        _polygon.push_back(common);
    }
    for (const Vec4& plane : _clips)
        _ClipPolygon(plane);

    // On the screen this index is also the shape's depth, so later shapes have higher ones.
    const auto first = static_cast<uint32_t>(_list.vertices.size());
    if (_onScreen)
        for (UiVertex& vertex : _polygon)
            vertex.position.z = static_cast<float>(first);
    _list.vertices.insert(_list.vertices.end(), _polygon.begin(), _polygon.end());
    // Every triangle starts at `first`, by which `ShapeAt` tells where a shape ends. A quad gives
    // 6 indices, one with a corner cut off 9, and one clipped away none.
    for (uint32_t i = 2; i < _polygon.size(); ++i)
        indices.insert(indices.end(), {first, first + i - 1, first + i});
}

void UiPainter::_ClipPolygon(Vec4 plane) {
    const auto side = [&](const UiVertex& vertex) {
        return glm::dot(plane, Vec4(vertex.position, 1));
    };
    if (std::ranges::all_of(_polygon, [&](const UiVertex& vertex) { return side(vertex) > 0; }))
        return;
    std::swap(_polygon, _unclipped);
    _polygon.clear();
    for (size_t i = 0; i < _unclipped.size(); ++i) {
        const UiVertex& from = _unclipped[i];
        const UiVertex& to = _unclipped[(i + 1) % _unclipped.size()];
        if (side(from) > 0)
            _polygon.push_back(from);
        // The signs differ here, so the division is never by zero: distances of 3 and -1 put the
        // new vertex at 0.75.
        if ((side(from) > 0) != (side(to) > 0))
            _polygon.push_back(Mix(from, to, InverseLerp(side(from), side(to), 0)));
    }
}

bool UiPainter::_CanShow(const Rect& rect, const Paint& paint) const {
    // The larger alpha decides, since a gradient may fade out at one end.
    const float alpha = _alpha * std::max(paint.color.a, paint.bottomColor.a);
    return !_flattened && alpha > 0 && rect.size.x > 0 && rect.size.y > 0;
}
