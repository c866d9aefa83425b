#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_layout.h"

/// UTF-8 text with emoji and the colour tags of ParseMarkup, set in its rectangle. A tag replaces
/// the label's colour, but the label's alpha multiplies the tag's. A backing can grow by 0.18 at
/// most.
class Label : public Graphic {
public:
    TextFormat format;

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    float FontSize() const { return format.fontSize; }
    void SetFontSize(float size) { format.fontSize = size; }

    /// Of the text as it is set now; needs no frame and no GPU.
    const TextLayout& Layout() const;
    Vec2 RenderedSize() const { return Layout().size; }
    /// What the text would take at its full font size, wrapped (if it wraps) at `maxWidth`.
    Vec2 PreferredSize(float maxWidth = kInfinity) const;

    /// So that a missing glyph is reported also in a run that draws nothing.
    void Arrange() override { Layout(); }
    void Draw(UiPainter& painter) override;

private:
    void _DrawGlyphs(UiPainter& painter, const Backing* backing) const;

    std::string _text;
    mutable std::optional<TextLayout> _layout;
    mutable TextFormat _laidOutFormat;
    mutable Vec2 _laidOutSize{0, 0};
};

/// A label that stands in the world by itself, read by looking along its +z. Its font size and its
/// rectangle are in metres: 0.1, and 1 by 0.2, at first.
class Text3D final : public Label {
protected:
    void OnAttach() override;
};
