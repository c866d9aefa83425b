#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/draw/box.h"
#include "engine/ui/graphic.h"

struct Paint;

/// Which part of an image its fill amount shows.
enum class Fill : int32_t { FromLeft, FromRight, FromBottom, FromTop, Clockwise };

/// A sprite, tinted by the colour; without one, a box of that colour; without either, nothing.
class Image final : public Graphic {
public:
    std::optional<Box> box;
    /// Fits an unsliced sprite into the rectangle instead of stretching it.
    bool keepsAspect = true;
    /// Multiplies the colour towards the lower edge.
    Color bottomTint;
    Fill fill = Fill::FromLeft;

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    float FillAmount() const { return _fillAmount; }
    /// Keeps it within 0..1.
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    bool IsGrayScale() const { return _gray; }
    void SetGrayScale(bool gray) { _gray = gray; }

    void Draw(UiPainter& painter) override;

private:
    friend class ReverseMask;

    Rect _DrawnRect() const;
    void _DrawClockwise(UiPainter& painter) const;
    void _DrawStraightFill(UiPainter& painter) const;
    void _DrawIn(UiPainter& painter, const Rect& rect) const;
    void _DrawShape(UiPainter& painter, const Rect& rect, const Paint& paint) const;

    SpritePtr _sprite;
    float _fillAmount = 1;
    bool _gray = false;
};

/// A window onto a texture that repeats without end.
class RawImage final : public Graphic {
public:
    TexturePtr texture;  ///< Null draws nothing.
    Rect uvRect{{0, 0}, {1, 1}};

    void Draw(UiPainter& painter) override;
};

/// Covers its rectangle with its colour, but for a hole. It catches the touches outside the hole's
/// rectangle when it is set to catch any.
class ReverseMask final : public Graphic {
public:
    /// Gives the hole its place and shape; it must not be turned. Disable it to see through it.
    Ref<Image> hole;

    void Draw(UiPainter& painter) override;
    bool Catches(Vec2 screenPoint) const override;

private:
    bool _HasHole() const { return hole && hole->GetNode().IsActiveInHierarchy(); }
};
