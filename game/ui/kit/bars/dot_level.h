#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

/// A level as a row of dots.
class KQPfUIDotImageLevelProgress : public Component {
public:
    // Set by the template.
    Template _prefabImage;  ///< Has one Image.
    Ref<Node> _rootImage;   ///< Holds the dots, and nothing else.
    Color _colorActive = Color::White();
    Color _colorNonactive{0.5f, 0.5f, 0.5f};

    void SetLevel(int level, int totalLevel);
};
