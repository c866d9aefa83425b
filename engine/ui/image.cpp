/*
 * Draws pictures and boxes whole or partly filled, tiled textures, and a cover with a hole in it.
 * All of it is given to the painter in the node's local units, so the painter's transform must
 * already be the node's. Fills only add clips, within a `Scope`, and then share `_DrawIn`, which
 * draws the backings and the shape through `_DrawShape`. The cover borrows that last step from the
 * image that is its hole.
 */
#include "engine/ui/image.h"

#include "engine/ui/draw/ui_painter.h"

namespace {

constexpr Vec2 kRight{1, 0};
constexpr Vec2 kUp{0, 1};

/// The way in which a straight fill grows.
Vec2 DirectionOf(Fill fill) {
    switch (fill) {
    case Fill::FromRight: return -kRight;
    case Fill::FromBottom: return kUp;
    case Fill::FromTop: return -kUp;
    default: return kRight;
    }
}

}  // namespace

void Image::Draw(UiPainter& painter) {
    // A full image is drawn without a clip, which would cut off the backings that reach past its
    // rectangle.
    if (_fillAmount >= 1)
        _DrawIn(painter, _DrawnRect());
    else if (_fillAmount > 0 && fill == Fill::Clockwise)
        _DrawClockwise(painter);
    else if (_fillAmount > 0)
        _DrawStraightFill(painter);
}

void Image::_DrawStraightFill(UiPainter& painter) const {
    const UiPainter::Scope scope(painter);
    Rect rect = _DrawnRect();
    const Vec2 direction = DirectionOf(fill);
    // Keeps what lies behind the fill's front: from the left, 0.25 of a width of 100 puts the line
    // at 50 + 100 * (0.25 - 0.5) = 25.
    painter.ClipToSide(rect.Center() + direction * rect.size * (_fillAmount - 0.5f), -direction);
    if (!_sprite) {
        // A box is shortened rather than cut, so that its end stays round.
        const float breadth = std::min(rect.size.x, rect.size.y);
        // The box is never made shorter than its breadth; below that the clip does the cutting. At
        // 100 by 20, a fill of 0.25 takes off 75 and leaves 25, but 0.1 takes off 80, not 90, and
        // the clip cuts the remaining 20 to 10.
        const Vec2 cut = glm::min(rect.size * (1 - _fillAmount), rect.size - breadth) * direction;
        rect = {rect.min - glm::min(cut, 0.0f), rect.size - glm::abs(cut)};
    }
    _DrawIn(painter, rect);
}

Rect Image::_DrawnRect() const {
    const Rect& rect = GetRect().LocalRect();
    if (!keepsAspect || !_sprite || _sprite->border != Vec4{0})
        return rect;
    const Vec2 natural = glm::max(_sprite->Size(), 1.0f);
    // Fits the whole picture in: 200 by 100 in a square of 100 becomes 100 by 50, centred.
    const Vec2 size = natural * std::min(rect.size.x / natural.x, rect.size.y / natural.y);
    return {rect.Center() - size / 2.0f, size};
}

// From twelve o'clock, as a right and a left half, since a clip can only be convex.
void Image::_DrawClockwise(UiPainter& painter) const {
    const Vec2 center = _DrawnRect().Center();
    const float angle = _fillAmount * 2 * kPi;
    for (const bool rightHalf : {true, false}) {
        if (!rightHalf && angle <= kPi)
            return;
        const UiPainter::Scope scope(painter);
        painter.ClipToSide(center, rightHalf ? kRight : -kRight);
        // The hand points to (sin, cos) of the angle, and this normal to the side it has swept. At
        // a quarter it is (0, 1), which keeps the upper right. Past half a turn the right half
        // needs no such cut.
        if (!rightHalf || angle < kPi)
            painter.ClipToSide(center, {-std::cos(angle), std::sin(angle)});
        _DrawIn(painter, _DrawnRect());
    }
}

void Image::_DrawIn(UiPainter& painter, const Rect& rect) const {
    // Backings come first, to lie behind, and do not take `bottomTint`.
    for (const Backing& backing : backings)
        _DrawShape(painter, {rect.min + backing.offset, rect.size},
                   {.color = backing.color.WithAlpha(backing.color.a * Alpha()),
                    .grow = backing.grow,
                    .softness = backing.softness,
                    .gray = _gray});
    _DrawShape(painter, rect,
               {.color = GetColor(), .bottomColor = GetColor() * bottomTint, .gray = _gray});
}

void Image::_DrawShape(UiPainter& painter, const Rect& rect, const Paint& paint) const {
    if (_sprite)
        painter.DrawSprite(rect, *_sprite, paint);
    else if (box)
        painter.DrawBox(rect, *box, paint);
}

void RawImage::Draw(UiPainter& painter) {
    constexpr float kMostTiles = 4096;
    const Rect& rect = GetRect().LocalRect();
    const Vec2 start = glm::fract(uvRect.min);
    // With a start of 0.75 and a size of 1.5 this is 3 tiles. In a rectangle 300 wide each is 200,
    // from -150, 50 and 250, and the clip trims both ends.
    const Vec2 tiles = glm::ceil(start + uvRect.size);
    if (uvRect.size.x <= 0 || uvRect.size.y <= 0 || !(tiles.x * tiles.y <= kMostTiles))
        return;
    const UiPainter::Scope scope(painter);
    painter.ClipTo(rect);
    const Vec2 tileSize = rect.size / uvRect.size;
    for (int y = 0; y < int(tiles.y); ++y)
        for (int x = 0; x < int(tiles.x); ++x)
            painter.DrawPicture({rect.min + (Vec2(x, y) - start) * tileSize, tileSize}, texture,
                                {{0, 0}, {1, 1}}, {.color = GetColor()});
}

void ReverseMask::Draw(UiPainter& painter) {
    const Rect& all = GetRect().LocalRect();
    // Without a hole the gap is an empty corner, so the second side below covers everything and
    // the others are empty.
    Rect gap{all.min, {0, 0}};
    if (_HasHole()) {
        // Goes through the world, as the hole has a node of its own.
        const auto toLocal = [this](Vec2 point) {
            const Vec3 world = hole->GetNode().TransformPoint({point, 0});
            return Vec2(GetNode().InverseTransformPoint(world));
        };
        const Vec2 a = toLocal(hole->_DrawnRect().min);
        const Vec2 b = toLocal(hole->_DrawnRect().Max());
        gap = Rect::FromCorners(glm::min(a, b), glm::max(a, b));
    }

    const UiPainter::Scope scope(painter);
    // A hole that reaches past the mask would otherwise be painted outside it.
    painter.ClipTo(all);
    for (const Rect& side :
         {Rect::FromCorners(all.min, {all.Max().x, gap.min.y}),
          Rect::FromCorners({all.min.x, gap.Max().y}, all.Max()),
          Rect::FromCorners({all.min.x, gap.min.y}, {gap.min.x, gap.Max().y}),
          Rect::FromCorners({gap.Max().x, gap.min.y}, {all.Max().x, gap.Max().y})})
        painter.DrawBox(side, {}, {.color = GetColor()});
    // Fills what the hole's shape leaves of the gap, such as round a box's corners, in the mask's
    // colour and without the hole's backings.
    if (_HasHole())
        hole->_DrawShape(painter, gap, {.color = GetColor(), .inverted = true});
}

bool ReverseMask::Catches(Vec2 screenPoint) const {
    // Goes by the hole's rectangle, not its shape, so its painted corners let touches through as
    // well.
    const bool inHole = _HasHole() && hole->GetRect().ContainsScreenPoint(screenPoint);
    return !inHole && Graphic::Catches(screenPoint);
}
