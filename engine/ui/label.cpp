/*
 * Sets a label's text as glyphs and paints them as sprites. The layout is made lazily and cached:
 * Layout() is the way in for both drawing and measuring, and it lays the text out again only when
 * something it depends on has changed. Draw paints one pass of glyphs per backing, then the glyphs
 * themselves on top.
 */
#include "engine/ui/label.h"

#include "engine/ui/canvas.h"
#include "engine/ui/draw/ui_painter.h"
#include "engine/ui/text/font.h"

void Label::SetText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    _layout.reset();
}

const TextLayout& Label::Layout() const {
    // SetText drops the cache itself, but `format` is public and the rectangle can change from
    // elsewhere, so both are compared with what the last layout used.
    if (!_layout || format != _laidOutFormat || GetRect().Size() != _laidOutSize) {
        _laidOutFormat = format;
        _laidOutSize = GetRect().Size();
        _layout = LayOutText(_text, format, _laidOutSize);
    }
    return *_layout;
}

Vec2 Label::PreferredSize(float maxWidth) const {
    TextFormat unshrunk = format;
    unshrunk.minFontSize = 0;
    return LayOutText(_text, unshrunk, {maxWidth, 0}).size;
}

void Label::Draw(UiPainter& painter) {
    const UiPainter::Scope scope(painter);
    painter.Fade(Alpha());
    for (const Backing& backing : backings)
        _DrawGlyphs(painter, &backing);
    _DrawGlyphs(painter, nullptr);
}

void Label::_DrawGlyphs(UiPainter& painter, const Backing* backing) const {
    const float size = Layout().fontSize;
    const Vec2 origin = GetRect().LocalRect().min + (backing ? backing->offset * size : Vec2{0});
    for (const PlacedGlyph& placed : Layout().glyphs) {
        const Glyph::Picture& picture = placed.glyph->GetPicture();
        if (!picture.sprite || (backing && placed.glyph->IsEmoji()))
            continue;
        // The tag's or label's colour goes in without the label's alpha, which Draw has already
        // given to the painter through Fade.
        Color color = placed.color.value_or(GetColor().WithAlpha(1));
        if (backing)
            color = backing->color.WithAlpha(backing->color.a * color.a);
        else if (placed.glyph->IsEmoji())
            color = Color::White().WithAlpha(color.a);
        const Rect rect{origin + placed.pen + picture.bounds.min * size,
                        picture.bounds.size * size};
        painter.DrawSprite(rect, *picture.sprite,
                           {.color = color,
                            .grow = backing ? backing->grow * size : 0,
                            .softness = backing ? backing->softness * size : 0});
    }
}

void Text3D::OnAttach() {
    Label::OnAttach();
    GetNode().Add<Canvas>(Canvas::Space::World);
    GetRect().SetSize({1, 0.2f});
    SetFontSize(0.1f);
}
