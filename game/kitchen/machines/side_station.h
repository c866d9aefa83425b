#pragma once

#include "game/kitchen/machines/cooking_station.h"

class KQPfVisualEffectMakeFoodSaucePouring;

/// The station for a truck's sides, in four taps: a raw tray loads a basket, the basket starts
/// frying, the fried basket is tipped into the cooked tray, and that tray makes one side.
class KQPfMachineFryerBase : public CookingStation {
public:
    // Set by the template.
    std::vector<Ref<KQPfMachineGrillBase>> _fryerFryers;
    float _durationShowVisualForMakingMenu = 0.75f;  ///< Seconds before a side leaves for the rack.
    /// Where each side is made; one that is not listed is made at its tray.
    OrderedMap<KQMenuType, Ref<Node>> _completedMenuSpawnPointInfo;

protected:
    void _OnVerifyAwake() override;
    void _OnCheckIngredientCooked() override;
    void _OnTryToShowTutorialHand(bool byPlayer) override;
    bool _ProcessTapPreparationTray(KQPfPrepTrayBase& tray, bool byPlayer) override;
    bool _ProcessTapGrill(KQPfMachineGrillBase& basket, bool byPlayer) override;

    /// Acts out the making, and gives the ingredient back to the pool.
    virtual Routine _CoroutineShowVisualForMakingMenu(Lease<KQPfMenuObjectBase> sideMenu,
                                                      Lease<KQPfCookableObjectBase> ingredient,
                                                      float duration);

private:
    KQPfMachineGrillBase* _FindBasketToLoad(KQType ingredient);
    bool _ProcessTapPreparationTrayForFrying(KQPfPrepTrayBase& prepTray, bool byPlayer);
    void _TryToStartWorking(KQPfMachineGrillBase& basket, bool byPlayer);
    void _TryToMoveCompletedIngredientToTray(KQPfMachineGrillBase& basket, bool byPlayer);
    bool _ProcessTapPreparationTrayForMakeSideMenu(KQPfPrepTrayBase& prepTray, bool byPlayer);
    void _ShowSideMenu(KQPfCookableObjectBase& ingredient, KQMenuType menu,
                       KQPfStorageBase& storage);

    const KQPfInteractableObjectBase* _Tutorial_NextPartForFrying(KQType ingredient) const;
    const KQPfInteractableObjectBase* _Tutorial_NextPartForMenu(KQMenuType menu) const;
};

/// The fried food drops into its carton, and a bottle pours a topping over it.
class PouringSideStation : public KQPfMachineFryerBase {
public:
    // Set by the template.
    OrderedMap<KQMenuType, Ref<KQPfVisualEffectMakeFoodSaucePouring>> _visualMakingSide;
    Vec3 _offsetPosOfVisualFromTarget{0, 0.15f, 0};
    Vec3 _offsetAngleOfVisualFromTarget{0};

protected:
    Routine _CoroutineShowVisualForMakingMenu(Lease<KQPfMenuObjectBase> sideMenu,
                                              Lease<KQPfCookableObjectBase> ingredient,
                                              float duration) override;
};

using KQPfMachineHotDogFryer = PouringSideStation;
using KQPfMachineTacoSideStation = PouringSideStation;

/// The carton's flap closes over the fried food.
class KQPfMachineBurgerFryer : public KQPfMachineFryerBase {
protected:
    Routine _CoroutineShowVisualForMakingMenu(Lease<KQPfMenuObjectBase> sideMenu,
                                              Lease<KQPfCookableObjectBase> ingredient,
                                              float duration) override;
};
