#pragma once

#include "engine/ui/rect_transform.h"

/// Shares its rectangle among a list of children, along a row or a column. It lays them out in its
/// first frame, and when it is told to.
class KQUILayoutFit : public Component {
public:
    enum class _KQLayoutDirection : int32_t { Horizontal, Vertical };

    struct _KQLayoutOption {
        float OccupyValue = 1;                  ///< Its share of the length.
        float RatioOfTheOtherDirection = 1;     ///< Its breadth over that of the whole.
        Ref<RectTransform> ChildRectTransform;  ///< The layout ends at the first that is null.
    };

    // Set by the template.
    float _spaceLeft = 0;
    float _spaceRight = 0;
    float _spaceTop = 0;
    float _spaceBottom = 0;
    float _gap = 0;
    std::vector<_KQLayoutOption> _layoutOptions;
    _KQLayoutDirection _direction = _KQLayoutDirection::Horizontal;

    void ForceLayout();

protected:
    void OnStart() override { ForceLayout(); }
};

/// Puts its active children into cells of one size, row by row.
class KQUILayoutGrid : public Component {
public:
    enum class _KQLayoutVerticalAlign : int32_t { Top, Center, Bottom };
    enum class _KQLayoutHorizontalAlign : int32_t { Left, Center, Right };

    // Set by the template. `Top` puts the grid above the node's origin, and `Bottom` below it.
    _KQLayoutVerticalAlign _verticalAlignment = _KQLayoutVerticalAlign::Top;
    _KQLayoutHorizontalAlign _horizontalAlignment = _KQLayoutHorizontalAlign::Center;
    int _countPerLine = 6;  ///< Less than 1 counts as 1.
    Vec2 _sizeOfItem{128, 128};
    float _marginLeft = 0;
    float _marginRight = 0;
    float _marginTop = 0;
    float _marginBottom = 0;
    float _gapX = 16;
    float _gapY = 16;
    bool _layoutAtStart = true;

    void RefreshLayout();
    /// What the last layout with any children needed.
    Vec2 GetLayoutSize() const { return _layoutSize; }

protected:
    void OnStart() override;

private:
    float _LeftEdge() const;
    float _TopEdge() const;

    Vec2 _layoutSize{0, 0};
};

/// Stacks its active children in a column around its origin, when it is told to.
class KQUILayoutVertical : public Component {
public:
    // Set by the template.
    float _heightGap = 32;

    void RefreshLayout();
};
