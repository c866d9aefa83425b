/*
 * Selects shared colours, materials and curves by kind. The look-ups by kind change nothing;
 * GetNextColor alone keeps state, its place in the colour list.
 */
#include "game/core/asset_managers.h"

namespace {
constexpr Color kPlainMenuFrame{0, 0.294f, 0.557f, 1};
}

// A side dish shares the frame of its main dish; kinds outside the three families get the plain
// one.
Color ColorManager::ColorOfMenuKindFrame(KQMenuKind kind) const {
    switch (kind) {
    case KQMenuKind::HotDog:
    case KQMenuKind::HotDogSide: return _menuFrameInMenuItemHotDog;
    case KQMenuKind::Taco:
    case KQMenuKind::TacoSide: return _menuFrameInMenuItemTaco;
    case KQMenuKind::Burger:
    case KQMenuKind::BurgerSide: return _menuFrameInMenuItemBurger;
    default: return kPlainMenuFrame;
    }
}

Color ColorManager::GetNextColor() {
    // Also catches a list that has become shorter than the stored index.
    if (!IsValidIndex(_colorFinishStep, _currentColor))
        return Color::White();
    const int next = (_currentColor + 1) % CountOf(_colorFinishStep);
    // Hands out the current entry while storing the next: three colours come as 0, 1, 2, 0.
    return _colorFinishStep[std::exchange(_currentColor, next)];
}

MaterialPtr MaterialManager::MaterialSkyboxOf(KQMapType map) const {
    return map == KQMapType::Map1 ? SkyboxMap1 : nullptr;
}

// The pointer leads into this manager, so it must not outlive it.
const Curve* AnimationCurveManager::GetAnimationCurveFor(KQAnimationCurveType type) const {
    switch (type) {
    case KQAnimationCurveType::PlacePatternCommon: return &_placePatternCommon;
    case KQAnimationCurveType::PlaceStockInPrepTray: return &_placeStockInPrepTray;
    case KQAnimationCurveType::PlaceStockInGrill: return &_placeStockInGrill;
    case KQAnimationCurveType::PlaceStockInPizzaOven: return &_placeStockInPizzaOven;
    case KQAnimationCurveType::PlaceMenuOrBagOnTray: return &_placeMenuOrBagOnTray;
    default: return nullptr;
    }
}
