#pragma once

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/tween/curve.h"
#include "game/catalog/catalog.h"
#include "game/catalog/level_types.h"
#include "game/core/component_manager.h"

// The hub's shelves of shared assets. Its template fills them, and they only select; a look-up
// gives null for a kind that has nothing.

class ColorManager : public ComponentManager {
public:
    std::vector<Color> _colorFinishStep;
    Color _menuFrameInMenuItemHotDog;
    Color _menuFrameInMenuItemTaco;
    Color _menuFrameInMenuItemBurger;

    Color ColorOfMenuKindFrame(KQMenuKind kind) const;
    /// Goes round `_colorFinishStep`; white when that is empty.
    Color GetNextColor();

private:
    int _currentColor = 0;
};

class MaterialManager : public ComponentManager {
public:
    MaterialPtr SkyboxMap1;
    MaterialPtr OverlayMaterial;
    /// For furniture that is being placed, where it fits and where it does not.
    std::vector<MaterialPtr> FurnitureInstallable1;
    std::vector<MaterialPtr> FurnitureNotInstallable1;

    MaterialPtr MaterialSkyboxOf(KQMapType map) const;
};

class SpriteManager : public ComponentManager {
public:
    SpritePtr SpriteResourceIconMoney;
    SpritePtr SpriteResourceIconEnergy;
    SpritePtr SpriteResourceIconGem;
    SpritePtr IconNewCashierDesk;
    SpritePtr IconNewIndoorTrashCan;
    SpritePtr IconPaymentTypeCash;
    SpritePtr IconPaymentTypeCard;
    SpritePtr IconEmptyContainerBox;
    SpritePtr IconButtonOrderApp;
    SpritePtr IconButtonCloseBranch;
    SpritePtr IconButtonAchievement;
    SpritePtr SpriteVisitorRate;
    OrderedMap<KQCashType, SpritePtr> _cashIcons;
    OrderedMap<KQTabMenuItemType, SpritePtr> _orderAppIcons;
    OrderedMap<KQCityType, SpritePtr> _branchIcons;
    OrderedMap<KQType, SpritePtr> _counterIcons;
    OrderedMap<KQNPCEmotionType, SpritePtr> _emotions;

    SpritePtr IconOfCashType(KQCashType cash) const { return _cashIcons.ValueOr(cash); }
    SpritePtr IconOfOrderApp(KQTabMenuItemType tab) const { return _orderAppIcons.ValueOr(tab); }
    SpritePtr IconOfBranch(KQCityType city) const { return _branchIcons.ValueOr(city); }
    SpritePtr IconOfCounter(KQType counter) const { return _counterIcons.ValueOr(counter); }
    SpritePtr SpriteOfNPCEmotion(KQNPCEmotionType mood) const { return _emotions.ValueOr(mood); }
    /// Special items have no icons.
    SpritePtr IconOfSpecialItem(KQSpecialItemType, bool /*enabledIcon*/) const { return nullptr; }
};

enum class KQAnimationCurveType : int32_t {
    None = 0,
    PlacePatternCommon = 1,
    PlaceStockInPrepTray = 101,
    PlaceStockInGrill = 201,
    PlaceStockInPizzaOven = 202,
    PlaceMenuOrBagOnTray = 301,
};

/// The hops of things that are put somewhere, in metres over the move's 0..1.
class AnimationCurveManager : public ComponentManager {
public:
    Curve _placePatternCommon;
    Curve _placeStockInPrepTray;
    Curve _placeStockInGrill;
    Curve _placeStockInPizzaOven;
    Curve _placeMenuOrBagOnTray;

    const Curve* GetAnimationCurveFor(KQAnimationCurveType type) const;
};

/// Holds nothing: templates are the engine's resources, and the pool makes objects of them.
class PrefabManager : public ComponentManager {};
