#pragma once

#include "engine/core/ordered.h"
#include "game/catalog/menu_types.h"
#include "game/kitchen/placing.h"

class KQPfMenuObjectBase;

/// A menu object and the place where it lies; false when there is none.
struct StoredMenu {
    KQPfMenuObjectBase* menuObject = nullptr;
    int pushPointIndex = -1;

    explicit operator bool() const { return menuObject; }
};

/// Numbered places for finished menus: a grid that fills by column, row and level, or a list of
/// points. A full one still takes a menu, on the places that would come next.
class KQPfStorageSpace : public SceneObjectProperty {
public:
    enum class _KQLayoutMode : int32_t { LayoutByDimension, LayoutByTransformPoint };
    /// Where column 0 lies.
    enum class _KQStorageLayoutStyle : int32_t {
        BaseLeft,
        BaseRight,
        BaseCenterRightToLeft,
        BaseCenterLeftToRight,
    };
    /// Which menus close the gap that one leaves: those above it, or those behind it.
    enum class _KQShiftMode : int32_t { None, ShiftYDown, ShiftZForward };

    using Menus = OrderedMap<int, Lease<KQPfMenuObjectBase>>;

    // Set by the template.
    Ref<Node> _root;  ///< The parent of the menus, and the grid's origin.
    _KQLayoutMode _layoutMode = _KQLayoutMode::LayoutByDimension;
    _KQStorageLayoutStyle _layoutStyle = _KQStorageLayoutStyle::BaseCenterLeftToRight;
    bool _depthInveseDirection = false;  ///< Rows run towards -z.
    int _dimensionWidth = 3;             ///< Columns, rows and levels; at least 1 each.
    int _dimensionDepth = 3;
    int _maxHeight = 1;
    float _width = 0.25f;  ///< Metres between columns, rows and levels.
    float _depth = 0.25f;
    float _height = 0.25f;
    Vec3 _fixedLocalRotateAngle{0};
    bool _useRandomLocalRotate = false;
    Vec3 _randomLocalRotateAngleRange{0};  ///< Degrees either way.
    _KQShiftMode _shiftMode = _KQShiftMode::None;
    std::vector<Ref<Node>>
        _layoutPoints;  ///< Their local poses are taken as the root's children's.

    bool IsEmpty() const { return _retainedMenus.IsEmpty(); }
    bool IsFull() const { return GetCurrentOccupyCount() >= _MaxAccepableCount(); }
    int GetCurrentOccupyCount() const { return _retainedMenus.Count(); }
    bool CanPushMenu(KQMenuType menuType) const { return menuType != kNoMenu && !IsFull(); }
    /// The lowest regular place that is free, or -1.
    int GetEmptyPushIndex() const;
    /// -1 when it is not here.
    int FindIndexForObjectInSpace(const KQPfMenuObjectBase* obj) const;
    /// The first of that type.
    StoredMenu HasMenuInSpace(KQMenuType menuType) const;
    KQPfMenuObjectBase* PeekMenuitem(int index1D) const { return _retainedMenus.ValueOr(index1D); }
    const Menus& GetAllRetainedMenus() const { return _retainedMenus; }

    /// With kAnyPlace it goes to the lowest free place, and cannot fail. False for a taken place.
    bool TryToPushMenuItem(int indexToPush, KQPfMenuObjectBase* item, Vec3 offsetPos,
                           Vec3 offsetAngle, bool withEffect, float delayTime);
    KQPfMenuObjectBase* TryToPopupMenuItem(int index1D, Node* parent);
    /// The last of that type.
    KQPfMenuObjectBase* TryToPopupMenuItem(KQMenuType menuType, Node* parent);

    /// Gives what it holds back to the pool.
    void Cleanup();

protected:
    void OnCreate() override { Wired(_root); }

private:
    bool _UsesPoints() const { return _layoutMode == _KQLayoutMode::LayoutByTransformPoint; }
    int _MaxAccepableCount() const;
    int _LowestFreeIndex() const;
    Vec3 _LocalPositionOf(int index) const;
    Quat _LocalRotationOf(int index) const;
    void _TryToShiftMenus(int freedIndex);

    Menus _retainedMenus;
};
