/*
 * Keeps menus in a map from place number to menu, so gaps may lie between them, and works out each
 * position from the number. A push books the lowest free place or a given one, then hangs the menu
 * under the root and starts its move. A pop takes the menu out, gives it to the new parent and may
 * let others close the gap. With shifting on, a place number therefore holds only until the next
 * pop.
 */
#include "game/kitchen/storage_space.h"

#include "game/core/chance.h"
#include "game/kitchen/food/menu_object.h"

namespace {
constexpr float kShiftDuration = 0.25f;
}

int KQPfStorageSpace::_MaxAccepableCount() const {
    return _UsesPoints() ? CountOf(_layoutPoints) : _dimensionWidth * _dimensionDepth * _maxHeight;
}

int KQPfStorageSpace::_LowestFreeIndex() const {
    // Counts past the regular places if those are taken, which is how a full space still accepts a
    // menu. With 0, 1 and 3 taken it gives 2.
    int index = 0;
    while (_retainedMenus.Contains(index))
        ++index;
    return index;
}

int KQPfStorageSpace::GetEmptyPushIndex() const {
    const int index = _LowestFreeIndex();
    return index < _MaxAccepableCount() ? index : -1;
}

int KQPfStorageSpace::FindIndexForObjectInSpace(const KQPfMenuObjectBase* obj) const {
    for (const auto& [index, menu] : _retainedMenus)
        if (obj && menu == obj)
            return index;
    return -1;
}

StoredMenu KQPfStorageSpace::HasMenuInSpace(KQMenuType menuType) const {
    for (const auto& [index, menu] : _retainedMenus)
        if (menuType != kNoMenu && menu && menu->MenuType() == menuType)
            return {menu, index};
    return {};
}

Vec3 KQPfStorageSpace::_LocalPositionOf(int index) const {
    if (_UsesPoints()) {
        const Node* point = ElementOrDefault(_layoutPoints, index);
        return point ? point->LocalPosition() : Vec3{0};
    }
    using enum _KQStorageLayoutStyle;
    // In a grid 3 wide and 3 deep, index 14 is column 2, row 1, level 1.
    const int column = index % _dimensionWidth;
    const int row = index / _dimensionWidth % _dimensionDepth;
    const int level = index / (_dimensionWidth * _dimensionDepth);
    const bool isCentred =
        _layoutStyle == BaseCenterLeftToRight || _layoutStyle == BaseCenterRightToLeft;
    const bool runsLeft = _layoutStyle == BaseRight || _layoutStyle == BaseCenterRightToLeft;
    // Centring takes off half the span: 3 columns at 0.25 lie at -0.25, 0 and 0.25, and 4 start at
    // -0.375.
    const float x = (float(column) - (isCentred ? float(_dimensionWidth - 1) / 2 : 0)) * _width;
    const float z = float(row) * _depth;
    return {runsLeft ? -x : x, float(level) * _height, _depthInveseDirection ? -z : z};
}

Quat KQPfStorageSpace::_LocalRotationOf(int index) const {
    if (_UsesPoints()) {
        const Node* point = ElementOrDefault(_layoutPoints, index);
        return point ? point->LocalRotation() : Quat{};
    }
    if (!_useRandomLocalRotate)
        return ::Euler(_fixedLocalRotateAngle);
    // Drawn anew on each call, so asking twice for one place gives two rotations.
    const auto within = [](float range) { return RandomGenerator::GetRange(-range, range); };
    const Vec3 range = _randomLocalRotateAngleRange;
    return ::Euler(Vec3{within(range.x), within(range.y), within(range.z)});
}

bool KQPfStorageSpace::TryToPushMenuItem(int indexToPush, KQPfMenuObjectBase* item, Vec3 offsetPos,
                                         Vec3 offsetAngle, bool withEffect, float delayTime) {
    // A given index is not held against the capacity; only a negative one is replaced.
    const int index = indexToPush < 0 ? _LowestFreeIndex() : indexToPush;
    // Add refuses a taken place, so this must succeed before the item is touched.
    if (!item || !_retainedMenus.Add(index, item))
        return false;
    const Quat rotation = ::Euler(EulerAngles(_LocalRotationOf(index)) + offsetAngle);
    // Comes before the move, whose target is local to the root.
    item->AttachTo(*_root);
    item->DO_LocalMove(delayTime, PlacingDuration(withEffect), true,
                       _LocalPositionOf(index) + offsetPos, true, rotation,
                       Hop(KQAnimationCurveType::PlaceStockInGrill));
    return true;
}

KQPfMenuObjectBase* KQPfStorageSpace::TryToPopupMenuItem(int index1D, Node* parent) {
    KQPfMenuObjectBase* menu = PeekMenuitem(index1D);
    if (!menu)
        return nullptr;
    // The place must be free before the shift, which puts the next menu there.
    _retainedMenus.Remove(index1D);
    menu->SetObjectParent(parent);
    _TryToShiftMenus(index1D);
    return menu;
}

KQPfMenuObjectBase* KQPfStorageSpace::TryToPopupMenuItem(KQMenuType menuType, Node* parent) {
    // Stays -1 without a match, and the pop by index then finds nothing and gives null.
    int last = -1;
    for (const auto& [index, menu] : _retainedMenus)
        if (menuType != kNoMenu && menu && menu->MenuType() == menuType)
            last = index;
    return TryToPopupMenuItem(last, parent);
}

void KQPfStorageSpace::_TryToShiftMenus(int freedIndex) {
    if (_shiftMode == _KQShiftMode::None)
        return;
    // One whole level or one row: 9 or 3 places in a 3 by 3 grid.
    const int step =
        _dimensionWidth * (_shiftMode == _KQShiftMode::ShiftYDown ? _dimensionDepth : 1);
    std::vector<KQPfMenuObjectBase*> moving;
    // Stops at the first empty place. With step 3 and place 1 freed, menus at 4 and 7 move to 1
    // and 4, and 7 ends up free.
    for (int index = freedIndex + step; PeekMenuitem(index); index += step) {
        moving.push_back(PeekMenuitem(index));
        _retainedMenus.Remove(index);
    }
    int index = freedIndex;
    for (KQPfMenuObjectBase* menu : moving) {
        _retainedMenus.Add(index, menu);
        // Moves without turning, so a menu keeps the rotation that it was pushed with.
        menu->DO_LocalMove(0, kShiftDuration, true, _LocalPositionOf(index), false, {});
        index += step;
    }
}

void KQPfStorageSpace::Cleanup() {
    // The map is emptied before the first menu goes back, so the loop runs over a detached copy.
    for (auto& [index, menu] : std::exchange(_retainedMenus, {}))
        ReturnToPool(menu);
}
